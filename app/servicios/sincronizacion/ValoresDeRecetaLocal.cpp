#include "servicios/sincronizacion/ValoresDeRecetaLocal.h"

#include <algorithm>
#include <memory>

#include "ModelosFirebase/FormaMapa.h"
#include "calculoDieta/ResumenConcentrado.h"

namespace ralvenix::espejo {

std::vector<std::string> alimentosDeRecetas(const std::vector<const Mapa*>& documentos) {
    std::vector<std::string> uids;
    for (const Mapa* documento : documentos) {
        const Valor* receta = documento ? documento->buscar("ingredientesConcentrado") : nullptr;
        if (!receta || !receta->esLista()) continue;
        for (const Valor& linea : receta->comoLista()) {
            const Valor* uid = linea.esMapa() ? linea.comoMapa().buscar("uidAlimento") : nullptr;
            if (uid && uid->esTexto() && std::find(uids.begin(), uids.end(), uid->comoTexto()) == uids.end())
                uids.push_back(uid->comoTexto());
        }
    }
    return uids;
}

ValoresDeReceta valoresDeRecetaCon(std::vector<ModeloAlimentoBase> alimentos) {
    auto tenidos = std::make_shared<const std::vector<ModeloAlimentoBase>>(std::move(alimentos));
    return [tenidos](const Valor& receta) -> std::optional<Valor> {
        if (!receta.esLista()) return std::nullopt;
        AlimentoCompuesto entrada;
        entrada.esConcentrado = true;
        entrada.alimento.convertirEnConcentrado();
        for (const Valor& linea : receta.comoLista()) {
            if (!linea.esMapa()) return std::nullopt;
            IngredienteConcentrado ingrediente = IngredienteConcentrado::fromMap(linea.comoMapa());
            const auto alimento = std::find_if(tenidos->begin(), tenidos->end(), [&](const ModeloAlimentoBase& a) {
                return a.uid == ingrediente.uidAlimento;
            });
            if (alimento == tenidos->end()) {
                if (ingrediente.porcentajeBH > 0) return std::nullopt;
            } else {
                entrada.ingredientesConcentrado.push_back(*alimento);
            }
            entrada.alimento.ingredientesConcentrado.push_back(std::move(ingrediente));
        }
        actualizarResumenConcentrado(entrada);
        return Valor(formaMapa::listaDeMapas(entrada.alimento.componentesNutricionales));
    };
}

}  // namespace ralvenix::espejo
