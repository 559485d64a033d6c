#pragma once
// What the user is told about changes the cloud refused for good: each record as the user
// knows it, what was refused (its save or its deletion) and why, in a few plain words,
// never the cloud's code, a path or an id.

#include <string>
#include <string_view>
#include <vector>

#include "servicios/baseDeDatos/CambiosDeRegistros.h"

namespace ralvenix::espejo {

// Why the cloud refused, from its error code: "la cuenta no tiene permiso", …; a code no
// entry names reads as a plain refusal.
std::string motivoDeRechazo(std::string_view codigo);

// The bar's text for the refused changes (none: empty): one is named with its reason;
// several are counted, the first few named each with its reason.
std::string textoDeRechazadas(const std::vector<CambiosDeRegistros::EscrituraRechazada>& rechazadas);

// What the user is asked before `cuantas` refused changes are dropped: what stays where,
// as the mirror goes on (a record newer here is tried again by the next start's
// reconciliation; another machine's later version replaces it here).
std::string preguntaDeDescarte(std::size_t cuantas);

}  // namespace ralvenix::espejo
