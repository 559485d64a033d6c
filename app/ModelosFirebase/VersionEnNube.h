#pragma once
// The last version of a mirrored record's cloud document that this machine held in step
// with the cloud, kept in the local store beside the record (per account) so that the
// record's next push merges against it after a restart, an offline start or a slow first
// delivery of the listeners, as it does while the program runs.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/FechaHora.h"
#include "base/IdLocal.h"
#include "base/Valor.h"

namespace ralvenix {

struct VersionEnNube {
    std::int64_t id = kIdAutomatico;
    std::string uid;   // claveDe(tipo, the document's id)
    std::string tipo;  // the cloud kind ("productores", …)
    FechaHora sello;   // the `fechaActualizacion` of the local record that held it
    Mapa datos;        // the document as the cloud held it

    static std::string claveDe(std::string_view tipo, std::string_view idDocumento) {
        std::string clave(tipo);
        clave += '/';
        clave += idDocumento;
        return clave;
    }
};

}  // namespace ralvenix
