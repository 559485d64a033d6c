#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CargaAlimentosLocales.h"

#include "UI/Puertos/PuertosPantallas.h"

namespace ralvenix::editorDieta {

QCoro::Task<std::vector<ModeloAlimentoBase>> alimentosLocales() {
    auto alimentos = co_await puertosPantallas().isar().cargarAlimentosBase();
    co_return alimentos;
}

QCoro::Task<std::vector<ModeloAlimentoBase>> cargarOVacio(CargaAlimentos carga) {
    std::vector<ModeloAlimentoBase> alimentos;
    try {
        alimentos = co_await carga();
    } catch (const std::exception&) {
        alimentos.clear();
    }
    co_return alimentos;
}

}  // namespace ralvenix::editorDieta
