#pragma once
// Our writes as the hosted service's: establecer is an update of the whole document,
// fusionar an update masked to the given leaf paths (nested maps merge), actualizar the
// given field paths with an "exists" precondition, crear an update that the document must
// not exist for, eliminar a delete. Each MarcaTiempoServidor leaves the fields and becomes a
// REQUEST_TIME transform of its path.

#include <string>

#include <google/firestore/v1/write.pb.h>

#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::plugins::alojado {

// `raizDocumentos`: "projects/{id}/databases/(default)/documents". Raises invalid-argument
// on an empty key, a list directly inside a list or a document past the size limit.
google::firestore::v1::Write aEscrituraGrpc(const Escritura& escritura, const std::string& raizDocumentos);

}  // namespace ralvenix::plugins::alojado
