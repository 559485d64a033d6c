#include "nucleoNube/embebido/EscuchasEmbebidas.h"

#include <QMetaObject>

#include <algorithm>

#include "base/Consola.h"
#include "documentosNube/EvaluacionConsulta.h"
#include "documentosNube/RutaNube.h"
#include "nucleoNube/embebido/ConexionEmbebida.h"

namespace ralvenix::plugins::embebido {
namespace {

ErrorNube denegado() { return ErrorNube(codigoNube::kPermisoDenegado, "sin permiso para escuchar esos documentos"); }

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
            // Documents that another process removed without naming them (a deleted account's).
            const auto sinRuta = [](const CambioRegistrado& c) { return c.ruta == AlmacenDocumentos::kCambioSinRuta; };
            if (std::any_of(cambios.begin(), cambios.end(), sinRuta)) {
                evaluarTodas(nullptr, ultima);
                return;
            }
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
    if (!e.ultimos) e.ultimos.emplace(ordenEfectivo(c));
    const bool incremental = e.entregada && cambiadas;
    std::vector<CambioDocumento> cambios;
    if (incremental && !c.limite && !c.inicio && !c.fin) {
        cambios = e.ultimos->aplicar(cambiadosDeConsulta(e, *cambiadas));
    } else if (!incremental || afectaResultado(e, *cambiadas)) {
        std::vector<InstantaneaDocumento> nuevos = almacen_.consultar(c);
        for (auto& d : nuevos) juzgar(e, d);
        cambios = e.ultimos->reemplazar(std::move(nuevos));
    }
    if (e.entregada && cambios.empty()) return;
    e.entregada = true;
    InstantaneaConsulta instantanea;
    if (e.entrega == EntregaEscucha::resultado) instantanea.documentos = e.ultimos->documentos();
    instantanea.cambios = std::move(cambios);
    QMetaObject::invokeMethod(
        contexto_,
        [activa = e.activa, cb = e.alConsulta, instantanea = std::move(instantanea)] {
            if (activa->load() && cb) cb(instantanea);
        },
        Qt::QueuedConnection);
}

ResultadoEscucha::Cambiados EscuchasEmbebidas::cambiadosDeConsulta(const Escucha& e, const Cambiadas& cambiadas) {
    const Consulta& c = e.consulta;
    ResultadoEscucha::Cambiados ahora;
    for (const auto& [ruta, documento] : cambiadas) {
        if (rutaNube::padre(ruta) != c.coleccion) continue;
        auto& nuevo = ahora[ruta];
        if (!documento || !cumpleConsulta(*documento, c)) continue;
        InstantaneaDocumento d = *documento;
        juzgar(e, d);
        nuevo = std::move(d);
    }
    return ahora;
}

bool EscuchasEmbebidas::afectaResultado(const Escucha& e, const Cambiadas& cambiadas) const {
    // A document that was not in the result and does not match now cannot enter it, nor
    // move the others (being out before, it stood past the limit or the cursors).
    for (const auto& [ruta, documento] : cambiadas)
        if (rutaNube::padre(ruta) == e.consulta.coleccion &&
            (e.ultimos->contiene(ruta) || !documento || cumpleConsulta(*documento, e.consulta)))
            return true;
    return false;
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
