#include "nucleoNube/embebido/EscuchasEmbebidas.h"

#include <QMetaObject>

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "base/Consola.h"
#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"
#include "nucleoNube/embebido/ConexionEmbebida.h"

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

EscuchasEmbebidas::EscuchasEmbebidas(const std::string& archivo, std::int64_t origen,
                                     std::function<std::int64_t()> relojMicros, QObject* contexto)
    : db_(abrirConexionEmbebida(archivo)), almacen_(db_, false), reglas_(almacen_, std::move(relojMicros)), contexto_(contexto), origen_(origen) {}

EscuchasEmbebidas::~EscuchasEmbebidas() = default;

void EscuchasEmbebidas::agregar(std::uint64_t id, std::shared_ptr<Escucha> escucha) {
    ++cuantas_;
    hilo_.enviar([this, id, escucha = std::move(escucha)]() mutable {
        if (!escucha->activa->load()) {
            --cuantas_;
            return;
        }
        try {
            db_.lectura([&] {
                const std::int64_t ultima = almacen_.ultimaSecuencia();
                if (escuchas_.empty()) ultimaAjena_ = ultima;
                escucha->vista = ultima;
                escuchas_.emplace(id, escucha);
                evaluar(id, *escucha, nullptr);
            });
        } catch (const std::exception& error) {
            const bool agregada = escuchas_.contains(id);
            fallar(id, *escucha, ErrorNube(codigoNube::kNoDisponible, error.what()));
            if (!agregada) --cuantas_;
        }
    });
}

void EscuchasEmbebidas::quitar(std::uint64_t id) {
    hilo_.enviar([this, id] {
        if (escuchas_.erase(id)) --cuantas_;
    });
}

void EscuchasEmbebidas::avisar(std::vector<DocumentoConfirmado> cambios) {
    if (cambios.empty() || vacia()) return;
    hilo_.enviar([this, cambios = std::move(cambios)] { procesarConfirmacion(cambios); });
}

void EscuchasEmbebidas::sondear() {
    hilo_.enviar([this] {
        if (escuchas_.empty()) return;
        auto s = db_.preparar("PRAGMA data_version");
        s.paso();
        const std::int64_t version = s.entero(0);
        if (version == versionDatos_) return;
        versionDatos_ = version;
        procesarCambiosAjenos();
    });
}

void EscuchasEmbebidas::terminarDe(const std::string& uid) {
    hilo_.enviar([this, uid] {
        const ErrorNube error(codigoNube::kNoAutenticado, "la cuenta ya no existe");
        std::vector<std::uint64_t> ids;
        for (const auto& [id, e] : escuchas_)
            if (e->uid == uid) ids.push_back(id);
        for (auto id : ids) fallar(id, *escuchas_.at(id), error);
    });
}

void EscuchasEmbebidas::procesarConfirmacion(const std::vector<DocumentoConfirmado>& cambios) {
    if (escuchas_.empty()) return;
    Cambiadas porRuta;
    std::int64_t hasta = 0;
    for (const auto& c : cambios) {
        porRuta[c.documento.ruta] = c.documento;  // the last change of a path in the commit holds
        hasta = std::max(hasta, c.secuencia);
    }
    // The rules and the limited queries read the file: one read transaction for all.
    try {
        db_.lectura([&] { evaluarTodas(&porRuta, hasta); });
    } catch (const std::exception& error) {
        escribirEnConsola(std::string("Las escuchas no pudieron leer la base: ") + error.what(), NivelConsola::aviso);
    }
}

void EscuchasEmbebidas::procesarCambiosAjenos() {
    try {
        db_.lectura([&] {
            const std::int64_t ultima = almacen_.ultimaSecuencia();
            // A listener that fell behind the kept change log evaluates everything again.
            if (almacen_.primeraSecuenciaConservada() > ultimaAjena_ + 1) {
                ultimaAjena_ = ultima;
                evaluarTodas(nullptr, ultima);
                return;
            }
            const auto cambios = almacen_.cambiosAjenosDesde(ultimaAjena_, origen_);
            ultimaAjena_ = ultima;
            if (cambios.empty()) return;
            Cambiadas porRuta;
            for (const auto& c : cambios) {
                if (porRuta.contains(c.ruta)) continue;
                auto& d = porRuta[c.ruta];
                try {
                    d = almacen_.leer(c.ruta);
                } catch (const ErrorNube& error) {
                    escribirEnConsola("Documento ilegible en una escucha: " + c.ruta + " (" + error.what() + ")", NivelConsola::aviso);
                }
            }
            // Read as they are now, which may be past what this process announced: 0
            // leaves the listeners' seen sequence alone.
            evaluarTodas(&porRuta, 0);
        });
    } catch (const std::exception& error) {
        escribirEnConsola(std::string("Las escuchas no pudieron leer los cambios: ") + error.what(), NivelConsola::aviso);
    }
}

void EscuchasEmbebidas::evaluarTodas(const Cambiadas* cambiadas, std::int64_t hasta) {
    std::set<std::string> colecciones;
    if (cambiadas)
        for (const auto& [ruta, d] : *cambiadas) colecciones.insert(rutaNube::padre(ruta));
    // Evaluation may end a listener (a refusal), so walk over a copy of the ids.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, e] : escuchas_) ids.push_back(id);
    for (auto id : ids) {
        auto it = escuchas_.find(id);
        if (it == escuchas_.end()) continue;
        const std::shared_ptr<Escucha> escucha = it->second;
        Escucha& e = *escucha;
        if (!e.activa->load()) {
            escuchas_.erase(it);
            --cuantas_;
            continue;
        }
        if (hasta > 0 && hasta <= e.vista) continue;  // a commit it already showed
        const bool concierne = !cambiadas || (e.documento ? cambiadas->contains(*e.documento)
                                                          : colecciones.contains(e.consulta.coleccion));
        if (concierne) evaluar(id, e, cambiadas);
        e.vista = std::max(e.vista, hasta);
    }
}

void EscuchasEmbebidas::evaluar(std::uint64_t id, Escucha& e, const Cambiadas* cambiadas) {
    try {
        if (e.documento)
            evaluarDocumento(e, cambiadas);
        else
            evaluarConsulta(e, cambiadas);
    } catch (const ErrorNube& error) {
        fallar(id, e, error);
    } catch (const std::exception& error) {
        fallar(id, e, ErrorNube(codigoNube::kInterno, error.what()));
    }
}

void EscuchasEmbebidas::evaluarDocumento(Escucha& e, const Cambiadas* cambiadas) {
    const auto cambiada = cambiadas ? cambiadas->find(*e.documento) : Cambiadas::const_iterator();
    // A document that could not be read is read again here, to end the listen with why.
    InstantaneaDocumento d =
        cambiadas && cambiada != cambiadas->end() && cambiada->second ? *cambiada->second : almacen_.leer(*e.documento);
    // Older than what was shown: another process's change was read after this one.
    if (e.entregada && d.existe && e.ultimoDocumento.existe && d.version < e.ultimoDocumento.version) return;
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

void EscuchasEmbebidas::juzgar(const Escucha& e, InstantaneaDocumento& d) {
    const DecisionLectura decision = reglas_.lectura(e.uid, d, true);
    if (decision == DecisionLectura::denegada) throw denegado();
    if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
}

void EscuchasEmbebidas::evaluarConsulta(Escucha& e, const Cambiadas* cambiadas) {
    const Consulta& c = e.consulta;
    if (!reglas_.consultaAdmisible(e.uid, c)) throw denegado();
    std::vector<CambioDocumento> cambios;
    if (e.entregada && cambiadas && !c.limite && !c.inicio && !c.fin) {
        cambios = aplicarCambios(e, *cambiadas);
    } else {
        std::vector<InstantaneaDocumento> nuevos = almacen_.consultar(c);
        for (auto& d : nuevos) juzgar(e, d);
        cambios = diferencias(e.ultimos, nuevos);
        e.ultimos = std::move(nuevos);
    }
    if (e.entregada && cambios.empty()) return;
    e.entregada = true;
    InstantaneaConsulta instantanea;
    if (e.entrega == EntregaEscucha::resultado) instantanea.documentos = e.ultimos;
    instantanea.cambios = std::move(cambios);
    QMetaObject::invokeMethod(
        contexto_,
        [activa = e.activa, cb = e.alConsulta, instantanea = std::move(instantanea)] {
            if (activa->load() && cb) cb(instantanea);
        },
        Qt::QueuedConnection);
}

std::vector<CambioDocumento> EscuchasEmbebidas::aplicarCambios(Escucha& e, const Cambiadas& cambiadas) {
    const Consulta& c = e.consulta;
    // The changed documents of this collection as they are now: nullopt when they left
    // the result (deleted, no longer matching, or unreadable).
    std::unordered_map<std::string, std::optional<InstantaneaDocumento>> ahora;
    for (const auto& [ruta, documento] : cambiadas) {
        if (rutaNube::padre(ruta) != c.coleccion) continue;
        auto& nuevo = ahora[ruta];
        if (!documento || !cumpleConsulta(*documento, c)) continue;
        InstantaneaDocumento d = *documento;
        juzgar(e, d);
        nuevo = std::move(d);
    }
    if (ahora.empty()) return {};

    // Removals, in the old order; the documents that stay keep their relative order.
    std::vector<CambioDocumento> cambios;
    std::unordered_map<std::string, int> indiceAnterior;
    std::vector<InstantaneaDocumento> quedan;
    quedan.reserve(e.ultimos.size());
    for (int i = 0; i < static_cast<int>(e.ultimos.size()); ++i) {
        InstantaneaDocumento& d = e.ultimos[i];
        const auto it = ahora.find(d.ruta);
        if (it == ahora.end()) {
            quedan.push_back(std::move(d));
        } else if (!it->second) {
            cambios.push_back({TipoCambio::eliminado, std::move(d), i, -1});
        } else if (it->second->version <= d.version) {
            ahora.erase(it);  // already shown as it is (or newer, read from the file)
            quedan.push_back(std::move(d));
        } else {
            indiceAnterior.emplace(d.ruta, i);
        }
    }

    // The new and changed documents go in at their place.
    const auto orden = ordenEfectivo(c);
    const auto antes = [&](const InstantaneaDocumento& a, const InstantaneaDocumento& b) {
        return compararSegun(orden, a, b) < 0;
    };
    std::vector<InstantaneaDocumento> entrantes;
    for (auto& [ruta, d] : ahora)
        if (d) entrantes.push_back(std::move(*d));
    std::sort(entrantes.begin(), entrantes.end(), antes);
    std::vector<InstantaneaDocumento> resultado;
    resultado.reserve(quedan.size() + entrantes.size());
    auto desde = quedan.begin();
    for (auto& d : entrantes) {
        const auto hasta = std::upper_bound(desde, quedan.end(), d, antes);
        std::move(desde, hasta, std::back_inserter(resultado));
        desde = hasta;
        const auto anterior = indiceAnterior.find(d.ruta);
        const int nuevo = static_cast<int>(resultado.size());
        if (anterior == indiceAnterior.end())
            cambios.push_back({TipoCambio::agregado, d, -1, nuevo});
        else
            cambios.push_back({TipoCambio::modificado, d, anterior->second, nuevo});
        resultado.push_back(std::move(d));
    }
    std::move(desde, quedan.end(), std::back_inserter(resultado));
    e.ultimos = std::move(resultado);
    return cambios;
}

void EscuchasEmbebidas::fallar(std::uint64_t id, Escucha& e, const ErrorNube& error) {
    QMetaObject::invokeMethod(
        contexto_,
        [activa = e.activa, cb = e.alFallar, error] {
            if (activa->exchange(false) && cb) cb(error);
        },
        Qt::QueuedConnection);
    if (escuchas_.erase(id)) --cuantas_;
}

}  // namespace ralvenix::plugins::embebido
