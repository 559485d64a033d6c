/*
 * Keeps one DocumentosPredeterminados, built on first use, and publishes that same object, so the
 * instance bound at start-up is the one published.
 */
#include "documentosNube/RegistroDocumentosNube.h"

#include "documentosNube/DocumentosPredeterminados.h"

namespace ralvenix::plugins {

std::shared_ptr<DocumentosPredeterminados> documentosPredeterminados() {
    static const auto instancia = std::make_shared<DocumentosPredeterminados>();
    return instancia;
}

void registrarPluginDocumentosNube(RegistradorPlugin& registrador) {
    registrador.publicar<IDocumentosNube>(documentosPredeterminados());
}

}  // namespace ralvenix::plugins
