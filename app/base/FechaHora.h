#pragma once
// A date and time to the microsecond that remembers whether it is held in UTC or in local
// time: the two print differently ("…Z" or not), and stored dates are always UTC.

#include <cstdint>
#include <string>

namespace ralvenix {

struct CamposFecha {
    int anio = 1970, mes = 1, dia = 1, hora = 0, minuto = 0, segundo = 0, microsegundo = 0;
};

class FechaHora {
public:
    FechaHora() = default;

    static FechaHora ahora();           // local time
    static FechaHora ahoraUtc();
    static FechaHora desdeMicrosegundos(std::int64_t microsDesdeEpoca, bool utc);
    static FechaHora utc(int anio, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0,
                         int microsegundo = 0);
    static FechaHora local(int anio, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0,
                           int microsegundo = 0);

    std::int64_t microsegundosDesdeEpoca() const { return micros_; }
    bool esUtc() const { return utc_; }

    FechaHora aUtc() const { return desdeMicrosegundos(micros_, true); }
    FechaHora aLocal() const { return desdeMicrosegundos(micros_, false); }

    // Calendar fields in the value's own zone (UTC or local).
    CamposFecha campos() const;

    // Same instant; the zone flag does not take part, as in the cloud's comparisons.
    bool mismoInstante(const FechaHora& o) const { return micros_ == o.micros_; }
    bool operator<(const FechaHora& o) const { return micros_ < o.micros_; }
    bool operator>(const FechaHora& o) const { return micros_ > o.micros_; }
    bool operator==(const FechaHora& o) const = default;

private:
    FechaHora(std::int64_t micros, bool utc) : micros_(micros), utc_(utc) {}
    std::int64_t micros_ = 0;
    bool utc_ = true;
};

}  // namespace ralvenix
