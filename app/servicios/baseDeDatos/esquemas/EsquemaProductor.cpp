/*
 * Maps producers to the stored form as a flat table, with no embedded objects and no hook.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaProductor.h"

#include "servicios/baseDeDatos/esquemas/PropiedadesCompartidas.h"

namespace ralvenix::esquemas {

const ColeccionLocal<Productor>& coleccionProductor() {
    using P = Productor;
    // Optional fields read as absent when missing, uid included, so callers must test them; a
    // missing or null fechaActualizacion reads epocaLocal().
    static const ColeccionLocal<P> c{"Productor", &P::id, IndiceUid::sinIndice, {
        campo("correo", &P::correo, std::nullopt),
        campo("fechaActualizacion", &P::fechaActualizacion, epocaLocal()),
        campo("imagen", &P::imagen, std::nullopt),
        campo("noTelefono", &P::noTelefono, std::nullopt),
        campo("nombre", &P::nombre, std::nullopt),
        campo("uid", &P::uid, std::nullopt),
    }};
    return c;
}

}  // namespace ralvenix::esquemas
