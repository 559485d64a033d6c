/*
 * Turns a message's stored date into clock text in two steps: the value, whatever its stored form,
 * becomes a FechaHora, and its hour and minute are then formatted. Integer counts are scaled to
 * microseconds under a range check, and what cannot be converted falls back to the value's own
 * text.
 */
#include "servicios/Compartir/HoraMensaje.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace ralvenix::chat {
namespace {

// Beyond ±200,000 years a count of seconds or milliseconds is no date: shown as text.
constexpr std::int64_t kMicrosMaximos = 6'000'000'000'000'000'000LL;

std::optional<std::int64_t> microsDesde(std::int64_t cantidad, std::int64_t factor) {
    // Dividing the limit keeps the test itself from overflowing: with factor 1000, counts up to
    // 6,000,000,000,000,000 pass.
    if (cantidad > kMicrosMaximos / factor || cantidad < -kMicrosMaximos / factor) return std::nullopt;
    return cantidad * factor;
}

std::optional<FechaHora> fechaDe(const Valor& v) {
    if (v.esFechaHora()) return v.comoFechaHora();
    if (v.esMarcaTiempo()) return FechaHora::desdeMicrosegundos(v.comoMarcaTiempo().microsegundos(), false);
    if (v.esEntero()) {
        const auto micros = microsDesde(v.comoEntero(), 1000);
        if (micros) return FechaHora::desdeMicrosegundos(*micros, false);
        return std::nullopt;
    }
    if (v.esMapa()) {
        const Valor* s = v.comoMapa().buscar("seconds");
        if (!s || !s->esNumero()) return std::nullopt;
        const auto micros = microsDesde(s->esEntero() ? s->comoEntero() : static_cast<std::int64_t>(s->comoNumero()),
                                        1'000'000);
        if (micros) return FechaHora::desdeMicrosegundos(*micros, false);
    }
    return std::nullopt;
}

}  // namespace

std::string textoHora12(int hora, int minuto) {
    // Hours 0 and 12 both leave remainder 0; 13:05 leaves 1 and reads 1:05 PM.
    const int h = hora % 12 == 0 ? 12 : hora % 12;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d:%02d %s", h, minuto, hora < 12 ? "AM" : "PM");
    return texto;
}

std::string textoHoraMensaje(const Valor* fechaEnvio) {
    // Tested before converting, since a pending date would otherwise reach the text fallback.
    if (!fechaEnvio || fechaEnvio->esNulo() || fechaEnvio->esMarcaTiempoServidor()) return {};
    const std::optional<FechaHora> fecha = fechaDe(*fechaEnvio);
    if (!fecha) return fechaEnvio->aTexto();
    const CamposFecha c = fecha->campos();
    return textoHora12(c.hora, c.minuto);
}

}  // namespace ralvenix::chat
