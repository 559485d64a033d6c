#pragma once
// A gRPC status as our cloud error: each status becomes the code of the same name
// ("NOT_FOUND" → "not-found"), with the service's message.

#include <grpcpp/support/status.h>

#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::alojado {

const char* codigoDeEstado(grpc::StatusCode estado);
ErrorNube errorDeEstado(const grpc::Status& estado);
// Raises errorDeEstado unless the status is OK.
void exigirEstadoOk(const grpc::Status& estado);

}  // namespace ralvenix::plugins::alojado
