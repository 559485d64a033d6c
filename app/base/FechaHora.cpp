#include "base/FechaHora.h"

#include <chrono>
#include <ctime>

namespace ralvenix {
namespace {

constexpr std::int64_t kMicrosPorSegundo = 1'000'000;

std::int64_t divPiso(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int64_t diasDesdeCivil(int anio, int mes, int dia) {
    using namespace std::chrono;
    return sys_days{year{anio} / month{static_cast<unsigned>(mes)} / day{static_cast<unsigned>(dia)}}
        .time_since_epoch()
        .count();
}

}  // namespace

FechaHora FechaHora::desdeMicrosegundos(std::int64_t micros, bool utc) { return FechaHora(micros, utc); }

FechaHora FechaHora::ahoraUtc() {
    using namespace std::chrono;
    auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return FechaHora(micros, true);
}

FechaHora FechaHora::ahora() { return ahoraUtc().aLocal(); }

FechaHora FechaHora::utc(int anio, int mes, int dia, int hora, int minuto, int segundo, int microsegundo) {
    std::int64_t segundos = diasDesdeCivil(anio, mes, dia) * 86400 + hora * 3600LL + minuto * 60LL + segundo;
    return FechaHora(segundos * kMicrosPorSegundo + microsegundo, true);
}

FechaHora FechaHora::local(int anio, int mes, int dia, int hora, int minuto, int segundo, int microsegundo) {
    std::tm t{};
    t.tm_year = anio - 1900;
    t.tm_mon = mes - 1;
    t.tm_mday = dia;
    t.tm_hour = hora;
    t.tm_min = minuto;
    t.tm_sec = segundo;
    t.tm_isdst = -1;  // let the C library decide whether daylight saving applies
    std::time_t segundos = std::mktime(&t);
    return FechaHora(static_cast<std::int64_t>(segundos) * kMicrosPorSegundo + microsegundo, false);
}

CamposFecha FechaHora::campos() const {
    std::int64_t segundos = divPiso(micros_, kMicrosPorSegundo);
    CamposFecha c;
    c.microsegundo = static_cast<int>(micros_ - segundos * kMicrosPorSegundo);
    if (utc_) {
        using namespace std::chrono;
        std::int64_t dias = divPiso(segundos, 86400);
        std::int64_t resto = segundos - dias * 86400;
        year_month_day ymd{sys_days{days{dias}}};
        c.anio = static_cast<int>(ymd.year());
        c.mes = static_cast<int>(static_cast<unsigned>(ymd.month()));
        c.dia = static_cast<int>(static_cast<unsigned>(ymd.day()));
        c.hora = static_cast<int>(resto / 3600);
        c.minuto = static_cast<int>(resto % 3600 / 60);
        c.segundo = static_cast<int>(resto % 60);
    } else {
        std::time_t tt = static_cast<std::time_t>(segundos);
        std::tm t{};
        localtime_r(&tt, &t);
        c.anio = t.tm_year + 1900;
        c.mes = t.tm_mon + 1;
        c.dia = t.tm_mday;
        c.hora = t.tm_hour;
        c.minuto = t.tm_min;
        c.segundo = t.tm_sec;
    }
    return c;
}

}  // namespace ralvenix
