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
            throw ErrorBaseDatos("La base de datos local no se puede abrir: no se puede escribir en \"" + archivo + "\"");
    }
}

}  // namespace

std::shared_ptr<IBaseDatos> FabricaBaseDatosSqlite::abrir(const std::string& ruta,
                                                          const std::vector<EsquemaColeccion>& colecciones) {
    std::error_code error;
    const std::string clave = std::filesystem::weakly_canonical(ruta, error).string();
    if (error || ruta.empty()) throw ErrorBaseDatos("Cannot open the local database \"" + ruta + "\"");
    // Held while opening, so that a second opening of the same file waits for the first.
    Abiertas& a = abiertas();
    std::lock_guard bloqueo(a.mutex);
    if (auto abierta = a.porRuta[clave].lock()) {
        if (!abierta->mismasColecciones(colecciones))
            throw ErrorBaseDatos("The local database \"" + clave + "\" is already open with other collections");
        return abierta;
    }
    exigirEscribibles(clave);
    auto nueva = std::make_shared<BaseDatosSqlite>(clave, colecciones);
    a.porRuta[clave] = nueva;
    return nueva;
}

}  // namespace ralvenix::plugins
