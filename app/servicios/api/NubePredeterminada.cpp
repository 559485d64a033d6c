/*
 * Keeps one process-wide pointer to the cloud documents and wraps it in a BaseDatosNube on
 * request; binding null makes requests raise again.
 */
#include "servicios/api/NubePredeterminada.h"

namespace ralvenix {
namespace {

// Built on first use, so initialisation order between source files does not matter.
std::shared_ptr<plugins::IDocumentosNube>& documentosActuales() {
    static std::shared_ptr<plugins::IDocumentosNube> documentos;
    return documentos;
}

}  // namespace

void fijarDocumentosNube(std::shared_ptr<plugins::IDocumentosNube> documentos) {
    documentosActuales() = std::move(documentos);
}

plugins::BaseDatosNube baseDatosNube() {
    if (!documentosActuales())
        throw plugins::ErrorNube(plugins::codigoNube::kPrecondicionFallida, "no hay base de datos en la nube");
    return plugins::BaseDatosNube(documentosActuales());
}

}  // namespace ralvenix
