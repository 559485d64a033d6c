#include "ModelosFirebase/RestriccionIngrediente.h"

namespace ralvenix {

Mapa RestriccionIngrediente::toMap() const {
    Mapa mapa{{"condicion", nombreValor(condicion)}};
    escribirCotas(mapa, *this);
    mapa.poner("activo", activo);
    return mapa;
}

RestriccionIngrediente RestriccionIngrediente::fromMap(const Mapa& mapa) {
    using namespace formaMapa;
    RestriccionIngrediente r;
    r.condicion = enumODefecto(mapa, "condicion", EnumCondicionRestriccion::minimo);
    leerCotas(mapa, r);
    r.activo = booleanoODefecto(mapa, "activo", true);
    return r;
}

}  // namespace ralvenix
