#include "baseDatosLocal/FabricaBaseDatosSqlite.h"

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
    auto nueva = std::make_shared<BaseDatosSqlite>(clave, colecciones);
    a.porRuta[clave] = nueva;
    return nueva;
}

}  // namespace ralvenix::plugins
