/*
 * Builds the program's secure storage and publishes it through the plug-in registrar.
 */
#include "almacenSeguro/RegistroAlmacenSeguro.h"

#include "almacenSeguro/AlmacenSeguroArchivo.h"
#include "almacenSeguro/AlmacenSeguroConRespaldo.h"
#include "almacenSeguro/AlmacenSeguroLlavero.h"

namespace ralvenix::plugins {

std::shared_ptr<IAlmacenSeguro> almacenSeguroPredeterminado() {
    // Built at the first call and shared by later ones, so what one user of the storage learns
    // about the secret service holds for the others too.
    static const auto almacen = std::make_shared<AlmacenSeguroConRespaldo>(
        std::make_shared<AlmacenSeguroLlavero>(),
        std::make_shared<AlmacenSeguroArchivo>(AlmacenSeguroArchivo::rutaPredeterminada()));
    return almacen;
}

void registrarPluginAlmacenSeguro(RegistradorPlugin& registrador) {
    registrador.publicar<IAlmacenSeguro>(almacenSeguroPredeterminado());
}

}  // namespace ralvenix::plugins
