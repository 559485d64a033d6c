/*
 * Makes the Qt PDF renderer obtainable as IRenderizadorPdf, under the identifier the registrar was
 * built with.
 */
#include "renderizadorPdf/RegistroRenderizadorPdf.h"

#include "renderizadorPdf/RenderizadorPdfQt.h"

namespace ralvenix::plugins {

void registrarPluginRenderizadorPdf(RegistradorPlugin& registrador) {
    registrador.publicar<IRenderizadorPdf>(std::make_shared<RenderizadorPdfQt>());
}

}  // namespace ralvenix::plugins
