// Loading a diet, editing its lines and storing it.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "calculoDieta/CalculoDieta.h"
#include "calculoDieta/EdicionConcentrados.h"
#include "calculoDieta/EdicionLineasDieta.h"
#include "base/ErrorRegistroEliminado.h"
#include "servicios/dietaNueva/ProviderDietaNuevo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

namespace {

// Whether the store holds, live, another version of the loaded feed `cargado` than the one
// loaded: every store of a feed stamps its date (here, or on the machine that changed it).
bool versionDistinta(const ModeloAlimentoBase& cargado, const std::vector<ModeloAlimentoBase>& guardados) {
    const auto guardado = std::find_if(guardados.begin(), guardados.end(),
                                       [&](const auto& a) { return a.uid == cargado.uid && !a.eliminado; });
    return guardado != guardados.end() && !guardado->fechaActualizacion.mismoInstante(cargado.fechaActualizacion);
}

}  // namespace

QCoro::Task<> ProviderDietaNuevo::cargarValoresIniciales() {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    EntradasCargadas cargadas = co_await cargarEntradas(dieta_->ingredientes);
    mostrarEntradas(std::move(cargadas));
}

QCoro::Task<ProviderDietaNuevo::EntradasCargadas> ProviderDietaNuevo::cargarEntradas(
    std::vector<std::shared_ptr<IngredienteDieta>> lineas) {
    auto vida = weak_from_this().lock();
    const std::vector<ModeloAlimentoBase> encontrados = co_await almacen_->obtenerAllAlimentosDeDieta(lineas);

    // Every line gets its own entry, also when two lines hold one feed. A line whose feed
    // is not here stays in the diet and out of the calculation: deleted when the store holds
    // the feed marked deleted (here, or a deletion heard from another machine), otherwise
    // waiting for it (it has not arrived from another machine yet).
    std::unordered_map<std::string, const ModeloAlimentoBase*> porUid;
    std::set<std::string> eliminados;
    EntradasCargadas cargadas;
    for (const auto& a : encontrados) {
        if (a.eliminado) {
            eliminados.insert(a.uid);
            if (auto nombre = nombreConocido(&a)) cargadas.nombres.try_emplace(a.uid, *nombre);
        } else {
            porUid.try_emplace(a.uid, &a);
        }
    }
    std::vector<std::pair<std::shared_ptr<IngredienteDieta>, const ModeloAlimentoBase*>> pares;
    for (const auto& linea : lineas) {
        auto it = porUid.find(linea->uidAlimento);
        if (it != porUid.end()) {
            pares.emplace_back(linea, it->second);
        } else if (eliminados.contains(linea->uidAlimento)) {
            cargadas.faltantes.push_back(linea);
        } else if (auto retirado = almacen_->retiradoDelCatalogoCompartido(linea->uidAlimento)) {
            // Withdrawn from the shared catalogue with no mark here: it will not come either.
            cargadas.faltantes.push_back(linea);
            if (!retirado->empty()) cargadas.nombres.try_emplace(linea->uidAlimento, *retirado);
        } else {
            cargadas.enEspera.push_back(linea);
        }
    }
    for (const auto& [linea, alimento] : pares) {
        auto receta = co_await _cargarIngredientesConcentrado(*alimento);
        auto entrada = std::make_shared<AlimentoCompuesto>();
        entrada->esConcentrado = alimento->esConcentrado();
        entrada->alimento = *alimento;
        entrada->ingrediente = linea;
        entrada->ingredientesConcentrado = std::move(receta.encontrados);
        entrada->ingredientesAusentes = std::move(receta.ausentes);
        // A concentrate counts from its recipe and its ingredients as they are now, as
        // "Optimizar" sends it, never with the values stored with its last save (an
        // ingredient edited since, or deleted, would count as it was). One whose feed is
        // only not here keeps the values stored with it (the summary leaves them).
        if (entrada->esConcentrado) actualizarResumenConcentrado(*entrada);
        cargadas.entradas.push_back(std::move(entrada));
    }
    co_return cargadas;
}

void ProviderDietaNuevo::mostrarEntradas(EntradasCargadas cargadas) {
    nombresFaltantes_ = std::move(cargadas.nombres);
    faltantes_ = std::move(cargadas.faltantes);
    enEspera_ = std::move(cargadas.enEspera);
    enCatalogo_ = enCatalogoDe(enEspera_);
    alimentos_ = std::move(cargadas.entradas);
    normalizarAlimentosCompuestos(alimentos_);
    calcularDieta();
    preguntarPorLosQueNoEstan();
}

bool ProviderDietaNuevo::aplazarRevision() {
    if (!edicionEnCurso()) return false;
    guardias_->alimentosEnEspera = true;
    return true;
}

QCoro::Task<> ProviderDietaNuevo::revisarAlimentos() {
    auto vida = weak_from_this().lock();
    if (!guardias_->revisarAlimentos)
        guardias_->revisarAlimentos = [debil = weak_from_this()] {
            if (auto yo = debil.lock()) iniciarSinEsperar(yo->revisarAlimentos());
        };
    if (eliminada_ || aplazarRevision()) co_return;
    const std::uint64_t edicionesAntes = guardias_->ediciones;
    const std::vector<std::shared_ptr<IngredienteDieta>> lineas = dieta_->ingredientes;
    const auto entradaDe = [&](const std::shared_ptr<IngredienteDieta>& linea) -> std::shared_ptr<AlimentoCompuesto> {
        for (const auto& e : alimentos_)
            if (e->ingrediente == linea) return e;
        return nullptr;
    };
    // The lines' feeds and the feeds of their concentrates' recipes.
    std::vector<std::shared_ptr<IngredienteDieta>> buscadas = lineas;
    for (const auto& entrada : alimentos_)
        for (const auto& l : entrada->alimento.ingredientesConcentrado)
            buscadas.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{l.uidAlimento, 0, 0, 0}));
    const std::vector<ModeloAlimentoBase> encontrados = co_await almacen_->obtenerAllAlimentosDeDieta(buscadas);
    if (eliminada_ || aplazarRevision()) co_return;
    // The lines without an entry are loaded as at the opening, and so are those whose feed
    // has another version stored (a concentrate whose recipe another machine changed counts
    // with the new recipe and values); the others are only looked at.
    std::vector<std::shared_ptr<IngredienteDieta>> sinEntrada;
    std::set<std::shared_ptr<IngredienteDieta>> otraVersion;
    for (const auto& linea : lineas) {
        const auto e = entradaDe(linea);
        if (!e) {
            sinEntrada.push_back(linea);
        } else if (versionDistinta(e->alimento, encontrados)) {
            sinEntrada.push_back(linea);
            otraVersion.insert(linea);
        }
    }
    EntradasCargadas nuevas = co_await cargarEntradas(sinEntrada);
    // An edit under way, or one (or another version) that came and went meanwhile, changed
    // what was read against: looked at again once it has ended.
    if (eliminada_ || aplazarRevision()) co_return;
    if (guardias_->ediciones != edicionesAntes || dieta_->ingredientes != lineas) {
        iniciarSinEsperar(revisarAlimentos());
        co_return;
    }
    std::set<std::string> presentes, marcados;
    for (const auto& a : encontrados) (a.eliminado ? marcados : presentes).insert(a.uid);
    EntradasCargadas revisadas;
    revisadas.faltantes = std::move(nuevas.faltantes);
    revisadas.enEspera = std::move(nuevas.enEspera);
    revisadas.nombres = nombresFaltantes_;
    revisadas.nombres.merge(nuevas.nombres);
    for (const auto& a : encontrados)
        if (auto nombre = a.eliminado ? nombreConocido(&a) : std::nullopt) revisadas.nombres[a.uid] = *nombre;
    bool cambio = !nuevas.entradas.empty();
    const auto nuevaDe = [&](const std::shared_ptr<IngredienteDieta>& linea) -> std::shared_ptr<AlimentoCompuesto> {
        for (const auto& e : nuevas.entradas)
            if (e->ingrediente == linea) return e;
        return nullptr;
    };
    for (const auto& linea : lineas) {
        auto e = entradaDe(linea);
        if (e && otraVersion.contains(linea)) {
            // Reloaded: the entry takes its feed's new version in place (the screens hold it),
            // keeping what lives only here. Gone meanwhile: the load placed its line.
            cambio = true;
            if (auto nueva = nuevaDe(linea)) {
                nueva->restriccionIngrediente = e->restriccionIngrediente;
                *e = std::move(*nueva);
                revisadas.entradas.push_back(std::move(e));
            }
            continue;
        }
        if (e) {
            if (presentes.contains(linea->uidAlimento)) {
                // A recipe feed deleted stays in its recipe, out of the concentrate's summary;
                // one that arrived joins it.
                if (e->esConcentrado && revisarReceta(*e, encontrados)) cambio = true;
                revisadas.entradas.push_back(std::move(e));
                continue;
            }
            // Gone since it was loaded: deleted, unless no mark of it is here.
            cambio = true;
            (marcados.contains(linea->uidAlimento) ? revisadas.faltantes : revisadas.enEspera).push_back(linea);
            continue;
        }
        if (auto nueva = nuevaDe(linea)) revisadas.entradas.push_back(std::move(nueva));
    }
    if (!cambio && revisadas.faltantes == faltantes_ && revisadas.enEspera == enEspera_ &&
        enCatalogoDe(revisadas.enEspera) == enCatalogo_) {
        // A query of the shared catalogue that failed is asked again.
        preguntarPorLosQueNoEstan();
        co_return;
    }
    // In line order, as a load gives them.
    const auto enOrden = [&](std::vector<std::shared_ptr<IngredienteDieta>>& v) {
        std::vector<std::shared_ptr<IngredienteDieta>> ordenadas;
        for (const auto& linea : lineas)
            if (std::find(v.begin(), v.end(), linea) != v.end()) ordenadas.push_back(linea);
        v = std::move(ordenadas);
    };
    enOrden(revisadas.faltantes);
    enOrden(revisadas.enEspera);
    mostrarEntradas(std::move(revisadas));
}

void ProviderDietaNuevo::cargarEntradasUnidas(ListaAlimentosCompuestos entradas) {
    alimentos_ = std::move(entradas);
    calcularDieta();
}

QCoro::Task<ProviderDietaNuevo::RecetaCargada> ProviderDietaNuevo::_cargarIngredientesConcentrado(
    ModeloAlimentoBase alimento) {
    auto vida = weak_from_this().lock();
    RecetaCargada receta;
    if (!alimento.esConcentrado()) co_return receta;
    // Tasks start at once: every lookup is under way before the first is waited for.
    std::vector<QCoro::Task<std::optional<ModeloAlimentoBase>>> busquedas;
    for (const auto& linea : alimento.ingredientesConcentrado)
        busquedas.push_back(almacen_->obtenerAlimentoPorUid(linea.uidAlimento));
    for (std::size_t i = 0; i < busquedas.size(); ++i) {
        auto encontrado = co_await std::move(busquedas[i]);
        const std::string& uid = alimento.ingredientesConcentrado[i].uidAlimento;
        const ModeloAlimentoBase* guardado = encontrado ? &*encontrado : nullptr;
        if (auto motivo = motivoFaltante(conocimientoDe(uid, guardado)))
            receta.ausentes.push_back({uid, *motivo, nombreConocido(guardado).value_or("")});
        else
            receta.encontrados.push_back(std::move(*encontrado));
    }
    co_return receta;
}

bool ProviderDietaNuevo::revisarReceta(AlimentoCompuesto& concentrado, const std::vector<ModeloAlimentoBase>& guardados) const {
    std::vector<ModeloAlimentoBase> cargados;
    std::vector<IngredienteAusente> ausentes;
    for (const auto& linea : concentrado.alimento.ingredientesConcentrado) {
        const auto guardado = std::find_if(guardados.begin(), guardados.end(),
                                           [&](const auto& a) { return a.uid == linea.uidAlimento; });
        const ModeloAlimentoBase* registro = guardado != guardados.end() ? &*guardado : nullptr;
        if (auto motivo = motivoFaltante(conocimientoDe(linea.uidAlimento, registro))) {
            ausentes.push_back({linea.uidAlimento, *motivo, nombreConocido(registro).value_or("")});
            continue;
        }
        // A feed already loaded stays as it was loaded unless another version of it is
        // stored (edited here or on another machine): the concentrate counts the new one.
        const auto tenido = std::find_if(concentrado.ingredientesConcentrado.begin(),
                                         concentrado.ingredientesConcentrado.end(),
                                         [&](const auto& a) { return a.uid == linea.uidAlimento; });
        const bool otraVersion = tenido != concentrado.ingredientesConcentrado.end() &&
                                 !tenido->fechaActualizacion.mismoInstante(registro->fechaActualizacion);
        cargados.push_back(tenido != concentrado.ingredientesConcentrado.end() && !otraVersion ? *tenido : *registro);
    }
    const auto mismos = [](const std::vector<ModeloAlimentoBase>& a, const std::vector<ModeloAlimentoBase>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.uid == y.uid && x.fechaActualizacion.mismoInstante(y.fechaActualizacion);
        });
    };
    if (mismos(concentrado.ingredientesConcentrado, cargados) && ausentes == concentrado.ingredientesAusentes)
        return false;
    concentrado.ingredientesConcentrado = std::move(cargados);
    concentrado.ingredientesAusentes = std::move(ausentes);
    // A feed still not here leaves the values as they are (the summary rewrites nothing).
    actualizarResumenConcentrado(concentrado);
    return true;
}

ConocimientoAlimento ProviderDietaNuevo::conocimientoDe(const std::string& uid, const ModeloAlimentoBase* guardado) const {
    if (guardado) return {guardado};
    return {nullptr, almacen_->enCatalogoCompartido(uid), almacen_->retiradoDelCatalogoCompartido(uid).has_value()};
}

std::optional<MotivoFaltante> ProviderDietaNuevo::motivoLinea(const std::shared_ptr<IngredienteDieta>& linea) const {
    if (std::find(faltantes_.begin(), faltantes_.end(), linea) != faltantes_.end()) return MotivoFaltante::eliminado;
    if (std::find(enEspera_.begin(), enEspera_.end(), linea) != enEspera_.end())
        return motivoFaltante({nullptr, enCatalogo_.contains(linea->uidAlimento)});
    return std::nullopt;
}

std::set<std::string> ProviderDietaNuevo::enCatalogoDe(const std::vector<std::shared_ptr<IngredienteDieta>>& enEspera) const {
    std::set<std::string> enCatalogo;
    for (const auto& linea : enEspera)
        if (almacen_->enCatalogoCompartido(linea->uidAlimento)) enCatalogo.insert(linea->uidAlimento);
    return enCatalogo;
}

void ProviderDietaNuevo::preguntarPorLosQueNoEstan() {
    std::vector<std::string> uids;
    for (const auto& linea : enEspera_) uids.push_back(linea->uidAlimento);
    for (const auto& e : alimentos_)
        for (const auto& a : e->ingredientesAusentes)
            if (a.motivo != MotivoFaltante::eliminado) uids.push_back(a.uidAlimento);
    if (!uids.empty()) almacen_->preguntarCatalogoCompartido(uids);
}

std::string ProviderDietaNuevo::nombreLinea(const std::shared_ptr<IngredienteDieta>& linea) const {
    if (!linea) return {};
    for (const auto& e : alimentos_)
        if (e->ingrediente == linea) return e->alimento.nombre;
    const auto nombre = nombresFaltantes_.find(linea->uidAlimento);
    return nombre != nombresFaltantes_.end() ? nombre->second : std::string();
}

QCoro::Task<std::shared_ptr<AlimentoCompuesto>> ProviderDietaNuevo::agregarAlimento(ModeloAlimentoBase alimento) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    // The recipe first: a lookup that fails then leaves no line in the diet without its entry.
    auto receta = co_await _cargarIngredientesConcentrado(alimento);
    auto linea = nuevaLineaDe(alimento);
    agregarLineaADieta(*dieta_, linea);
    auto entrada = std::make_shared<AlimentoCompuesto>();
    entrada->esConcentrado = alimento.esConcentrado();
    entrada->alimento = std::move(alimento);
    entrada->ingrediente = linea;
    entrada->ingredientesConcentrado = std::move(receta.encontrados);
    entrada->ingredientesAusentes = std::move(receta.ausentes);
    if (entrada->esConcentrado) actualizarResumenConcentrado(*entrada);
    alimentos_.push_back(entrada);
    normalizarAlimentosCompuestos(alimentos_);
    co_await trasEdicionGuardada();
    co_return entrada;
}

QCoro::Task<> ProviderDietaNuevo::eliminarAlimento(std::shared_ptr<AlimentoCompuesto> entrada) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    quitarEntradaYLinea(*dieta_, alimentos_, entrada);
    co_await trasEdicionGuardada();
}

QCoro::Task<> ProviderDietaNuevo::quitarLineaFaltante(std::shared_ptr<IngredienteDieta> linea) {
    auto vida = weak_from_this().lock();
    auto guardia = guardiaEdicion();
    const auto faltante = std::find(faltantes_.begin(), faltantes_.end(), linea);
    const auto enEspera = std::find(enEspera_.begin(), enEspera_.end(), linea);
    if (!linea || (faltante == faltantes_.end() && enEspera == enEspera_.end()))
        throw ErrorEstadoDieta("Esa línea ya no está en la dieta.");
    if (faltante != faltantes_.end())
        faltantes_.erase(faltante);
    else
        enEspera_.erase(enEspera);
    auto& lineas = dieta_->ingredientes;
    lineas.erase(std::remove(lineas.begin(), lineas.end(), linea), lineas.end());
    co_await trasEdicionGuardada();
}

void ProviderDietaNuevo::aplicarKg(const std::vector<double>& kg) {
    for (std::size_t i = 0; i < alimentos_.size(); ++i) alimentos_[i]->ingrediente->kgBH = kg[i];
}

void ProviderDietaNuevo::ajustarBH(double total) {
    auto kg = kgReescalados(alimentos_, kgBHTotales, total);
    if (!kg) return;
    aplicarKg(*kg);
    calcularDieta();
    // One store per line, all after the recalculation, so each writes the final diet. They
    // all write the same diet, so they are not queued; the editor rescales with
    // escalarDieta(), which queues one.
    contarEdicion();
    for (std::size_t i = 0; i < kg->size(); ++i) iniciarSinEsperar(guardarSinTurno());
}

void ProviderDietaNuevo::ajustarBS(double total) {
    if (!(kgBHTotales > 0)) return;
    // Without dry matter no as-fed total gives the asked dry-matter total.
    if (!(kgMSTotales > 0) || !std::isfinite(kgMSTotales))
        throw ErrorEstadoDieta("No se puede ajustar en base seca: la dieta no tiene materia seca.");
    ajustarBH(total);
    // Uniform scaling keeps the dry-matter fraction, so this lands on the dry-matter total.
    ajustarBH(total / (kgMSTotales / kgBHTotales));
}

QCoro::Task<std::optional<std::string>> ProviderDietaNuevo::almacenarDieta() {
    auto vida = weak_from_this().lock();
    contarEdicion();
    std::optional<std::string> error;
    // The job lives in the queue's frame until it has ended, and so does `error`.
    co_await guardados_.ejecutar([this, &error]() -> QCoro::Task<> { error = co_await almacenarAhora(); });
    co_return error;
}

QCoro::Task<> ProviderDietaNuevo::guardarSinTurno() {
    auto vida = weak_from_this().lock();
    if (auto error = co_await almacenarAhora()) avisarFalloGuardado(std::move(*error));
}

void ProviderDietaNuevo::marcarEliminada() {
    if (eliminada_) return;
    eliminada_ = true;
    if (auto aviso = alEliminarse_) aviso();
}

void ProviderDietaNuevo::exigirNoEliminada() const {
    if (eliminada_) throw ErrorRegistroEliminado();
}

void ProviderDietaNuevo::avisarFalloGuardado(std::string error) {
    if (!eliminada_) mostrarMensaje(std::move(error));
}

QCoro::Task<std::optional<std::string>> ProviderDietaNuevo::almacenarAhora() {
    auto vida = weak_from_this().lock();
    if (eliminada_) co_return "La dieta se eliminó.";
    if (auto nombre = lineaConCantidadInvalida(*dieta_, alimentos_)) {
        ultimoGuardadoFallido_ = true;
        co_return "No se guardó la dieta: la cantidad de " + *nombre + " debe ser un número mayor o igual a cero.";
    }
    std::optional<std::string> error;
    try {
        if (!enPruebas()) {
            error = co_await almacen_->guardarModeloDieta(*dieta_);
        } else {
            ModeloDieta sinPruebas = dietaSinPruebas();
            error = co_await almacen_->guardarModeloDieta(sinPruebas);
            // The store gives a first-stored diet its id, and the stored diet its date.
            dieta_->id = sinPruebas.id;
            dieta_->fechaActualizacion = sinPruebas.fechaActualizacion;
        }
    } catch (const ErrorRegistroEliminado&) {
        marcarEliminada();
        error = "La dieta se eliminó.";
    }
    ultimoGuardadoFallido_ = error.has_value();
    co_return error;
}

void ProviderDietaNuevo::iniciarPruebas() {
    if (enPruebas()) return;
    guardiaPruebas_.emplace(guardiaEdicion());
    normalizarAlimentosCompuestos(alimentos_);
    calcularDieta();
    alimentosSinPruebas_.emplace();
    for (const auto& entrada : alimentos_) alimentosSinPruebas_->emplace_back(entrada, entrada->alimento);
}

void ProviderDietaNuevo::terminarPruebas() {
    if (!enPruebas()) return;
    for (auto& [entrada, alimento] : *alimentosSinPruebas_) entrada->alimento = std::move(alimento);
    alimentosSinPruebas_.reset();
    calcularDieta();
    // Last: a version that waited for the tests may be taken from here on.
    guardiaPruebas_.reset();
}

ModeloDieta ProviderDietaNuevo::dietaSinPruebas() const {
    // The calculation writes each line's dry matter: it runs on a copy of the lines, with
    // entries that hold the kept feeds.
    ModeloDieta copia = dieta_->copia();
    ListaAlimentosCompuestos entradas;
    for (const auto& entrada : alimentos_) {
        const auto linea = std::find(dieta_->ingredientes.begin(), dieta_->ingredientes.end(), entrada->ingrediente);
        if (linea == dieta_->ingredientes.end()) continue;
        auto sinPrueba = std::make_shared<AlimentoCompuesto>(*entrada);
        sinPrueba->ingrediente = copia.ingredientes[static_cast<std::size_t>(linea - dieta_->ingredientes.begin())];
        for (const auto& [guardada, alimento] : *alimentosSinPruebas_)
            if (guardada == entrada) sinPrueba->alimento = alimento;
        entradas.push_back(std::move(sinPrueba));
    }
    ResultadosDieta descartados;
    ::ralvenix::calcularDieta(entradas, copia, descartados);
    return copia;
}

QCoro::Task<> ProviderDietaNuevo::guardarDieta() {
    auto vida = weak_from_this().lock();
    if (auto error = co_await almacenarDieta()) avisarFalloGuardado(std::move(*error));
}

QCoro::Task<> ProviderDietaNuevo::_guardarDietaActual() {
    auto vida = weak_from_this().lock();
    auto error = co_await almacenarDieta();
    exigirNoEliminada();
    if (error) throw ErrorEstadoDieta(*error);
}

}  // namespace ralvenix
