#pragma once
// The embedded backend's documents in SQLite: one row per document (its path, its
// collection's path, its fields in storage form, its version) and a change log that
// every commit appends to, from which listeners in this and other processes learn what
// changed. Used on the backend thread only; writes go inside BaseSqlite::enTransaccion.

#include <cstdint>
#include <string>
#include <vector>

#include "documentosNube/Instantaneas.h"
#include "nucleoNube/embebido/BaseSqlite.h"

namespace ralvenix::plugins::embebido {

struct CambioRegistrado {
    std::int64_t secuencia = 0;
    std::string ruta;
};

class AlmacenDocumentos {
public:
    explicit AlmacenDocumentos(BaseSqlite& db);

    InstantaneaDocumento leer(const std::string& ruta);  // existe false when absent
    std::vector<InstantaneaDocumento> deColeccion(const std::string& coleccion);
    std::int64_t contar(const std::string& coleccion);

    // Stores the document and logs the change; returns its new version.
    std::int64_t guardar(const std::string& ruta, const Mapa& datos, std::int64_t ahoraMicros);
    // Removes the document when present (and logs it).
    void borrar(const std::string& ruta);
    // Removes a document and every document below it ("user/u1" and "user/u1/…").
    void borrarArbol(const std::string& ruta);

    std::vector<CambioRegistrado> cambiosDesde(std::int64_t secuencia);
    std::int64_t primeraSecuenciaConservada();
    std::int64_t ultimaSecuencia();
    // Forgets old change-log rows; readers that fall behind re-read everything.
    void podarCambios(std::int64_t conservar);

private:
    std::int64_t anotarCambio(const std::string& ruta);

    BaseSqlite& db_;
};

}  // namespace ralvenix::plugins::embebido
