#include "nucleoNube/embebido/EscuchasEmbebidas.h"

#include <QMetaObject>

#include <unordered_map>

#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"

namespace ralvenix::plugins::embebido {
namespace {

ErrorNube denegado() { return ErrorNube(codigoNube::kPermisoDenegado, "sin permiso para escuchar esos documentos"); }

// What changed between two results, in the order of the new one, removals first.
std::vector<CambioDocumento> diferencias(const std::vector<InstantaneaDocumento>& antes,
                                         const std::vector<InstantaneaDocumento>& ahora) {
    std::unordered_map<std::string, int> indiceAntes, indiceAhora;
    for (int i = 0; i < static_cast<int>(antes.size()); ++i) indiceAntes[antes[i].ruta] = i;
    for (int i = 0; i < static_cast<int>(ahora.size()); ++i) indiceAhora[ahora[i].ruta] = i;
    std::vector<CambioDocumento> cambios;
    for (int i = 0; i < static_cast<int>(antes.size()); ++i)
        if (!indiceAhora.contains(antes[i].ruta)) cambios.push_back({TipoCambio::eliminado, antes[i], i, -1});
    for (int i = 0; i < static_cast<int>(ahora.size()); ++i) {
        auto it = indiceAntes.find(ahora[i].ruta);
        if (it == indiceAntes.end())
            cambios.push_back({TipoCambio::agregado, ahora[i], -1, i});
        else if (antes[it->second].version != ahora[i].version)
            cambios.push_back({TipoCambio::modificado, ahora[i], it->second, i});
    }
    return cambios;
}

}  // namespace

EscuchasEmbebidas::EscuchasEmbebidas(AlmacenDocumentos& almacen, ReglasAcceso& reglas, QObject* contexto)
    : almacen_(almacen), reglas_(reglas), contexto_(contexto) {}

void EscuchasEmbebidas::agregar(std::uint64_t id, std::shared_ptr<Escucha> escucha) {
    if (ultimaSecuencia_ < 0) ultimaSecuencia_ = almacen_.ultimaSecuencia();
    if (!escucha->activa->load()) return;
    auto& e = *escuchas_.emplace(id, std::move(escucha)).first->second;
    evaluar(id, e, nullptr);
}

void EscuchasEmbebidas::quitar(std::uint64_t id) { escuchas_.erase(id); }

void EscuchasEmbebidas::procesarCambios() {
    if (escuchas_.empty()) {
        ultimaSecuencia_ = -1;  // nothing to bring up to date; start afresh with the next listener
        return;
    }
    const bool perdidos = almacen_.primeraSecuenciaConservada() > ultimaSecuencia_ + 1;
    const auto cambios = almacen_.cambiosDesde(ultimaSecuencia_);
    if (cambios.empty()) return;
    ultimaSecuencia_ = cambios.back().secuencia;
    std::set<std::string> rutas, colecciones;
    for (const auto& c : cambios) {
        rutas.insert(c.ruta);
        colecciones.insert(rutaNube::padre(c.ruta));
    }
    // Evaluation may end a listener (a refusal), so walk over a copy of the ids.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : escuchas_) ids.push_back(id);
    for (auto id : ids) {
        auto it = escuchas_.find(id);
        if (it == escuchas_.end()) continue;
        Escucha& e = *it->second;
        if (!e.activa->load()) {
            escuchas_.erase(it);
            continue;
        }
        const bool concierne = e.documento ? rutas.contains(*e.documento) : colecciones.contains(e.consulta.coleccion);
        if (perdidos || concierne) evaluar(id, e, perdidos ? nullptr : &rutas);
    }
}

void EscuchasEmbebidas::evaluar(std::uint64_t id, Escucha& e, const std::set<std::string>* cambiadas) {
    try {
        if (e.documento)
            evaluarDocumento(e);
        else
            evaluarConsulta(e, cambiadas);
    } catch (const ErrorNube& error) {
        fallar(id, e, error);
    } catch (const std::exception& error) {
        fallar(id, e, ErrorNube(codigoNube::kInterno, error.what()));
    }
}

void EscuchasEmbebidas::evaluarDocumento(Escucha& e) {
    InstantaneaDocumento d = almacen_.leer(*e.documento);
    const DecisionLectura decision = reglas_.lectura(e.uid, d, false);
    if (decision == DecisionLectura::denegada) throw denegado();
    if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
    if (e.entregada && d.version == e.ultimoDocumento.version && d.existe == e.ultimoDocumento.existe) return;
    e.entregada = true;
    e.ultimoDocumento = d;
    QMetaObject::invokeMethod(
        contexto_, [activa = e.activa, cb = e.alDocumento, d = std::move(d)] { if (activa->load() && cb) cb(d); },
        Qt::QueuedConnection);
}

void EscuchasEmbebidas::evaluarConsulta(Escucha& e, const std::set<std::string>* cambiadas) {
    const Consulta& c = e.consulta;
    if (!reglas_.consultaAdmisible(e.uid, c)) throw denegado();
    std::vector<InstantaneaDocumento> nuevos;
    const bool incremental = e.entregada && cambiadas && !c.limite && !c.inicio && !c.fin;
    if (incremental) {
        // Only the changed documents are read again; the rest keep their place.
        nuevos = e.ultimos;
        for (const auto& ruta : *cambiadas) {
            if (rutaNube::padre(ruta) != c.coleccion) continue;
            std::erase_if(nuevos, [&](const InstantaneaDocumento& d) { return d.ruta == ruta; });
            InstantaneaDocumento d = almacen_.leer(ruta);
            if (cumpleConsulta(d, c)) nuevos.push_back(std::move(d));
        }
    } else {
        for (auto& d : almacen_.deColeccion(c.coleccion))
            if (cumpleConsulta(d, c)) nuevos.push_back(std::move(d));
    }
    ordenarYRecortar(nuevos, c);
    for (auto& d : nuevos) {
        const DecisionLectura decision = reglas_.lectura(e.uid, d, true);
        if (decision == DecisionLectura::denegada) throw denegado();
        if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
    }
    auto cambios = diferencias(e.ultimos, nuevos);
    if (e.entregada && cambios.empty()) return;
    e.entregada = true;
    e.ultimos = nuevos;
    InstantaneaConsulta instantanea{std::move(nuevos), std::move(cambios)};
    QMetaObject::invokeMethod(
        contexto_,
        [activa = e.activa, cb = e.alConsulta, instantanea = std::move(instantanea)] {
            if (activa->load() && cb) cb(instantanea);
        },
        Qt::QueuedConnection);
}

void EscuchasEmbebidas::fallar(std::uint64_t id, Escucha& e, const ErrorNube& error) {
    QMetaObject::invokeMethod(
        contexto_,
        [activa = e.activa, cb = e.alFallar, error] {
            if (activa->exchange(false) && cb) cb(error);
        },
        Qt::QueuedConnection);
    escuchas_.erase(id);
}

}  // namespace ralvenix::plugins::embebido
