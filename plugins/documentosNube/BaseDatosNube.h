#pragma once
// The client side of the cloud document database, written once over any backend port
// (IDocumentosNube): references by path, queries, batches and transactions.
//
//   BaseDatosNube db(puerto);
//   co_await db.documento("user/u1/CopiaSeguridad/c1").establecer({{"version", 1}});
//   auto r = co_await db.coleccion("databaseAlimentos")
//                .donde("fechaActualizacion", Operador::mayor, MarcaTiempo{...})
//                .ordenarPor("fechaActualizacion").obtener();
//   Suscripcion s = db.documento("user/u1").escuchar([](const InstantaneaDocumento& d) {...});

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include "documentosNube/IDocumentosNube.h"
#include "documentosNube/RutaNube.h"

namespace ralvenix::plugins {

class RefColeccion;

class RefDocumento {
public:
    RefDocumento(std::shared_ptr<IDocumentosNube> puerto, std::string ruta)
        : puerto_(std::move(puerto)), ruta_(std::move(ruta)) {
        rutaNube::exigirRuta(ruta_, true);
    }

    const std::string& ruta() const { return ruta_; }
    std::string id() const { return rutaNube::ultimoSegmento(ruta_); }
    RefColeccion padre() const;
    RefColeccion coleccion(const std::string& nombre) const;

    QCoro::Task<InstantaneaDocumento> obtener() const { return puerto_->leer(ruta_); }
    QCoro::Task<> establecer(Mapa datos) const { return una(TipoEscritura::establecer, std::move(datos)); }
    QCoro::Task<> fusionar(Mapa datos) const { return una(TipoEscritura::fusionar, std::move(datos)); }
    QCoro::Task<> actualizar(Mapa campos) const { return una(TipoEscritura::actualizar, std::move(campos)); }
    QCoro::Task<> crear(Mapa datos) const { return una(TipoEscritura::crear, std::move(datos)); }
    QCoro::Task<> eliminar() const { return una(TipoEscritura::eliminar, {}); }

    Suscripcion escuchar(AlCambiarDocumento alCambiar, AlFallarEscucha alFallar = {}) const {
        return puerto_->escucharDocumento(ruta_, std::move(alCambiar), std::move(alFallar));
    }

    bool operator==(const RefDocumento& o) const { return ruta_ == o.ruta_; }

private:
    QCoro::Task<> una(TipoEscritura tipo, Mapa datos) const {
        std::vector<Escritura> lote;
        lote.push_back({tipo, ruta_, std::move(datos)});
        return puerto_->escribir(std::move(lote));
    }

    std::shared_ptr<IDocumentosNube> puerto_;
    std::string ruta_;
};

// A query under construction; each step returns a new query.
class ConsultaNube {
public:
    ConsultaNube(std::shared_ptr<IDocumentosNube> puerto, std::string coleccion) : puerto_(std::move(puerto)) {
        rutaNube::exigirRuta(coleccion, false);
        consulta_.coleccion = std::move(coleccion);
    }

    ConsultaNube donde(std::string campo, Operador operador, Valor valor) const {
        ConsultaNube c = *this;
        c.consulta_.filtros.push_back({std::move(campo), operador, std::move(valor)});
        return c;
    }
    ConsultaNube ordenarPor(std::string campo, bool descendente = false) const {
        ConsultaNube c = *this;
        c.consulta_.orden.push_back({std::move(campo), descendente});
        return c;
    }
    ConsultaNube limitar(std::size_t n) const {
        ConsultaNube c = *this;
        c.consulta_.limite = n;
        return c;
    }
    ConsultaNube empezarEn(Lista valores) const { return conCursor(true, {std::move(valores), true}); }
    ConsultaNube empezarDespues(Lista valores) const { return conCursor(true, {std::move(valores), false}); }
    ConsultaNube terminarEn(Lista valores) const { return conCursor(false, {std::move(valores), true}); }
    ConsultaNube terminarAntes(Lista valores) const { return conCursor(false, {std::move(valores), false}); }
    // Starts right after a document of an earlier page: its values of the order fields,
    // then its id, so documents with equal values are neither skipped nor repeated.
    ConsultaNube empezarDespues(const InstantaneaDocumento& documento) const {
        Lista valores;
        for (const auto& o : consulta_.orden) {
            if (o.campo == kCampoIdDocumento) continue;
            const Valor* v = valorEnRuta(documento.datos, o.campo);
            valores.push_back(v ? *v : Valor());
        }
        valores.emplace_back(documento.id);
        return empezarDespues(std::move(valores));
    }

    QCoro::Task<InstantaneaConsulta> obtener() const {
        auto puerto = puerto_;
        auto consulta = consulta_;
        auto documentos = co_await puerto->consultar(std::move(consulta));
        InstantaneaConsulta r;
        for (std::size_t i = 0; i < documentos.size(); ++i)
            r.cambios.push_back({TipoCambio::agregado, documentos[i], -1, static_cast<int>(i)});
        r.documentos = std::move(documentos);
        co_return r;
    }

    Suscripcion escuchar(AlCambiarConsulta alCambiar, AlFallarEscucha alFallar = {}) const {
        return puerto_->escucharConsulta(consulta_, std::move(alCambiar), std::move(alFallar));
    }
    // Events with the changes only (IDocumentosNube::escucharCambios).
    Suscripcion escucharCambios(AlCambiarConsulta alCambiar, AlFallarEscucha alFallar = {}) const {
        return puerto_->escucharCambios(consulta_, std::move(alCambiar), std::move(alFallar));
    }

    const Consulta& descripcion() const { return consulta_; }

protected:
    ConsultaNube conCursor(bool deInicio, Cursor cursor) const {
        ConsultaNube c = *this;
        (deInicio ? c.consulta_.inicio : c.consulta_.fin) = std::move(cursor);
        return c;
    }

    std::shared_ptr<IDocumentosNube> puerto_;
    Consulta consulta_;
};

class RefColeccion : public ConsultaNube {
public:
    using ConsultaNube::ConsultaNube;

    const std::string& ruta() const { return consulta_.coleccion; }
    std::string id() const { return rutaNube::ultimoSegmento(consulta_.coleccion); }

    // A reference with a new automatic id; nothing is written.
    RefDocumento documento() const { return documento(puerto_->idAutomatico()); }
    RefDocumento documento(const std::string& id) const { return RefDocumento(puerto_, ruta() + "/" + id); }

    // Writes a new document under an automatic id.
    QCoro::Task<RefDocumento> agregar(Mapa datos) const {
        RefDocumento ref = documento();
        co_await ref.crear(std::move(datos));
        co_return ref;
    }
};

inline RefColeccion RefDocumento::padre() const { return RefColeccion(puerto_, rutaNube::padre(ruta_)); }
inline RefColeccion RefDocumento::coleccion(const std::string& nombre) const {
    return RefColeccion(puerto_, ruta_ + "/" + nombre);
}

// Writes gathered and committed together: all of them or none.
class LoteEscritura {
public:
    explicit LoteEscritura(std::shared_ptr<IDocumentosNube> puerto) : puerto_(std::move(puerto)) {}

    LoteEscritura& establecer(const RefDocumento& r, Mapa d) { return poner(TipoEscritura::establecer, r, std::move(d)); }
    LoteEscritura& fusionar(const RefDocumento& r, Mapa d) { return poner(TipoEscritura::fusionar, r, std::move(d)); }
    LoteEscritura& actualizar(const RefDocumento& r, Mapa d) { return poner(TipoEscritura::actualizar, r, std::move(d)); }
    LoteEscritura& crear(const RefDocumento& r, Mapa d) { return poner(TipoEscritura::crear, r, std::move(d)); }
    LoteEscritura& eliminar(const RefDocumento& r) { return poner(TipoEscritura::eliminar, r, {}); }

    QCoro::Task<> confirmar() { return puerto_->escribir(std::exchange(escrituras_, {}), {}); }

protected:
    LoteEscritura& poner(TipoEscritura tipo, const RefDocumento& r, Mapa d) {
        escrituras_.push_back({tipo, r.ruta(), std::move(d)});
        return *this;
    }

    std::shared_ptr<IDocumentosNube> puerto_;
    std::vector<Escritura> escrituras_;
};

// Reads first, then writes; committed only when nothing it read has changed meanwhile.
class Transaccion : public LoteEscritura {
public:
    using LoteEscritura::LoteEscritura;

    QCoro::Task<InstantaneaDocumento> obtener(const RefDocumento& ref) {
        if (!escrituras_.empty())
            throw ErrorNube(codigoNube::kArgumentoInvalido, "una transacción lee todo antes de escribir");
        auto puerto = puerto_;
        InstantaneaDocumento d = co_await puerto->leer(ref.ruta());
        bool yaLeido = false;
        for (const auto& l : lecturas_) yaLeido = yaLeido || l.ruta == d.ruta;
        if (!yaLeido) lecturas_.push_back({d.ruta, d.version});
        co_return d;
    }

    // A plain query: its documents are not guarded by the commit.
    QCoro::Task<InstantaneaConsulta> consultar(const ConsultaNube& consulta) { return consulta.obtener(); }

private:
    friend class BaseDatosNube;
    std::vector<VersionLeida> lecturas_;
};

class BaseDatosNube {
public:
    explicit BaseDatosNube(std::shared_ptr<IDocumentosNube> puerto) : puerto_(std::move(puerto)) {}

    RefDocumento documento(const std::string& ruta) const { return RefDocumento(puerto_, ruta); }
    RefColeccion coleccion(const std::string& ruta) const { return RefColeccion(puerto_, ruta); }
    LoteEscritura lote() const { return LoteEscritura(puerto_); }
    std::string idAutomatico() const { return puerto_->idAutomatico(); }
    const std::shared_ptr<IDocumentosNube>& puerto() const { return puerto_; }

    // Runs `funcion(Transaccion&)` (a coroutine) and commits its writes atomically. When a
    // document it read changed before the commit, it runs again, up to `intentos` times,
    // then fails with "aborted". Its result is the function's result.
    // Inside a coroutine, pass a named lambda (std::move(f)): GCC 12 copies a lambda
    // temporary of a co_await expression bytewise and destroys both copies.
    template <class F>
    auto ejecutarTransaccion(F funcion, int intentos = 5) -> std::invoke_result_t<F, Transaccion&> {
        using Tarea = std::invoke_result_t<F, Transaccion&>;
        auto puerto = puerto_;
        if constexpr (std::is_void_v<typename Tarea::value_type>) {
            co_await ejecutarIntento<Tarea>(puerto, funcion, 1, intentos);
        } else {
            auto resultado = co_await ejecutarIntento<Tarea>(puerto, funcion, 1, intentos);
            co_return resultado;
        }
    }

private:
    // One run of the function and its commit; an aborted commit awaits the next run. Each
    // run is a coroutine of its own instead of a turn of a loop: GCC 12, optimising, built
    // the Transaccion of a loop body that spans co_await wrongly on the second turn, and the
    // retry read through a broken one.
    template <class Tarea, class F>
    static Tarea ejecutarIntento(std::shared_ptr<IDocumentosNube> puerto, F& funcion, int intento, int intentos) {
        using R = typename Tarea::value_type;
        Transaccion t(puerto);
        bool abortada = false;
        if constexpr (std::is_void_v<R>) {
            co_await funcion(t);
            try {
                co_await puerto->escribir(std::move(t.escrituras_), std::move(t.lecturas_));
            } catch (const ErrorNube& e) {
                if (e.codigo() != codigoNube::kAbortado || intento >= intentos) throw;
                abortada = true;
            }
            if (!abortada) co_return;
            // Contention: back off a little more each time before running again.
            co_await QCoro::sleepFor(std::chrono::milliseconds(2 * intento));
            co_await ejecutarIntento<Tarea>(puerto, funcion, intento + 1, intentos);
        } else {
            R resultado = co_await funcion(t);
            try {
                co_await puerto->escribir(std::move(t.escrituras_), std::move(t.lecturas_));
            } catch (const ErrorNube& e) {
                if (e.codigo() != codigoNube::kAbortado || intento >= intentos) throw;
                abortada = true;
            }
            if (!abortada) co_return resultado;
            co_await QCoro::sleepFor(std::chrono::milliseconds(2 * intento));
            R siguiente = co_await ejecutarIntento<Tarea>(puerto, funcion, intento + 1, intentos);
            co_return siguiente;
        }
    }

    std::shared_ptr<IDocumentosNube> puerto_;
};

}  // namespace ralvenix::plugins
