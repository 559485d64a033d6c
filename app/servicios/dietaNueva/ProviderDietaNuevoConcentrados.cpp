// Building and changing concentrate recipes inside the diet, and keeping them as the
// user's own feeds.

#include <algorithm>

#include "calculoDieta/EdicionConcentrados.h"
#include "calculoDieta/QuitaDeEliminados.h"
#include "base/ErrorRegistroEliminado.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"

namespace ralvenix {

namespace {

// A concentrate deleted since it was loaded is not stored again; the edit says only that.
constexpr const char* kConcentradoEliminado = "Este concentrado se eliminó en otro equipo";

}  // namespace

QCoro::Task<> ProviderDietaNuevo::_guardarCambiosConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado) {
    auto vida = weak_from_this().lock();
    recalcularSinAvisar();
    // The change stays in memory whatever the store does, so the editor hears of it once,
    // also when the store fails; the caller then shows the failure.
    std::optional<std::string> fallo;
    const std::optional<bool> guardado = co_await guardarConcentrado(concentrado->alimento);
    if (!guardado) {
        fallo = kConcentradoEliminado;
    } else if (!*guardado) {
        fallo = "No se pudo guardar el concentrado.";
    } else {
        try {
            co_await _guardarDietaActual();
        } catch (const ErrorEstadoDieta& e) {
            fallo = e.what();
        }
    }
    notificar();
    if (fallo) throw ErrorEstadoDieta(*fallo);
}

QCoro::Task<std::shared_ptr<AlimentoCompuesto>> ProviderDietaNuevo::crearConcentradoEnDieta(std::string nombre) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    FechaHora ahora = FechaHora::desdeMicrosegundos(generadorUid_.microsegundosAhora(), true);
    auto entrada = agregarConcentradoADieta(
        *dieta_, alimentos_, nuevoConcentradoDeDieta(nombre, generadorUid_.uidPara(dieta_->uid), *dieta_, ahora));
    co_await _guardarCambiosConcentrado(entrada);
    co_return entrada;
}

QCoro::Task<> ProviderDietaNuevo::moverAlimentoAConcentrado(std::shared_ptr<AlimentoCompuesto> alimento,
                                                            std::shared_ptr<AlimentoCompuesto> concentrado) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    // The feed joins the recipe as stored: values tried out in memory (the nutrient tests)
    // would otherwise reach the concentrate's summary, which is stored and uploaded.
    std::optional<ModeloAlimentoBase> almacenado;
    if (alimento && !alimento->esConcentrado) {
        auto leido = co_await almacen_->obtenerAlimentoPorUid(alimento->alimento.uid);
        almacenado = std::move(leido);
    }
    if (moverAConcentrado(*dieta_, alimentos_, alimento, concentrado, almacenado ? &*almacenado : nullptr))
        co_await _guardarCambiosConcentrado(concentrado);
}

QCoro::Task<> ProviderDietaNuevo::sacarIngredienteDeConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado,
                                                                std::string uidAlimento) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    co_await guardarTrasSacar(concentrado, sacarDeConcentrado(*dieta_, alimentos_, concentrado, uidAlimento));
}

QCoro::Task<> ProviderDietaNuevo::guardarTrasSacar(std::shared_ptr<AlimentoCompuesto> concentrado,
                                                   ResultadoSacarIngrediente resultado) {
    auto vida = weak_from_this().lock();
    switch (resultado) {
        case ResultadoSacarIngrediente::sinCambios:
            break;
        case ResultadoSacarIngrediente::actualizado:
            co_await _guardarCambiosConcentrado(concentrado);
            break;
        case ResultadoSacarIngrediente::disuelto:
            // Only the diet changes: the concentrate's feed keeps its last stored recipe in
            // the user's feeds ("Alimentos"), neither emptied nor marked deleted.
            recalcularSinAvisar();
            co_await _guardarDietaActual();
            notificar();
            break;
    }
}

QCoro::Task<QuitaDeEliminados> ProviderDietaNuevo::quitarIngredienteEliminado(
    std::shared_ptr<AlimentoCompuesto> concentrado, std::string uidAlimento) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    if (!concentrado || !concentrado->esConcentrado) throw ErrorEstadoDieta("Ese ingrediente ya no está en el concentrado.");
    const auto& receta = concentrado->alimento.ingredientesConcentrado;
    const bool enReceta = std::any_of(receta.begin(), receta.end(), [&](const auto& l) { return l.uidAlimento == uidAlimento; });
    const auto motivo = motivoIngrediente(*concentrado, uidAlimento);
    if (!enReceta || !motivo) throw ErrorEstadoDieta("Ese ingrediente ya no está en el concentrado.");
    // A feed only not here is no deleted one: removing it would take it from the recipe on
    // every machine.
    if (*motivo != MotivoFaltante::eliminado)
        throw ErrorEstadoDieta("Ese ingrediente no se eliminó: aún no está en este equipo y el concentrado conserva "
                               "sus valores guardados.");
    exigirNoEliminada();
    // The store shrinks the diet's line with every other diet's: it must hold this diet as
    // it is here first.
    co_await esperarGuardados();
    exigirNoEliminada();
    const std::string uidConcentrado = concentrado->alimento.uid;
    const ModeloAlimentoBase cargado = concentrado->alimento;
    QuitaDeEliminados hecho;
    try {
        hecho = co_await almacen_->quitarEliminadosDeConcentrado(cargado, cargado);
    } catch (const ErrorRegistroEliminado&) {
        throw ErrorEstadoDieta(kConcentradoEliminado);
    }
    if (hecho.quitados.empty()) throw ErrorEstadoDieta("Ese ingrediente ya no está en el concentrado.");

    // The same here: every line of the concentrate keeps the kg that stay (or leaves the
    // diet), and its entries count the recipe as stored.
    RecetaSinEliminados sin;
    sin.fraccion = hecho.fraccion;
    sin.nadaQueda = hecho.nadaQueda;
    encogerLineasDe(*dieta_, uidConcentrado, sin);
    std::erase_if(alimentos_, [&](const auto& e) {
        return std::find(dieta_->ingredientes.begin(), dieta_->ingredientes.end(), e->ingrediente) ==
               dieta_->ingredientes.end();
    });
    for (const auto& e : alimentos_) {
        if (!e->esConcentrado || e->alimento.uid != uidConcentrado) continue;
        const auto quitado = [&](const std::string& uid) {
            return std::find(hecho.quitados.begin(), hecho.quitados.end(), uid) != hecho.quitados.end();
        };
        e->alimento = hecho.concentrado;
        std::erase_if(e->ingredientesConcentrado, [&](const auto& a) { return quitado(a.uid); });
        std::erase_if(e->ingredientesAusentes, [&](const auto& a) { return quitado(a.uidAlimento); });
        actualizarResumenConcentrado(*e);
    }
    normalizarAlimentosCompuestos(alimentos_);
    const auto guardada = std::find_if(hecho.dietas.begin(), hecho.dietas.end(),
                                       [&](const ModeloDieta& d) { return d.uid == dieta_->uid; });
    if (guardada != hecho.dietas.end()) {
        // Stored so already: the version the store holds is this one.
        dieta_->fechaActualizacion = guardada->fechaActualizacion;
        recalcularSinAvisar();
        notificar();
    } else {
        trasEdicion();
    }
    co_return hecho;
}

QCoro::Task<std::vector<std::string>> ProviderDietaNuevo::dietasConConcentrado(
    std::shared_ptr<AlimentoCompuesto> concentrado) {
    auto vida = weak_from_this().lock();
    std::vector<std::string> nombres;
    if (!concentrado) co_return nombres;
    const std::vector<ModeloDieta> dietas = co_await almacen_->dietasConAlimento(concentrado->alimento.uid);
    bool esta = false;
    for (const ModeloDieta& d : dietas) {
        esta = esta || d.uid == dieta_->uid;
        nombres.push_back(d.uid == dieta_->uid ? dieta_->nombre : d.nombre);
    }
    // This diet is among them even before its first store.
    if (!esta) nombres.insert(nombres.begin(), dieta_->nombre);
    co_return nombres;
}

QCoro::Task<> ProviderDietaNuevo::establecerPrecioConcentrado(std::shared_ptr<AlimentoCompuesto> concentrado,
                                                              bool usarManual, std::optional<double> precio) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    if (usarManual && precio) exigirNumero(*precio, reglas::kPrecio);
    concentrado->alimento.usarPrecioManualConcentrado = usarManual;
    if (usarManual) concentrado->alimento.precioManualConcentrado = precio.value_or(0);
    actualizarResumenConcentrado(*concentrado);
    // A price that did not reach the store is reported like any other failed store.
    co_await _guardarCambiosConcentrado(concentrado);
}

QCoro::Task<> ProviderDietaNuevo::guardarConcentradoEnAlimentos(std::shared_ptr<AlimentoCompuesto> concentrado) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    ModeloAlimentoBase& registro = concentrado->alimento;
    if (!concentrado->esConcentrado || !registro.esConcentrado())
        throw ErrorEstadoDieta("El alimento seleccionado no es un concentrado.");
    if (registro.ingredientesConcentrado.empty())
        throw ErrorEstadoDieta("Agrega al menos un ingrediente antes de guardar el concentrado.");
    registro.creacionUsuario = true;
    registro.eliminado = false;
    actualizarResumenConcentrado(*concentrado);
    const std::optional<bool> guardado = co_await guardarConcentrado(registro);
    notificar();  // the summary changed in memory either way
    if (!guardado) throw ErrorEstadoDieta(kConcentradoEliminado);
    if (!*guardado) throw ErrorEstadoDieta("No se pudo guardar el concentrado en alimentos.");
}

QCoro::Task<std::optional<bool>> ProviderDietaNuevo::guardarConcentrado(ModeloAlimentoBase& concentrado) {
    auto vida = weak_from_this().lock();
    try {
        const bool guardado = co_await almacen_->guardarAlimentoBase(concentrado);
        co_return guardado;
    } catch (const ErrorRegistroEliminado&) {
        co_return std::nullopt;
    }
}

}  // namespace ralvenix
