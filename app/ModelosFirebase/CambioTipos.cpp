#include "ModelosFirebase/CambioTipos.h"

#include <optional>

#include "base/FormasTexto.h"

namespace ralvenix {
namespace {

// The cloud database's timestamps span the years 1 to 9999; outside that range (or with
// nanoseconds out of range) a timestamp cannot convert, and microseconds would overflow.
constexpr std::int64_t kPrimerSegundo = -62'135'596'800;  // 0001-01-01T00:00:00Z
constexpr std::int64_t kUltimoSegundo = 253'402'300'799;  // 9999-12-31T23:59:59Z

bool enRango(std::int64_t segundos) { return segundos >= kPrimerSegundo && segundos <= kUltimoSegundo; }

std::optional<FechaHora> convertirMarcaTiempo(const MarcaTiempo& m) {
    if (!enRango(m.segundos)) return std::nullopt;
    if (m.nanosegundos < 0 || m.nanosegundos >= 1'000'000'000) return std::nullopt;
    return m.aFechaHora().aLocal();
}

}  // namespace

MarcaTiempo CambioTipos::dateToTimestamp(const FechaHora& fecha) {
    return MarcaTiempo::desdeMicrosegundos(fecha.microsegundosDesdeEpoca());
}

FechaHora CambioTipos::dynamicToDate(const Valor& valor) {
    if (valor.esNulo()) return FechaHora::ahora();
    if (valor.esFechaHora()) return valor.comoFechaHora();
    if (valor.esMarcaTiempo()) {
        if (auto fecha = convertirMarcaTiempo(valor.comoMarcaTiempo())) return *fecha;
    }
    // A list or a map never prints as a date, and printing a large one whole is waste.
    if (valor.esLista() || valor.esMapa()) return FechaHora::ahora();
    try {
        // A date the cloud cannot hold as a timestamp would be written back as one that it
        // refuses; such a text counts as unreadable.
        FechaHora leida = parseFecha(valor.aTexto());
        if (enRango(MarcaTiempo::desdeMicrosegundos(leida.microsegundosDesdeEpoca()).segundos)) return leida;
    } catch (const ErrorFormato&) {
    }
    return FechaHora::ahora();
}

}  // namespace ralvenix
