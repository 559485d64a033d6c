#pragma once
// One open local database: a writer connection, used by one write transaction at a time
// (synchronous ones on the caller's thread, asynchronous ones in order on the database's
// own writer thread), and a reader connection that sees committed data only.
//
// Threads and ownership:
// - Shared by its owners through std::shared_ptr (FabricaBaseDatosSqlite keeps only a
//   weak one). It owns both connections, the collections' catalogue and the writer
//   thread, which it starts when constructed and joins when destroyed.
// - Every public method may be called from any thread. Reads take the reader connection
//   one at a time (mutexLectura_); a read's `alLeer` runs on the reading thread and may
//   read again. Write transactions take the writer connection one at a time
//   (mutexEscritura_); `trabajo` and `alTerminar` of an asynchronous one run on the
//   writer thread.
// - Whoever releases the last owner must not be on the writer thread (not inside a
//   `trabajo` or an `alTerminar`): the destructor waits for that thread to end.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "baseDatosLocal/CatalogoColecciones.h"
#include "baseDatosLocal/ColeccionesSql.h"
#include "baseDatosLocal/IBaseDatosLocal.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins {

class BaseDatosSqlite : public IBaseDatos {
public:
    BaseDatosSqlite(std::string ruta, const std::vector<EsquemaColeccion>& colecciones);
    // Runs the asynchronous write transactions still queued, then closes.
    ~BaseDatosSqlite() override;

    std::optional<Mapa> obtener(std::string_view coleccion, std::int64_t id) override;
    void recorrer(std::string_view coleccion, const ConsultaLocal& consulta,
                  const std::function<void(Mapa&&)>& alLeer) override;
    void recorrerEnParalelo(std::string_view coleccion, const ConsultaLocal& consulta,
                            const std::function<void(std::size_t)>& alContar,
                            const std::function<void(std::size_t, Mapa&&)>& alLeer) override;
    void recorrerDirectoEnParalelo(std::string_view coleccion, const ConsultaLocal& consulta,
                                   const std::function<void(std::size_t)>& alContar,
                                   const std::function<void(std::size_t, ILectorDocumento&)>& alDecodificar,
                                   const std::function<void(std::size_t, Mapa&&)>& alLeer) override;
    std::optional<Mapa> buscarPrimero(std::string_view coleccion, const ConsultaLocal& consulta) override;
    std::optional<Mapa> obtenerPorUid(std::string_view coleccion, std::string_view uid) override;
    std::optional<std::int64_t> idPorUid(std::string_view coleccion, std::string_view uid) override;
    std::vector<std::optional<Mapa>> obtenerPorUids(std::string_view coleccion,
                                                    const std::vector<std::string>& uids) override;
    std::int64_t contar(std::string_view coleccion) override;

    void escribir(const std::function<void(IEscritura&)>& trabajo) override;
    void escribirAsincrono(std::function<void(IEscritura&)> trabajo,
                           std::function<void(std::exception_ptr)> alTerminar) override;

    const std::string& ruta() const override { return ruta_; }
    void usarCuenta(std::string cuenta) override;
    std::string cuenta() const override;
    bool mismasColecciones(const std::vector<EsquemaColeccion>& colecciones) const {
        return catalogo_.mismasColecciones(colecciones);
    }

private:
    struct Pendiente {
        std::function<void(IEscritura&)> trabajo;
        std::function<void(std::exception_ptr)> alTerminar;
        std::string cuenta;  // when it was queued
    };

    void transaccion(const std::function<void(IEscritura&)>& trabajo, const std::string& cuenta);
    void bucleEscritor();
    template <class F>
    auto leyendo(F lectura);

    std::string ruta_;
    CatalogoColecciones catalogo_;  // not changed after construction: read from any thread
    ConexionSqlite conexionEscritura_;  // guarded by mutexEscritura_
    ConexionSqlite conexionLectura_;    // guarded by mutexLectura_
    ColeccionesSql escritura_;          // on conexionEscritura_
    ColeccionesSql lectura_;            // on conexionLectura_

    std::mutex mutexEscritura_;
    std::recursive_mutex mutexLectura_;  // an `alLeer` may read again
    std::atomic<std::thread::id> hiloEnTransaccion_{};  // the thread inside a write transaction

    mutable std::mutex mutexCuenta_;  // guards cuenta_
    std::string cuenta_;

    std::mutex mutexCola_;  // guards the four below
    std::condition_variable hayTrabajo_;
    std::deque<Pendiente> cola_;
    std::size_t asincronasPendientes_ = 0;  // queued or running
    bool cerrando_ = false;
    std::thread escritor_;  // runs bucleEscritor()
};

}  // namespace ralvenix::plugins
