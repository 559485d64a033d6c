#pragma once
// The default cloud database of the app: start-up binds it to the documents published by
// the cloud plug-in; tests bind a client of an embedded backend.

#include <memory>

#include "documentosNube/BaseDatosNube.h"

namespace ralvenix {

void fijarDocumentosNube(std::shared_ptr<plugins::IDocumentosNube> documentos);

// Raises ErrorNube("failed-precondition") before anything is bound.
plugins::BaseDatosNube baseDatosNube();

}  // namespace ralvenix
