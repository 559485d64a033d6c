#include "servicios/dietaNueva/AlmacenDietaFalso_apoyo.h"

#include "base/ErrorRegistroEliminado.h"

#include <chrono>

#include <qcoro/qcorofuture.h>

#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {

void AlmacenDietaFalso::retener(std::string llamada) {
    puerta_ = std::make_shared<Puerta>();
    puerta_->llamada = std::move(llamada);
    puerta_->abierta.start();
}

void AlmacenDietaFalso::soltar() {
    if (puerta_) puerta_->abierta.finish();
}

QCoro::Task<> AlmacenDietaFalso::turno(const std::string& llamada) {
    diario_->push_back(llamada);
    if (auto puerta = puerta_; puerta && !puerta->llegada && llamada.rfind(puerta->llamada, 0) == 0) {
        puerta->llegada = true;
        QFuture<void> abierta = puerta->abierta.future();
        co_await abierta;
    }
    if (!esperar) co_return;
    co_await esperarDurante(std::chrono::milliseconds(0));
    diario_->push_back("fin " + llamada);
}

QCoro::Task<std::vector<ModeloAlimentoBase>> AlmacenDietaFalso::obtenerAllAlimentosDeDieta(
    std::vector<std::shared_ptr<IngredienteDieta>> lineas) {
    co_await turno("obtenerAllAlimentosDeDieta");
    std::vector<ModeloAlimentoBase> encontrados;
    for (const auto& linea : lineas)
        if (auto it = alimentos.find(linea->uidAlimento); it != alimentos.end()) encontrados.push_back(it->second);
    co_return encontrados;
}

QCoro::Task<std::optional<ModeloAlimentoBase>> AlmacenDietaFalso::obtenerAlimentoPorUid(std::string uid) {
    co_await turno("obtenerAlimentoPorUid " + uid);
    auto it = alimentos.find(uid);
    if (it == alimentos.end()) co_return std::nullopt;
    // A copy: co_return of a member would move the stored feed away.
    std::optional<ModeloAlimentoBase> copia = it->second;
    co_return copia;
}

QCoro::Task<std::optional<std::string>> AlmacenDietaFalso::guardarModeloDieta(ModeloDieta& dieta) {
    co_await turno("guardarModeloDieta");
    if (dietaEliminada) throw ErrorRegistroEliminado();
    if (errorDieta) co_return errorDieta;
    dieta.fechaActualizacion = FechaHora::ahoraUtc();
    dietasGuardadas.push_back(dieta.copia());
    co_return std::nullopt;
}

QCoro::Task<bool> AlmacenDietaFalso::guardarAlimentoBase(ModeloAlimentoBase& alimento) {
    co_await turno("guardarAlimentoBase " + alimento.uid);
    if (!guardaAlimentos) co_return false;
    alimentosGuardados.push_back(alimento);
    alimentos[alimento.uid] = alimento;
    co_return true;
}

}  // namespace ralvenix::pruebas
