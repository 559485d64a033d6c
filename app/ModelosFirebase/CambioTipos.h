#pragma once
// Conversions between the program's date-times and the cloud database's timestamp value,
// used by the feed and requirement-set maps.

#include "base/FechaHora.h"
#include "base/Valor.h"

namespace ralvenix {

class CambioTipos {
public:
    // The same instant to the microsecond.
    static MarcaTiempo dateToTimestamp(const FechaHora& fecha);

    // Reads a date from whatever a map holds; never fails. A date-time is kept as it is,
    // a timestamp becomes a local time, anything else is read from its text; null and
    // what cannot be read give the current local time (not the epoch).
    static FechaHora dynamicToDate(const Valor& valor);
};

}  // namespace ralvenix
