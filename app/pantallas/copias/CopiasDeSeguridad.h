#pragma once
// The backups screen's rules as plain code (no toolkit): a backup document's card title and
// format, the limit of backups, and which restore runs for a document and a choice.

#include <optional>
#include <string>

#include "base/FechaHora.h"
#include "base/Valor.h"
#include "servicios/baseDeDatos/CopiasDeSeguridadLocales.h"

namespace ralvenix::copias {

inline constexpr std::size_t kMaximoCopias = 7;
inline constexpr const char* kFechaDesconocida = "Fecha desconocida";

// "7 de marzo de 2025 5:07PM": the long Spanish date and the 12-hour time of `FechaCarga`
// in local time; a document without a readable one gets "Fecha desconocida".
std::string tituloCopia(const Mapa& documento);
// "5:07PM", "12:00AM".
std::string textoHora12(const FechaHora& fecha);

// A document with the key "version" is of the current format; one without it is older.
inline bool esFormatoActual(const Mapa& documento) { return documento.contiene("version"); }

// Whether one more may be created, by the number of documents in the latest listing.
inline bool cabeOtra(std::size_t copias) { return copias < kMaximoCopias; }

struct Restauracion {
    CopiasDeSeguridadLocales::Formato formato;
    CopiasDeSeguridadLocales::Antes antes;
    std::optional<std::string> mensajeExito;  // the green bar over the shell, if any
    // The confirmation of "Copia + (Eliminar)": what the wipe removes, which is what a
    // backup of the document's format brings back.
    std::string avisoVaciado;
};
// The operation for a document and the choice ("Copia + (Eliminar)": vaciar).
Restauracion restauracionPara(const Mapa& documento, CopiasDeSeguridadLocales::Antes antes);

}  // namespace ralvenix::copias
