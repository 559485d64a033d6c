#pragma once
// How the super administrator's viewer reads another user's synchronised diets and the
// order in which it fetches their feeds, without widgets or the cloud. Qt-free.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "base/Valor.h"

namespace ralvenix::visorDietas {

// A number: a number's value; anything else read as text (null as ""), every comma made a
// point; 0 when that does not read ("3,5" → 3.5, "1.234,5" → 0).
double numeroFirestore(const Valor* valor);
// An instant in UTC: a cloud timestamp's, or an ISO-8601 text's; 1970-01-01 UTC otherwise.
FechaHora fechaFirestore(const Valor* valor);
// A diet document of the other user: every field with its default when missing; lines
// only from the map elements of "ingredientes"; raises ErrorLecturaMapa when
// "ingredientes" is neither missing, null nor a list.
ModeloDieta dietaDesdeFirestore(const Mapa& mapa, const std::string& idDocumento);

// Newest first, without the deleted ones.
std::vector<ModeloDieta> dietasParaMostrar(std::vector<ModeloDieta> dietas);

// The order in which the other user's feeds are asked for: the diet's own feeds, then the
// ingredients of the concentrates found, in batches of at most ten ids (the cloud's limit
// of one "in" query), each id once.
class RecorridoAlimentos {
public:
    static constexpr std::size_t kLote = 10;

    explicit RecorridoAlimentos(const ModeloDieta& dieta);

    // The next ids to ask for (none: done); they count as asked from now on.
    std::vector<std::string> siguienteLote();
    // A concentrate found: its ingredients are asked for later (those not asked yet).
    void agregarIngredientes(const ModeloAlimentoBase& alimento);
    const std::set<std::string>& preguntados() const { return preguntados_; }

private:
    std::vector<std::string> pendientes_;
    std::set<std::string> preguntados_;
};

using AlimentosPorUid = std::map<std::string, ModeloAlimentoBase>;

// The feeds a download stores: every feed reachable from the diet's lines through
// concentrate recipes, at any depth, each once, in the order met; ids without a feed are
// left out.
std::vector<std::string> uidsAlimentosParaGuardar(const ModeloDieta& dieta, const AlimentosPorUid& alimentos);
// Whether a downloaded feed becomes the downloader's own: taken from the other user, or a
// concentrate; otherwise it keeps its flag (a shared catalogue feed stays shared).
bool propioAlDescargar(const ModeloAlimentoBase& alimento, bool delOtroUsuario);

}  // namespace ralvenix::visorDietas
