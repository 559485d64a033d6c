#pragma once
// Our query as the hosted service's structured query, and the parent it runs under.
// Filters and cursors on "__name__" take document ids, sent as references.

#include <string>

#include <google/firestore/v1/query.pb.h>

#include "documentosNube/Consulta.h"

namespace ralvenix::plugins::alojado {

// The parent of a query on `coleccion`: the documents' root, or the document that holds it.
std::string padreDeConsulta(const std::string& coleccion, const std::string& raizDocumentos);
// Raises invalid-argument where the service could not take a value.
google::firestore::v1::StructuredQuery aConsultaGrpc(const Consulta& consulta, const std::string& raizDocumentos);

}  // namespace ralvenix::plugins::alojado
