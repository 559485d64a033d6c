/*
 * Walks a constant table that pairs each plug-in identifier with its registration function, and
 * calls each function with a registrar the engine gives for that identifier.
 */
#include "ventana/RegistroPluginsHost.h"

#include <array>

#include "almacenSeguro/RegistroAlmacenSeguro.h"
#include "autenticacion/RegistroAutenticacion.h"
#include "baseDatosLocal/RegistroBaseDatosLocal.h"
#include "compartir/RegistroCompartir.h"
#include "documentosNube/RegistroDocumentosNube.h"
#include "impresion/RegistroImpresion.h"
#include "lanzadorUrl/RegistroLanzadorUrl.h"
#include "motor/Motor.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "renderizadorPdf/RegistroRenderizadorPdf.h"

namespace ralvenix::host {

namespace {

using namespace ralvenix::plugins;

struct PluginHost {
    const char* identificador;
    void (*registrar)(RegistradorPlugin&);
};

// The size is written out, so a new row needs the 9 raised as well: more rows than the size do not
// compile, while a size above the number of rows leaves null entries that the loop would still
// call.
constexpr std::array<PluginHost, 9> kPluginsHost{{
    {kIdPluginDocumentosNube, registrarPluginDocumentosNube},
    {kIdPluginAutenticacion, registrarPluginAutenticacion},
    {kIdPluginNucleoNube, registrarPluginNucleoNube},
    {kIdPluginAlmacenSeguro, registrarPluginAlmacenSeguro},
    {kIdPluginBaseDatosLocal, registrarPluginBaseDatosLocal},
    {kIdPluginImpresion, registrarPluginImpresion},
    {kIdPluginCompartir, registrarPluginCompartir},
    {kIdPluginRenderizadorPdf, registrarPluginRenderizadorPdf},
    {kIdPluginLanzadorUrl, registrarPluginLanzadorUrl},
}};

}  // namespace

void RegisterHostPlugins(Motor& motor) {
    for (const auto& plugin : kPluginsHost) {
        auto registrador = motor.registradorPlugin(plugin.identificador);
        plugin.registrar(registrador);
    }
}

}  // namespace ralvenix::host
