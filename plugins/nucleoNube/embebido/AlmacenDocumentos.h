#pragma once
// The embedded backend's documents in SQLite: one row per document (its path, its
// collection's path, its fields in storage form, its version, the order keys of its
// indexed fields, IndiceOrden.h), and a change log that every commit appends to, from
// which listeners in this and other processes learn what changed.
//
// One AlmacenDocumentos per connection; it is used on its connection's thread only.
// Writes go inside ConexionSqlite::transaccion.

#include <cstdint>
#include <string>
#include <vector>

#include "documentosNube/Consulta.h"
#include "documentosNube/Instantaneas.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins::embebido {

struct CambioRegistrado {
    std::int64_t secuencia = 0;
    std::string ruta;
};

// A document as one commit left it (existe false: deleted), with the change-log sequence
// of that change.
struct DocumentoConfirmado {
    InstantaneaDocumento documento;
    std::int64_t secuencia = 0;
};

class AlmacenDocumentos {
public:
    // `preparar` creates the tables and brings older files up to date; the writer's
    // connection does it, a reader's connection only reads. The changes this connection
    // logs carry `origen`, so that listeners can tell another process's changes apart.
    AlmacenDocumentos(ConexionSqlite& db, bool preparar, std::int64_t origen = 0);

    InstantaneaDocumento leer(const std::string& ruta);  // existe false when absent
    // The query's result in its order. Queries ordered by an indexed field, or by id, with
    // a limit read about as many documents as they return (past what the filters on the
    // indexed field and the cursors exclude, and what the other filters reject); documents that cannot be
    // decoded are left out (and logged), so one damaged document does not break a query.
    std::vector<InstantaneaDocumento> consultar(const Consulta& consulta);
    std::int64_t contar(const std::string& coleccion);

    // Stores the document and logs the change; returns its new version.
    std::int64_t guardar(const std::string& ruta, const Mapa& datos, std::int64_t ahoraMicros);
    // Removes the document when present (and logs it).
    void borrar(const std::string& ruta);
    // Removes a document and every document below it ("user/u1" and "user/u1/…").
    void borrarArbol(const std::string& ruta);

    // What this connection stored and deleted since the last call, in order; the caller
    // takes it after a commit and discards it after a rollback.
    std::vector<DocumentoConfirmado> tomarCambios();

    // The logged changes after `secuencia` made by others than `origen`.
    std::vector<CambioRegistrado> cambiosAjenosDesde(std::int64_t secuencia, std::int64_t origen);
    std::int64_t primeraSecuenciaConservada();
    std::int64_t ultimaSecuencia();
    // Forgets old change-log rows; readers that fall behind re-read everything.
    void podarCambios(std::int64_t conservar);
    // Removes every entry of `ruta` and of the paths below it from the change log (a deleted
    // account's paths name it) and logs in their place one entry that names no document
    // (kCambioSinRuta), after every other: the readers that had not read them yet evaluate
    // everything again.
    void olvidarCambiosDe(const std::string& ruta);
    static constexpr const char* kCambioSinRuta = "";

private:
    std::int64_t anotarCambio(const std::string& ruta);
    void ponerAlDia();

    ConexionSqlite& db_;
    std::int64_t origen_;
    std::vector<DocumentoConfirmado> cambios_;
};

}  // namespace ralvenix::plugins::embebido
