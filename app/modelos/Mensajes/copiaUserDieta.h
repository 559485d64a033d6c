#pragma once
// The classic diet copy map (`CopiaUserDieta`): one classic diet with its feed lines
// under "Alimentos" and its requirement copy under "Requerimiento", every value text
// but a few. It is how a classic diet leaves the local database and comes back: chat
// diet messages, backups, sharing. It carries no local ids.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Valor.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "modelos/alimentosDietas.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"

namespace ralvenix::CopiaUserDieta {

// The copy map of a diet with its lines (in their stored order) and its requirement
// copy: "Alimentos", "Requerimiento" (the empty map without a copy), then the 43 diet
// keys. Raises ErrorCampoSinValor when the diet has no `fechaMod`.
Mapa toCopyFirestore(const UserDieta& dieta, const std::vector<AlimentosDietas>& alimentos,
                     const std::optional<RequerimentsDietas>& requerimiento);

// Reads a whole copy map into memory, stores nothing: the diet (automatic id,
// `idProductor` as given), its lines (no `idDieta`) and its requirement copy (`idDieta`
// kIdAutomatico). Every value is checked before this returns, so a caller that stores
// the result stores all of it or nothing. Raises ErrorLecturaMapa at the first bad value.
UserDietaResult fromCopyFirestore(const Mapa& copia, std::optional<std::int64_t> idProductor);

}  // namespace ralvenix::CopiaUserDieta
