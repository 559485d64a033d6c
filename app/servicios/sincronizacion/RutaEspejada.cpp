#include "servicios/sincronizacion/RutaEspejada.h"

#include "documentosNube/RutaNube.h"
#include "servicios/sincronizacion/TiposEspejo.h"

namespace ralvenix::espejo {

bool esRutaEspejada(std::string_view ruta) {
    if (!plugins::rutaNube::rutaValida(ruta, true)) return false;
    const auto partes = plugins::rutaNube::segmentos(ruta);
    if (partes.size() != 6 || partes[0] != "user" || partes[2] != "datosSincronizados" || partes[4] != "registros")
        return false;
    bool tipoEspejado = false;
    TiposEspejados::paraCada([&](auto clase) {
        if (TipoEspejo<typename decltype(clase)::Tipo>::tipo == partes[3]) tipoEspejado = true;
    });
    return tipoEspejado;
}

}  // namespace ralvenix::espejo
