/*
 * Describes how the mirror's cloud versions are stored, with their data, stamp, kind and uid.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaVersionEnNube.h"

#include "servicios/baseDeDatos/esquemas/ValoresLocales.h"

namespace ralvenix::esquemas {

const ColeccionLocal<VersionEnNube>& coleccionVersionEnNube() {
    using V = VersionEnNube;
    // Missing data reads as an empty map and a missing stamp as the local epoch.
    static const ColeccionLocal<V> c{"VersionEnNube", &V::id, IndiceUid::unico, {
        campo("datos", &V::datos, Mapa{}),
        campo("sello", &V::sello, epocaLocal()),
        campo("tipo", &V::tipo, ""),
        campo("uid", &V::uid, ""),
    }};
    return c;
}

}  // namespace ralvenix::esquemas
