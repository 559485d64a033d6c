// The embedded backend's documents: reads, queries and commits under the access rules, and
// the start of listeners (which EscuchasEmbebidas evaluates on its own thread).
#include <map>

#include "documentosNube/AplicacionEscrituras.h"
#include "documentosNube/LimitesDocumento.h"
#include "documentosNube/RutaNube.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "nucleoNube/embebido/EscuchasEmbebidas.h"
#include "nucleoNube/embebido/ReglasAcceso.h"
#include "nucleoNube/embebido/ValidacionDocumento.h"

namespace ralvenix::plugins::embebido {
namespace {

ErrorNube denegado(const std::string& que) { return ErrorNube(codigoNube::kPermisoDenegado, "sin permiso: " + que); }

// One pair, one chat: a commit that adds a chat whose "participantes" another chat already
// has is aborted, so that a transaction that looked the pair up and found nothing runs
// again and finds the chat that won. `ruta` is stored already (inside the commit).
void exigirChatUnicoDelPar(AlmacenDocumentos& almacen, const std::string& ruta, const Mapa& chat) {
    const Valor* par = chat.buscar("participantes");
    if (!par) return;
    Consulta mismos;
    mismos.coleccion = "chats";
    mismos.filtros.push_back({"participantes", Operador::igual, *par});
    mismos.limite = 2;
    for (const auto& d : almacen.consultar(mismos))
        if (d.ruta != ruta) throw ErrorNube(codigoNube::kAbortado, "el par ya tiene un chat: " + d.ruta);
}

}  // namespace

QCoro::Task<InstantaneaDocumento> BackendEmbebido::leer(std::string token, std::string ruta) {
    auto yo = shared_from_this();
    rutaNube::exigirRuta(ruta, true);
    // One read transaction for the caller's account, the document and what the rules read.
    auto leerConReglas = [this, token, ruta] {
        return db_->lectura([&] {
            const std::string uid = llamante(token);
            InstantaneaDocumento d = almacen_->leer(ruta);
            const DecisionLectura decision = reglas_->lectura(uid, d, false);
            if (decision == DecisionLectura::denegada) throw denegado("leer " + ruta);
            if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
            return d;
        });
    };
    auto resultado = co_await hilo_.ejecutar(std::move(leerConReglas));
    co_return resultado;
}

QCoro::Task<std::vector<InstantaneaDocumento>> BackendEmbebido::consultar(std::string token, Consulta consulta) {
    auto yo = shared_from_this();
    rutaNube::exigirRuta(consulta.coleccion, false);
    auto consultarConReglas = [this, token, consulta] {
        return db_->lectura([&] {
            const std::string uid = llamante(token);
            if (!reglas_->consultaAdmisible(uid, consulta)) throw denegado("consultar " + consulta.coleccion);
            std::vector<InstantaneaDocumento> resultado = almacen_->consultar(consulta);
            // Rules are not filters: a query that would return one forbidden document fails.
            for (auto& d : resultado) {
                const DecisionLectura decision = reglas_->lectura(uid, d, true);
                if (decision == DecisionLectura::denegada) throw denegado("consultar " + consulta.coleccion);
                if (decision == DecisionLectura::perfilReducido) ReglasAcceso::reducirPerfil(d);
            }
            return resultado;
        });
    };
    auto resultado = co_await hilo_.ejecutar(std::move(consultarConReglas));
    co_return resultado;
}

QCoro::Task<> BackendEmbebido::escribir(std::string token, std::vector<Escritura> escrituras,
                                        std::vector<VersionLeida> lecturas) {
    auto yo = shared_from_this();
    for (const auto& e : escrituras) rutaNube::exigirRuta(e.ruta, true);
    for (const auto& l : lecturas) rutaNube::exigirRuta(l.ruta, true);
    // Runs inside its group's transaction (ConfirmacionesAgrupadas), in a savepoint of its own.
    std::function<void()> confirmarEscrituras = [this, token, escrituras = std::move(escrituras),
                                                 lecturas = std::move(lecturas)] {
        const std::int64_t instante = ahora();
        const MarcaTiempo marca = MarcaTiempo::desdeMicrosegundos(instante);
        // The caller's account is looked up inside the write's transaction, not in a read
        // one before it.
        const std::string uid = llamante(token);
        // What a transaction read is judged as a plain read first: comparing versions of
        // documents the caller may not read would tell which of them exist.
        std::vector<std::int64_t> versiones;
        for (const auto& l : lecturas) {
            const InstantaneaDocumento d = almacen_->leer(l.ruta);
            if (reglas_->lectura(uid, d, false) == DecisionLectura::denegada) throw denegado("leer " + l.ruta);
            versiones.push_back(d.version);
        }
        for (std::size_t i = 0; i < lecturas.size(); ++i)
            if (versiones[i] != lecturas[i].version)
                throw ErrorNube(codigoNube::kAbortado, "otro cambio llegó antes: " + lecturas[i].ruta);
        // Each document's state before the batch and after it, in order of first write.
        struct Estado {
            std::string ruta;
            std::optional<Mapa> antes, despues;
        };
        std::vector<Estado> estados;
        std::map<std::string, std::size_t> indice;
        for (const auto& e : escrituras) {
            auto [it, nuevo] = indice.try_emplace(e.ruta, estados.size());
            if (nuevo) {
                InstantaneaDocumento d = almacen_->leer(e.ruta);
                Estado s{e.ruta, std::nullopt, std::nullopt};
                if (d.existe) s.antes = std::move(d.datos);
                s.despues = s.antes;
                estados.push_back(std::move(s));
            }
            Estado& s = estados[it->second];
            s.despues = aplicarEscritura(s.despues ? &*s.despues : nullptr, e, marca);
        }
        for (const auto& s : estados) {
            if (s.despues) {
                exigirDocumentoAdmisible(*s.despues);
                exigirDocumentoGuardable(s.ruta, *s.despues);
                almacen_->guardar(s.ruta, *s.despues, instante);
            } else if (s.antes) {
                almacen_->borrar(s.ruta);
            }
        }
        for (const auto& s : estados)
            if (!reglas_->escritura(uid, s.ruta, s.antes ? &*s.antes : nullptr, s.despues ? &*s.despues : nullptr,
                                    instante))
                throw denegado("escribir " + s.ruta);
        for (const auto& s : estados)
            if (!s.antes && s.despues && rutaNube::padre(s.ruta) == "chats")
                exigirChatUnicoDelPar(*almacen_, s.ruta, *s.despues);
    };
    co_await confirmaciones_.confirmar(std::move(confirmarEscrituras));
}

void BackendEmbebido::confirmarGrupo(std::vector<ConfirmacionesAgrupadas::Escritura>& grupo) {
    almacen_->tomarCambios();  // nothing left over from a transaction that was rolled back
    std::vector<std::vector<DocumentoConfirmado>> cambios(grupo.size());
    db_->transaccion([&] {
        for (std::size_t i = 0; i < grupo.size(); ++i) {
            db_->preparar("SAVEPOINT escritura").ejecutar();
            try {
                grupo[i].trabajo();
                db_->preparar("RELEASE escritura").ejecutar();
                cambios[i] = almacen_->tomarCambios();
            } catch (...) {
                grupo[i].error = std::current_exception();
                db_->preparar("ROLLBACK TO escritura").ejecutar();
                db_->preparar("RELEASE escritura").ejecutar();
                almacen_->tomarCambios();
            }
        }
    });
    // Committed: each write is heard as a commit of its own.
    for (std::size_t i = 0; i < grupo.size(); ++i)
        if (!grupo[i].error) escuchas_->avisar(std::move(cambios[i]));
    // The change log only has to reach listeners that are a little behind; one that falls
    // further behind evaluates everything again.
    escriturasDesdePoda_ += static_cast<int>(grupo.size());
    if (escriturasDesdePoda_ >= 1000) {
        escriturasDesdePoda_ = 0;
        db_->transaccion([&] { almacen_->podarCambios(10'000); });
    }
}

Suscripcion BackendEmbebido::escuchar(std::string token, std::shared_ptr<Escucha> escucha) {
    const std::uint64_t id = siguienteEscucha_++;
    auto activa = escucha->activa;
    hilo_.enviar([this, id, token, escucha] {
        try {
            escucha->uid = llamante(token);
        } catch (const ErrorNube& error) {
            QMetaObject::invokeMethod(
                contexto_.get(),
                [activa = escucha->activa, cb = escucha->alFallar, error] {
                    if (activa->exchange(false) && cb) cb(error);
                },
                Qt::QueuedConnection);
            return;
        }
        escuchas_->agregar(id, escucha);
    });
    if (!sondeo_->isActive()) sondeo_->start();
    std::weak_ptr<BackendEmbebido> debil = weak_from_this();
    return Suscripcion([debil, activa, id] {
        activa->store(false);
        if (auto backend = debil.lock()) backend->escuchas_->quitar(id);
    });
}

Suscripcion BackendEmbebido::escucharDocumento(std::string token, std::string ruta, AlCambiarDocumento alCambiar,
                                               AlFallarEscucha alFallar) {
    rutaNube::exigirRuta(ruta, true);
    auto e = std::make_shared<Escucha>();
    e->documento = std::move(ruta);
    e->alDocumento = std::move(alCambiar);
    e->alFallar = std::move(alFallar);
    return escuchar(std::move(token), std::move(e));
}

Suscripcion BackendEmbebido::escucharConsulta(std::string token, Consulta consulta, AlCambiarConsulta alCambiar,
                                              AlFallarEscucha alFallar, EntregaEscucha entrega) {
    rutaNube::exigirRuta(consulta.coleccion, false);
    auto e = std::make_shared<Escucha>();
    e->consulta = std::move(consulta);
    e->entrega = entrega;
    e->alConsulta = std::move(alCambiar);
    e->alFallar = std::move(alFallar);
    return escuchar(std::move(token), std::move(e));
}

}  // namespace ralvenix::plugins::embebido
