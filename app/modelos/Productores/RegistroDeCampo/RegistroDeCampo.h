#pragma once
// What the six kinds of farm measurement have in common: the fields by which the cloud
// mirror tracks them, their producer and their date, and the one rule by which every
// kind writes and reads the keys "uid", "uidProductor", "fechaActualizacion" and
// "eliminado" at the end of its map.

#include <cstdint>
#include <optional>
#include <string>

#include "base/FechaHora.h"
#include "base/IdLocal.h"
#include "modelos/TablaMapa.h"

namespace ralvenix {

struct RegistroDeCampo {
    std::int64_t id = kIdAutomatico;
    std::string uid;           // id of the cloud document; empty until one is drawn
    std::string uidProductor;  // cloud uid of the owning producer
    FechaHora fechaActualizacion = FechaHora::ahoraUtc();
    bool eliminado = false;                   // deletion mark of the cloud copy
    std::optional<std::int64_t> idProductor;  // local id of the owning producer
    std::optional<FechaHora> fecha;           // date of the measurement

    // The common keys, in the order every kind writes them last:
    // - "uid", "uidProductor": written as held; read only when present and not null,
    //   as the value's text;
    // - "fechaActualizacion": written as ISO date text; read only when its text parses
    //   as a date (then held in UTC), so a cloud timestamp value keeps the held one;
    // - "eliminado": written as the boolean; read as true only for the boolean true.
    // These keys never fail a read.
    static const TablaMapa<RegistroDeCampo>& tablaClavesComunes();

    bool operator==(const RegistroDeCampo&) const = default;
};

// The table of a farm record kind: its own rows, then the common keys.
template <class R>
TablaMapa<R> tablaRegistroDeCampo(TablaMapa<R> propias) {
    anadirTabla(propias, RegistroDeCampo::tablaClavesComunes());
    return propias;
}

}  // namespace ralvenix
