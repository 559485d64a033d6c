#pragma once
// The records the hub's add dialogs create, as plain rules. Every kind starts from its
// record's defaults and takes the measurement date and its producer's local id; the pen
// and sample kinds also take the pen name (trimmed), the animal count, zero on every
// sieve and, for the separators, the sample type; the pen-row kinds an empty list of pens.

#include <cstdint>
#include <optional>
#include <string>

#include "base/FechaHora.h"
#include "modelos/Productores/RegistrosDeCampo.h"

namespace ralvenix {

// The animal count as typed: 0 when blank, else the trimmed digits (already checked by
// the field; anything else raises ErrorFormato).
std::int64_t cuentaAnimalesNueva(const std::string& texto);

// Digestion analyses and both separators; `malla` only for the separators.
template <class R>
R registroConCorralNuevo(std::int64_t idProductor, const FechaHora& fecha, const std::string& corral,
                         const std::string& cuentaAnimales, const std::optional<std::string>& malla);

// Rumination, faecal score and body condition.
template <class R>
R registroPorCorralesNuevo(std::int64_t idProductor, const FechaHora& fecha);

}  // namespace ralvenix
