#pragma once
// One open local database: a writer connection, used by one write transaction at a time
// (synchronous ones on the caller's thread, asynchronous ones in order on the database's
// own writer thread), and a reader connection that sees committed data only.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "baseDatosLocal/CatalogoColecciones.h"
#include "baseDatosLocal/ColeccionesSql.h"
#include "baseDatosLocal/ConexionSqlite.h"
#include "baseDatosLocal/IBaseDatosLocal.h"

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
    std::optional<Mapa> buscarPrimero(std::string_view coleccion, const ConsultaLocal& consulta) override;
    std::optional<Mapa> obtenerPorUid(std::string_view coleccion, std::string_view uid) override;
    std::vector<std::optional<Mapa>> obtenerPorUids(std::string_view coleccion,
                                                    const std::vector<std::string>& uids) override;
    std::int64_t contar(std::string_view coleccion) override;

    void escribir(const std::function<void(IEscritura&)>& trabajo) override;
    void escribirAsincrono(std::function<void(IEscritura&)> trabajo,
                           std::function<void(std::exception_ptr)> alTerminar) override;

    const std::string& ruta() const override { return ruta_; }
    bool mismasColecciones(const std::vector<EsquemaColeccion>& colecciones) const {
        return catalogo_.mismasColecciones(colecciones);
    }

private:
    struct Pendiente {
        std::function<void(IEscritura&)> trabajo;
        std::function<void(std::exception_ptr)> alTerminar;
    };

    void transaccion(const std::function<void(IEscritura&)>& trabajo);
    void bucleEscritor();
    template <class F>
    auto leyendo(F lectura);

    std::string ruta_;
    CatalogoColecciones catalogo_;
    ConexionSqlite conexionEscritura_;
    ConexionSqlite conexionLectura_;
    ColeccionesSql escritura_;
    ColeccionesSql lectura_;

    std::mutex mutexEscritura_;
    std::recursive_mutex mutexLectura_;  // an `alLeer` may read again
    std::atomic<std::thread::id> hiloEnTransaccion_{};

    std::mutex mutexCola_;
    std::condition_variable hayTrabajo_;
    std::deque<Pendiente> cola_;
    std::size_t asincronasPendientes_ = 0;  // queued or running
    bool cerrando_ = false;
    std::thread escritor_;
};

}  // namespace ralvenix::plugins
