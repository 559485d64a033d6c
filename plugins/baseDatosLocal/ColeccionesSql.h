#pragma once
// The reads and writes of the local database on one SQLite connection, on the tables of
// CatalogoColecciones.h, for one account at a time (usarCuenta) in the collections of
// accounts' own documents.
// It borrows both (they must outlive it) and is no more thread-safe than its connection:
// whoever guards the connection guards it too. recorrerEnParalelo decodes on a few threads
// (DecodificacionParalela.h) but uses the connection on the calling thread only.

#include <algorithm>
#include <map>
#include <utility>

#include "baseDatosLocal/CatalogoColecciones.h"
#include "baseDatosLocal/IBaseDatosLocal.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins {

class ColeccionesSql : public IEscritura {
public:
    ColeccionesSql(ConexionSqlite& conexion, const CatalogoColecciones& catalogo)
        : conexion_(conexion), catalogo_(catalogo) {}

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

    // Only inside a transaction of this connection (ErrorBaseDatos otherwise).
    std::int64_t poner(std::string_view coleccion, Mapa& documento) override;
    bool eliminar(std::string_view coleccion, std::int64_t id) override;
    std::int64_t vaciar(std::string_view coleccion) override;
    std::int64_t adoptarSinCuenta() override;
    std::int64_t eliminarLoDeLaCuenta() override;

    // The account the next operations work for (the empty text: none).
    void usarCuenta(std::string cuenta) { cuenta_ = std::move(cuenta); }

    // Whether the transaction removed an account's records, which must then leave the
    // write-ahead log too (ConexionSqlite::vaciarDiario); asking clears it.
    bool tomarCuentaEliminada() { return std::exchange(cuentaEliminada_, false); }

private:
    // The stored texts of a list wait in a few large blocks while they are sorted by their
    // keys (for a list, SQLite's sorter would copy every text) and while they are read. A
    // block is never grown: a growing single buffer would copy every text read so far each
    // time it doubled, and thousands of feeds are megabytes of text.
    struct FilasLeidas {
        static constexpr std::size_t kBloque = std::size_t{1} << 20;
        struct Fila {
            std::optional<std::string> clave;
            std::int64_t id;
            std::size_t bloque, desde, largo;
        };
        std::vector<Fila> filas;
        std::vector<std::string> bloques;
        // Copies `texto` into the last block, or into a new one when it does not fit.
        std::pair<std::size_t, std::size_t> guardar(std::string_view texto) {
            if (bloques.empty() || bloques.back().size() + texto.size() > bloques.back().capacity()) {
                bloques.emplace_back().reserve(std::max(kBloque, texto.size()));
            }
            std::string& b = bloques.back();
            const std::size_t desde = b.size();
            b += texto;
            return {bloques.size() - 1, desde};
        }
        std::string_view texto(std::size_t i) const {
            return std::string_view(bloques[filas[i].bloque]).substr(filas[i].desde, filas[i].largo);
        }
    };

    FilasLeidas filasEnOrden(const TablaColeccion& t, const ConsultaLocal& consulta);
    // The rows of a list, counted to `alContar`, then each handed to `leer` with its
    // position, id and stored text, on a few threads (DecodificacionParalela.h).
    void repartirFilas(std::string_view coleccion, const ConsultaLocal& consulta,
                       const std::function<void(std::size_t)>& alContar,
                       const std::function<void(const TablaColeccion&, std::size_t, std::int64_t, std::string_view)>& leer);
    void seleccionar(const TablaColeccion& t, const ConsultaLocal& consulta, bool soloUno,
                     const std::function<void(Mapa&&)>& alLeer);
    std::optional<Mapa> porId(const TablaColeccion& t, std::int64_t id);
    // The rows holding `uid` (at most one): their id, and their document when asked.
    ConexionSqlite::Sentencia seleccionarPorUid(const TablaColeccion& t, bool conDocumento, std::string_view uid);
    // The statements every save and uid lookup runs, their text built once per collection.
    enum class TextoSql {
        reescribir,
        ponerConId,
        ponerSinId,
        idPorUid,
        idPorUidVacio,
        documentoPorUid,
        documentoPorUidVacio,
    };
    const std::string& textoSql(const TablaColeccion& t, TextoSql cual);
    std::optional<Mapa> porUid(const TablaColeccion& t, std::string_view uid);
    void exigirTransaccion() const;
    // What a store stamps a document with in a collection of accounts' own documents.
    std::string cuentaDe(const TablaColeccion& t, const Mapa& documento) const;

    ConexionSqlite& conexion_;
    const CatalogoColecciones& catalogo_;
    std::string cuenta_;
    bool cuentaEliminada_ = false;
    std::map<std::pair<const TablaColeccion*, TextoSql>, std::string> textos_;
};

}  // namespace ralvenix::plugins
