#pragma once
// Two machines of one account may edit the same record between two looks at the cloud.
// Their saves are brought together key by key against the document both started from
// (the base): a key changed on one side only takes that side's value, so neither machine
// drops what the other changed. Lists of rows that carry their own identity (a diet's feed
// lines, a measurement's pens, a feed's nutrient values and concentrate ingredients) merge
// row by row the same way. Only a key changed on both sides to different values is a
// conflict: the later save's value stays, and the key is named so the user can be told.
//
// A concentrate's recipe rewritten on both sides merges by line too when the merged shares
// still add to 100 %; its nutrient values then come from the merged recipe, which only the
// caller can compute (it holds the feeds).
//
// Plain data, no Qt and no cloud: the caller decides which side is the later save.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Valor.h"

namespace ralvenix::espejo {

// One value changed on both sides to different values, and what the merge kept of it.
struct Conflicto {
    std::string clave;  // the document's key
    // In a list of rows: the row's identity (its identity key's value) and the row's key
    // that clashed; no key when the whole row clashed (removed on one side, changed on the other).
    std::optional<std::string> fila;
    std::string campoFila;
    std::optional<Valor> queda;  // the later save's value; nothing when that save removed it

    bool operator==(const Conflicto&) const = default;
};

struct ResultadoFusion {
    Mapa fusionado;
    // The keys changed on both sides to different values (a list's own key for its rows),
    // in the document's order; each holds the later save's value.
    std::vector<std::string> enConflicto;
    // The same clashes one by one, down to a row's key, in the document's order.
    std::vector<Conflicto> conflictos;
};

// The nutrient values ("componentesNutricionales") of the concentrate whose recipe lines are
// `receta`, computed from its feeds; nothing when they cannot be (a feed not held).
using ValoresDeReceta = std::function<std::optional<Valor>(const Valor& receta)>;

// `base`: the document as this machine last had it in step with the cloud; `local`: what
// this machine saves now; `remoto`: the cloud's document now. `localEsPosterior`: this
// machine's save is the later one and wins the conflicts. The result's keys follow
// `local`'s order, then the keys only the cloud has. Without `valoresDeReceta`, a recipe
// whose shares both sides changed merges by line only where the merge is one side's recipe.
ResultadoFusion fusionarTresVias(const Mapa& base, const Mapa& local, const Mapa& remoto, bool localEsPosterior,
                                 const ValoresDeReceta& valoresDeReceta = {});

// Among the versions of a document this machine held (oldest first), the one `local` most
// likely started from: the fewest keys (rows, in the lists of rows) apart from it, the date
// left aside; on a tie the newer. A screen may save a copy it loaded before the latest
// version arrived, and its edits only add differences to the version it loaded.
// nullptr when there is none.
const Mapa* versionDeOrigen(const std::vector<Mapa>& versiones, const Mapa& local);

}  // namespace ralvenix::espejo
