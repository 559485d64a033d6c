#include "pantallas/NuevasPantallas/visorDietas/AlmacenSoloLectura.h"

namespace ralvenix::visorDietas {

QCoro::Task<std::vector<ModeloAlimentoBase>> AlmacenSoloLectura::obtenerAllAlimentosDeDieta(
    std::vector<std::shared_ptr<IngredienteDieta>> lineas) {
    std::vector<ModeloAlimentoBase> r;
    for (const auto& l : lineas)
        if (const auto it = alimentos_.find(l->uidAlimento); it != alimentos_.end()) r.push_back(it->second);
    co_return r;
}

QCoro::Task<std::optional<ModeloAlimentoBase>> AlmacenSoloLectura::obtenerAlimentoPorUid(std::string uid) {
    std::optional<ModeloAlimentoBase> r;
    if (const auto it = alimentos_.find(uid); it != alimentos_.end()) r = it->second;
    co_return r;
}

QCoro::Task<std::optional<std::string>> AlmacenSoloLectura::guardarModeloDieta(ModeloDieta&) {
    co_return std::optional<std::string>("Vista de solo lectura: no se guarda nada.");
}

QCoro::Task<bool> AlmacenSoloLectura::guardarAlimentoBase(ModeloAlimentoBase&) { co_return false; }

}  // namespace ralvenix::visorDietas
