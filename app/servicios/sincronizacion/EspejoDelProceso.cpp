#include "servicios/sincronizacion/EspejoDelProceso.h"

#include "base/Consola.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/CarpetaDocumentos.h"
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix {

EspejoNube::Opciones opcionesEspejoDelProceso() {
    EspejoNube::Opciones opciones;
    // The folder itself is made by the database's opening, which every write of the
    // mirror waits for (it reads the user's id first).
    try {
        opciones.archivoPendientes =
            carpetaDocumentosDelUsuario() + "/" + AperturaCompartida::kCarpeta + "/espejoPendiente.json";
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Espejo en la nube: las escrituras pendientes no se guardarán en disco: ") + e.what());
    }
    return opciones;
}

void instalarEspejoDelProceso(plugins::BaseDatosNube nube, EspejoNube::Opciones opciones) {
    SincronizadorDatosUsuario::instalar(
        std::make_shared<EspejoNube>(std::make_shared<AlmacenEspejoLocal>(), std::move(nube), std::move(opciones)));
}

}  // namespace ralvenix
