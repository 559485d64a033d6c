/*
 * Collects the feed ids that recipes name, and computes a recipe's nutrient values from a set of
 * feeds. The two steps belong together: the ids from the first tell which feeds to hand to the
 * second, which returns a function that can then be called for one recipe after another.
 */
#include "servicios/baseDeDatos/ValoresDeRecetaLocal.h"

#include <algorithm>
#include <memory>

#include "ModelosFirebase/FormaMapa.h"
#include "calculoDieta/ResumenConcentrado.h"

namespace ralvenix::espejo {

std::vector<std::string> alimentosDeRecetas(const std::vector<const Mapa*>& documentos) {
    std::vector<std::string> uids;
    for (const Mapa* documento : documentos) {
        const Valor* receta = documento ? documento->buscar("ingredientesConcentrado") : nullptr;
        // A null document, or one whose recipe is missing or not a list, adds nothing.
        if (!receta || !receta->esLista()) continue;
        for (const Valor& linea : receta->comoLista()) {
            const Valor* uid = linea.esMapa() ? linea.comoMapa().buscar("uidAlimento") : nullptr;
            // Keeps the order of first appearance: lines naming a, b, a give a, b.
            if (uid && uid->esTexto() && std::find(uids.begin(), uids.end(), uid->comoTexto()) == uids.end())
                uids.push_back(uid->comoTexto());
        }
    }
    return uids;
}

ValoresDeReceta valoresDeRecetaCon(std::vector<ModeloAlimentoBase> alimentos) {
    // The returned function shares ownership of the feeds, so it stays valid after this call and
    // its copies don't duplicate the list.
    auto tenidos = std::make_shared<const std::vector<ModeloAlimentoBase>>(std::move(alimentos));
    return [tenidos](const Valor& receta) -> std::optional<Valor> {
        if (!receta.esLista()) return std::nullopt;
        std::vector<IngredienteConcentrado> lineas;
        for (const Valor& linea : receta.comoLista()) {
            // One malformed line leaves the whole recipe without values, as a mix computed from
            // the remaining lines would be wrong; alimentosDeRecetas merely skips such a line.
            if (!linea.esMapa()) return std::nullopt;
            lineas.push_back(IngredienteConcentrado::fromMap(linea.comoMapa()));
        }
        auto valores = valoresDeReceta(std::move(lineas), *tenidos);
        if (!valores) return std::nullopt;
        return Valor(formaMapa::listaDeMapas(*valores));
    };
}

}  // namespace ralvenix::espejo
