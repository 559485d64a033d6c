/*
 * Answers the diet calculation state's store requests from maps in memory, so a test can see what
 * was asked and what was written. Each coroutine first awaits turno, which writes the journal
 * entry and may hold the call, and only then reads the maps, so changes a test makes meanwhile are
 * seen. A successful write reaches both the map that later reads use and the ordered list of saved
 * copies.
 */
#include "servicios/dietaNueva/AlmacenDietaFalso_apoyo.h"

#include "base/ErrorRegistroEliminado.h"
#include "calculoDieta/QuitaDeEliminados.h"
#include "calculoDieta/ResumenConcentrado.h"

#include <algorithm>

#include <chrono>

#include <qcoro/qcorofuture.h>

#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {

void AlmacenDietaFalso::retener(std::string llamada) {
    // A fresh gate replaces the earlier one, and soltar() then opens only the new one: release a
    // held call before asking for the next.
    puerta_ = std::make_shared<Puerta>();
    puerta_->llamada = std::move(llamada);
    puerta_->abierta.start();
}

void AlmacenDietaFalso::soltar() {
    // The gate stays in place once open, so retenida() goes on answering true until the next
    // retener().
    if (puerta_) puerta_->abierta.finish();
}

// The reference outlives the suspensions because each caller awaits the task in the same
// expression that builds the string.
QCoro::Task<> AlmacenDietaFalso::turno(const std::string& llamada) {
    diario_->push_back(llamada);
    // The local pointer keeps the gate alive during the wait even if puerta_ is replaced. The
    // prefix test lets "guardarAlimentoBase" stop "guardarAlimentoBase maiz", and llegada lets
    // later matches pass.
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
    // One result per line found: a feed on two lines comes back twice, and an unknown uid is
    // skipped.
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
    // Stamped on the caller's object before copying, so the caller and both stored copies carry
    // the same date.
    dieta.fechaActualizacion = FechaHora::ahoraUtc();
    dietasGuardadas.push_back(dieta.copia());
    dietas[dieta.uid] = dieta.copia();
    co_return std::nullopt;
}

QCoro::Task<QuitaDeEliminados> AlmacenDietaFalso::quitarEliminadosDeConcentrado(
    ModeloAlimentoBase editado, std::optional<ModeloAlimentoBase> cargado) {
    co_await turno("quitarEliminadosDeConcentrado " + editado.uid);
    QuitaDeEliminados hecho;
    const auto guardado = alimentos.find(editado.uid);
    if (guardado == alimentos.end() || guardado->second.eliminado) throw ErrorRegistroEliminado();
    // Without a loaded version, or with one of the stored date, the edit is the base; otherwise
    // the stored concentrate is, and the edit is dropped.
    const bool alDia = !cargado || cargado->fechaActualizacion.mismoInstante(guardado->second.fechaActualizacion);
    hecho.concentrado = alDia ? editado : guardado->second;
    std::vector<ModeloAlimentoBase> tenidos;
    for (const auto& [uid, a] : alimentos) tenidos.push_back(a);
    const auto sin = recetaSinEliminados(hecho.concentrado, [&](std::string_view uid) {
        const auto a = alimentos.find(std::string(uid));
        return a != alimentos.end() && a->second.eliminado;
    });
    if (sin) {
        hecho.quitados = sin->quitados;
        hecho.fraccion = sin->fraccion;
        hecho.nadaQueda = sin->nadaQueda;
        // When nothing is left of the recipe, the ingredients and nutritional values stay as they
        // were, but the diets below are still gone through.
        if (!sin->nadaQueda) {
            hecho.concentrado.ingredientesConcentrado = sin->receta;
            if (auto valores = valoresDeReceta(sin->receta, tenidos)) hecho.concentrado.componentesNutricionales = *valores;
        }
        for (auto& [uid, d] : dietas)
            if (encogerLineasDe(d, hecho.concentrado.uid, *sin)) {
                d.fechaActualizacion = FechaHora::ahoraUtc();
                dietasGuardadas.push_back(d.copia());
                hecho.dietas.push_back(d.copia());
            }
    }
    // Stamped and stored even when no ingredient was removed, so an edit alone is saved too.
    hecho.concentrado.fechaActualizacion = FechaHora::ahoraUtc();
    alimentos[hecho.concentrado.uid] = hecho.concentrado;
    alimentosGuardados.push_back(hecho.concentrado);
    co_return hecho;
}

QCoro::Task<std::vector<ModeloDieta>> AlmacenDietaFalso::dietasConAlimento(std::string uid) {
    co_await turno("dietasConAlimento " + uid);
    std::vector<ModeloDieta> usan;
    for (const auto& [u, d] : dietas)
        if (std::any_of(d.ingredientes.begin(), d.ingredientes.end(),
                        [&](const auto& l) { return l->uidAlimento == uid; }))
            usan.push_back(d.copia());
    co_return usan;
}

QCoro::Task<bool> AlmacenDietaFalso::guardarAlimentoBase(ModeloAlimentoBase& alimento) {
    co_await turno("guardarAlimentoBase " + alimento.uid);
    if (!guardaAlimentos) co_return false;
    alimentosGuardados.push_back(alimento);
    alimentos[alimento.uid] = alimento;
    co_return true;
}

}  // namespace ralvenix::pruebas
