// The open diet following the versions another machine of the account stores under it.

#include <map>
#include <utility>

#include "servicios/dietaNueva/ProviderDietaNuevo.h"

namespace ralvenix {

namespace {

// A line's identity across versions: its feed and its occurrence among the lines of that feed.
using IdentidadLinea = std::pair<std::string, int>;

std::map<const IngredienteDieta*, IdentidadLinea> identidades(const ModeloDieta& dieta) {
    std::map<const IngredienteDieta*, IdentidadLinea> r;
    std::map<std::string, int> vistas;
    for (const auto& linea : dieta.ingredientes) r[linea.get()] = {linea->uidAlimento, vistas[linea->uidAlimento]++};
    return r;
}

// What lives only on the entries (the inclusion restrictions) goes to the entry of the same
// line in the other version; a line that is gone takes its restriction with it.
void conservarRestricciones(const ModeloDieta& antes, const ListaAlimentosCompuestos& entradasAntes,
                            const ModeloDieta& despues, ListaAlimentosCompuestos& entradasDespues) {
    const auto lineasAntes = identidades(antes);
    std::map<IdentidadLinea, const RestriccionIngrediente*> restricciones;
    for (const auto& entrada : entradasAntes) {
        const auto it = lineasAntes.find(entrada->ingrediente.get());
        if (it != lineasAntes.end() && entrada->restriccionIngrediente)
            restricciones[it->second] = &*entrada->restriccionIngrediente;
    }
    const auto lineasDespues = identidades(despues);
    for (const auto& entrada : entradasDespues) {
        const auto it = lineasDespues.find(entrada->ingrediente.get());
        if (it == lineasDespues.end()) continue;
        const auto r = restricciones.find(it->second);
        if (r != restricciones.end()) entrada->restriccionIngrediente = *r->second;
    }
}

}  // namespace

ProviderDietaNuevo::GuardiaEdicion::GuardiaEdicion(std::shared_ptr<Estado> estado) : estado_(std::move(estado)) {
    ++estado_->abiertas;
    ++estado_->ediciones;
}

ProviderDietaNuevo::GuardiaEdicion::~GuardiaEdicion() {
    if (!estado_ || --estado_->abiertas > 0) return;
    // Copies: a follower may replace itself, and the state may go meanwhile.
    const auto estado = estado_;
    if (std::exchange(estado->alimentosEnEspera, false) && estado->revisarAlimentos) {
        auto revisar = estado->revisarAlimentos;
        revisar();
    }
    if (!std::exchange(estado->versionEnEspera, false) || !estado->seguir) return;
    auto seguir = estado->seguir;
    seguir();
}

ProviderDietaNuevo::GuardiaEdicion ProviderDietaNuevo::guardiaEdicion() { return GuardiaEdicion(guardias_); }

bool ProviderDietaNuevo::edicionEnCurso() const { return guardias_->abiertas > 0; }

void ProviderDietaNuevo::seguirVersiones(std::function<void()> seguir) { guardias_->seguir = std::move(seguir); }

void ProviderDietaNuevo::contarEdicion() { ++guardias_->ediciones; }

bool ProviderDietaNuevo::cambiosSinGuardar() const { return !guardados_.vacia() || ultimoGuardadoFallido_; }

bool ProviderDietaNuevo::puedeTomarVersion() {
    if (edicionEnCurso()) {
        guardias_->versionEnEspera = true;
        return false;
    }
    return !cambiosSinGuardar();
}

QCoro::Task<bool> ProviderDietaNuevo::tomarVersionGuardada(ModeloDieta guardada,
                                                           std::optional<ModeloRequerimiento> requerimiento) {
    auto vida = weak_from_this().lock();
    // This machine's own store comes back stamped as the diet held here: nothing new.
    if (!puedeTomarVersion() || guardada.fechaActualizacion.mismoInstante(dieta_->fechaActualizacion)) co_return false;
    const std::uint64_t edicionesAntes = guardias_->ediciones;
    // Loaded apart: the lines shown stay the state's until the version replaces them at once.
    EntradasCargadas cargadas = co_await cargarEntradas(guardada.ingredientes);
    if (!puedeTomarVersion()) co_return false;
    if (guardias_->ediciones != edicionesAntes) {
        // An edit began and ended while the version was loading: what the store holds now
        // (that edit, merged with the version) is read again instead.
        auto seguir = guardias_->seguir;
        if (seguir) seguir();
        co_return false;
    }
    if (guardada.fechaActualizacion.mismoInstante(dieta_->fechaActualizacion)) co_return false;
    conservarRestricciones(*dieta_, alimentos_, guardada, cargadas.entradas);
    // In place: whoever holds the diet object sees the version taken.
    *dieta_ = std::move(guardada);
    if (requerimiento) {
        *requerimiento_ = std::move(*requerimiento);
        requerimientoOriginalCopia_ = requerimiento_->copia();
    }
    mostrarEntradas(std::move(cargadas));
    co_return true;
}

}  // namespace ralvenix
