#include "baseDatosLocal/FabricaBaseDatosSqlite.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "baseDatosLocal/BaseDatosSqlite.h"

namespace ralvenix::plugins {
namespace {

struct Abiertas {
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<BaseDatosSqlite>> porRuta;
};

Abiertas& abiertas() {
    static Abiertas a;
    return a;
}

// The database file, its write-ahead log and its shared-memory index must all be
// writable (the last two may be missing: SQLite makes them). A read-only one would leave
// the store unable to write, or stuck retrying, so the opening fails naming it.
void exigirEscribibles(const std::string& ruta) {
    for (const std::string& archivo : {ruta, ruta + "-wal", ruta + "-shm"}) {
        std::error_code e;
        if (std::filesystem::exists(archivo, e) && access(archivo.c_str(), W_OK) != 0)
            throw ErrorAperturaBaseDatos(ruta, archivo == ruta ? "no hay permiso para escribir en el archivo"
                                                               : "no hay permiso para escribir en \"" + archivo + "\"");
    }
}

}  // namespace

std::shared_ptr<IBaseDatos> FabricaBaseDatosSqlite::abrir(const std::string& ruta,
                                                          const std::vector<EsquemaColeccion>& colecciones) {
    std::error_code error;
    const std::string clave = std::filesystem::weakly_canonical(ruta, error).string();
    if (error || ruta.empty()) throw ErrorAperturaBaseDatos(ruta, "la ruta del archivo no es válida");
    // Held while opening, so that a second opening of the same file waits for the first.
    Abiertas& a = abiertas();
    std::lock_guard bloqueo(a.mutex);
    if (auto abierta = a.porRuta[clave].lock()) {
        if (!abierta->mismasColecciones(colecciones))
            throw ErrorBaseDatos("The local database \"" + clave + "\" is already open with other collections");
        return abierta;
    }
    exigirEscribibles(clave);
    std::shared_ptr<BaseDatosSqlite> nueva;
    try {
        nueva = std::make_shared<BaseDatosSqlite>(clave, colecciones);
    } catch (const ErrorSqlite& fallo) {
        // SQLite's own words ("unable to open database file") mean nothing to a user.
        throw ErrorAperturaBaseDatos(clave, motivoFalloSqlite(fallo.codigo()));
    }
    a.porRuta[clave] = nueva;
    return nueva;
}

}  // namespace ralvenix::plugins
