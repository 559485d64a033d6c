#include "ModelosFirebase/ModeloUsuarioFirebase.h"

#include "ModelosFirebase/FormaMapa.h"

namespace ralvenix {

Mapa ModeloUsuarioFirebase::toMap() const {
    return Mapa{{"correo-electronico", correoElectronico}, {"nombre", nombre}, {"especie", especie}, {"telefono", telefono}};
}

ModeloUsuarioFirebase ModeloUsuarioFirebase::fromMap(const Mapa& mapa) {
    using formaMapa::textoODefecto;
    ModeloUsuarioFirebase u;
    u.correoElectronico = textoODefecto(mapa, "correo-electronico");
    u.nombre = textoODefecto(mapa, "nombre");
    u.especie = textoODefecto(mapa, "especie");
    u.telefono = textoODefecto(mapa, "telefono");
    return u;
}

}  // namespace ralvenix
