/*
 * Loads test fixtures as exact text or as parsed maps, and edits one value deep inside a map by
 * following a textual path, throwing runtime_error when the file or a key along the way is absent.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Json.h"
#include "modelos/MapasDePrueba.h"

namespace ralvenix::pruebas {

std::string textoFixture(std::string_view ruta) {
    const std::string completa = std::string(RALVENIX_FIXTURES) + "/" + std::string(ruta);
    // Binary mode keeps line endings untouched, since tests compare this text exactly.
    std::ifstream archivo(completa, std::ios::binary);
    if (!archivo) throw std::runtime_error("no fixture " + completa);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    return texto.str();
}

Mapa mapaFixture(std::string_view ruta) { return leerJson(textoFixture(ruta)).comoMapa(); }

void cambiar(Mapa& mapa, std::string_view ruta, std::optional<Valor> valor) {
    // Walk "a[1].b" down to the map that holds the last key.
    Mapa* actual = &mapa;
    while (true) {
        const auto corte = ruta.find_first_of(".[");
        if (corte == std::string_view::npos) break;
        Valor* hijo = actual->buscar(ruta.substr(0, corte));
        if (!hijo) throw std::runtime_error("no key in path: " + std::string(ruta));
        ruta.remove_prefix(corte);
        // For "Alimentos[2].MS", hijo is the list and ruta "[2].MS"; this loop steps to element 2
        // and leaves ".MS". Repeated brackets walk nested lists.
        while (ruta.front() == '[') {
            const auto cierre = ruta.find(']');
            const auto indice = std::stoul(std::string(ruta.substr(1, cierre - 1)));
            hijo = &hijo->comoLista().at(indice);
            ruta.remove_prefix(cierre + 1);
        }
        actual = &hijo->comoMapa();
        if (!ruta.empty() && ruta.front() == '.') ruta.remove_prefix(1);
    }
    if (valor)
        actual->poner(std::string(ruta), std::move(*valor));
    else
        actual->quitar(ruta);
}

}  // namespace ralvenix::pruebas
