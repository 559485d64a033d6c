#pragma once
// A document of the hosted service as our snapshot: its path below the database's
// documents, its fields, and as version its update time in microseconds.

#include <string>

#include <google/firestore/v1/document.pb.h>

#include "documentosNube/Instantaneas.h"

namespace ralvenix::plugins::alojado {

// The path of `nombre` below `raizDocumentos`; raises internal when it is not below it.
std::string rutaDeNombre(const std::string& nombre, const std::string& raizDocumentos);
InstantaneaDocumento instantaneaDeDocumento(const google::firestore::v1::Document& documento,
                                            const std::string& raizDocumentos);
// A snapshot of a document that does not exist.
InstantaneaDocumento instantaneaAusente(const std::string& ruta);

}  // namespace ralvenix::plugins::alojado
