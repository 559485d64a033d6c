// The editor's edits of the diet: one operation each, all ending the same way (recalculate
// once, queue one store, notify once).

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ModelosFirebase/ReglasNumero.h"
#include "calculoDieta/CalculoDieta.h"
#include "calculoDieta/EdicionLineasDieta.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

void ProviderDietaNuevo::descartarMensaje() {
    mensajeError = std::nullopt;
    notificar();
}

void ProviderDietaNuevo::recalcularSinAvisar() { ::ralvenix::calcularDieta(alimentos_, *dieta_, *this); }

void ProviderDietaNuevo::encolarGuardado() {
    auto yo = shared_from_this();
    contarEdicion();
    // The diet is read when the store's turn comes, so every store writes the diet with
    // all the edits asked for before it. The job keeps the state, and so its queue, alive.
    iniciarSinEsperar(guardados_.ejecutar([yo]() -> QCoro::Task<> {
                          if (auto error = co_await yo->almacenarAhora()) yo->avisarFalloGuardado(std::move(*error));
                      }),
                      [yo](const std::string& fallo) { yo->avisarFalloGuardado("No se guardó la dieta: " + fallo); });
}

void ProviderDietaNuevo::trasEdicion() {
    recalcularSinAvisar();
    encolarGuardado();
    notificar();
}

QCoro::Task<> ProviderDietaNuevo::trasEdicionGuardada() {
    auto vida = weak_from_this().lock();
    recalcularSinAvisar();
    auto error = co_await almacenarDieta();
    exigirNoEliminada();
    if (error) mensajeError = MostrarError{std::move(*error)};
    notificar();
}

QCoro::Task<> ProviderDietaNuevo::esperarGuardados() { return guardados_.esperarVacia(); }

void ProviderDietaNuevo::exigirEntradaPropia(const std::shared_ptr<AlimentoCompuesto>& entrada) const {
    if (!entrada || std::find(alimentos_.begin(), alimentos_.end(), entrada) == alimentos_.end())
        throw ErrorEstadoDieta("El alimento no pertenece a esta dieta.");
}

void ProviderDietaNuevo::exigirNumero(double valor, const ReglaNumero& regla) {
    if (auto rechazo = rechazoNumero(valor, regla)) throw ErrorEstadoDieta(*rechazo);
}

void ProviderDietaNuevo::fijarKgLinea(const std::shared_ptr<AlimentoCompuesto>& entrada, double kgBH) {
    exigirEntradaPropia(entrada);
    exigirNumero(kgBH, reglas::kCantidad);
    entrada->ingrediente->kgBH = kgBH;
    trasEdicion();
}

void ProviderDietaNuevo::fijarPrecioLinea(const std::shared_ptr<AlimentoCompuesto>& entrada, double precioKg) {
    exigirEntradaPropia(entrada);
    exigirNumero(precioKg, reglas::kPrecio);
    entrada->ingrediente->costoKg = precioKg;
    trasEdicion();
}

void ProviderDietaNuevo::fijarNombreDieta(std::string nombre) {
    if (nombre.empty()) throw ErrorEstadoDieta("El nombre de la dieta no puede quedar vacío.");
    dieta_->nombre = std::move(nombre);
    trasEdicion();
}

void ProviderDietaNuevo::fijarDescripcionDieta(std::string descripcion) {
    if (descripcion.empty()) throw ErrorEstadoDieta("La descripción no puede quedar vacía.");
    dieta_->descripcion = std::move(descripcion);
    trasEdicion();
}

void ProviderDietaNuevo::cambiarDatosDieta(double valor, const ReglaNumero& regla,
                                           const std::function<void(ModeloDieta&)>& cambio) {
    exigirNumero(valor, regla);
    cambio(*dieta_);
    trasEdicion();
}

void ProviderDietaNuevo::elegirRequerimiento(ModeloRequerimiento requerimiento) {
    dieta_->uidRequerimiento = requerimiento.uid;
    *requerimiento_ = std::move(requerimiento);
    trasEdicion();
}

void ProviderDietaNuevo::escalarDieta(double total, bool enBaseSeca) {
    exigirNumero(total, reglas::kCantidad);
    // The lines whose feed is on its way are scaled with the others, on their kg and the dry
    // matter stored with them, so that the total is the asked one once their feed arrives
    // instead of jumping then. Deleted lines will not come: they are left out.
    double esperaBH = 0, esperaMS = 0;
    for (const auto& linea : enEspera_) {
        esperaBH += linea->kgBH;
        esperaMS += linea->materiaSecaAlimento;
    }
    const double baseBH = kgBHTotales + esperaBH;
    const double baseMS = kgMSTotales + esperaMS;
    if (!(baseBH > 0)) return;
    double totalBH = total;
    if (enBaseSeca) {
        // Without dry matter no as-fed total gives the asked dry-matter total.
        if (!(baseMS > 0) || !std::isfinite(baseMS))
            throw ErrorEstadoDieta("No se puede ajustar en base seca: la dieta no tiene materia seca.");
        // Uniform scaling keeps the dry-matter fraction: a negative or non-finite target stays so.
        totalBH = total / (baseMS / baseBH);
    }
    auto kg = kgReescalados(alimentos_, baseBH, totalBH);
    if (!kg) return;
    std::vector<double> kgEspera;
    for (const auto& linea : enEspera_) kgEspera.push_back(linea->kgBH / baseBH * totalBH);
    // A total in dry matter over feeds of little dry matter asks for far more kg as fed.
    std::vector<double> todos = *kg;
    todos.insert(todos.end(), kgEspera.begin(), kgEspera.end());
    if (auto rechazo = rechazoKgReescalados(todos)) throw ErrorEstadoDieta(*rechazo);
    for (double k : kgEspera)
        if (!cantidadValida(k))
            throw ErrorEstadoDieta(
                "No se ajustó la dieta: la cantidad total debe ser un número mayor o igual a cero "
                "y cada alimento debe tener una cantidad válida.");
    aplicarKg(*kg);
    for (std::size_t i = 0; i < enEspera_.size(); ++i) {
        const double factor = enEspera_[i]->kgBH > 0 ? kgEspera[i] / enEspera_[i]->kgBH : 0.0;
        enEspera_[i]->materiaSecaAlimento *= factor;
        enEspera_[i]->kgBH = kgEspera[i];
    }
    trasEdicion();
}

void ProviderDietaNuevo::reemplazarRequerimiento(ModeloRequerimiento requerimiento) {
    if (auto rechazo = rechazoRequerimiento(requerimiento)) throw ErrorEstadoDieta(*rechazo);
    *requerimiento_ = std::move(requerimiento);
    recalcularSinAvisar();
    notificar();
}

void ProviderDietaNuevo::fijarRestriccion(std::size_t indice, RestriccionNutricional restriccion) {
    if (indice >= requerimiento_->restricciones.size())
        throw ErrorEstadoDieta("La restricción ya no existe en el requerimiento.");
    if (auto rechazo = rechazoRestriccion(restriccion)) throw ErrorEstadoDieta(*rechazo);
    requerimiento_->restricciones[indice] = std::move(restriccion);
    recalcularSinAvisar();
    notificar();
}

void ProviderDietaNuevo::fijarRestriccionIngrediente(const std::shared_ptr<AlimentoCompuesto>& entrada,
                                                     std::optional<RestriccionIngrediente> restriccion) {
    exigirEntradaPropia(entrada);
    if (restriccion)
        if (auto rechazo = rechazoRestriccion(*restriccion)) throw ErrorEstadoDieta(*rechazo);
    entrada->restriccionIngrediente = std::move(restriccion);
    recalcularSinAvisar();
    notificar();
}

void ProviderDietaNuevo::fijarAjusteBS(bool enBaseSeca) {
    if (ajusteBS == enBaseSeca) return;
    ajusteBS = enBaseSeca;
    notificar();
}

void ProviderDietaNuevo::fijarObjetivoOptimizacion(double kg, std::string base) {
    exigirNumero(kg, reglas::kObjetivoOptimizacion);
    if (base != "bh" && base != "ms") throw ErrorEstadoDieta("La base de la cantidad debe ser \"bh\" o \"ms\".");
    kgTotales = kg;
    baseKgTotales = std::move(base);
}

}  // namespace ralvenix
