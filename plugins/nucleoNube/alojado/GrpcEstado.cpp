/*
 * Turns the outcome of a gRPC call into the program's own error. A fixed table pairs status codes
 * with text codes, a linear lookup reads it, and the error joins the text found with the service's
 * message. Callers that only need to stop on failure pass the finished status to the throwing
 * function, which returns quietly on OK.
 */
#include "nucleoNube/alojado/GrpcEstado.h"

#include <utility>

namespace ralvenix::plugins::alojado {
namespace {

constexpr std::pair<grpc::StatusCode, const char*> kCodigos[] = {
    {grpc::StatusCode::OK, "ok"},
    {grpc::StatusCode::CANCELLED, codigoNube::kCancelado},
    {grpc::StatusCode::UNKNOWN, codigoNube::kDesconocido},
    {grpc::StatusCode::INVALID_ARGUMENT, codigoNube::kArgumentoInvalido},
    {grpc::StatusCode::DEADLINE_EXCEEDED, codigoNube::kPlazoVencido},
    {grpc::StatusCode::NOT_FOUND, codigoNube::kNoEncontrado},
    {grpc::StatusCode::ALREADY_EXISTS, codigoNube::kYaExiste},
    {grpc::StatusCode::PERMISSION_DENIED, codigoNube::kPermisoDenegado},
    {grpc::StatusCode::RESOURCE_EXHAUSTED, codigoNube::kRecursoAgotado},
    {grpc::StatusCode::FAILED_PRECONDITION, codigoNube::kPrecondicionFallida},
    {grpc::StatusCode::ABORTED, codigoNube::kAbortado},
    {grpc::StatusCode::OUT_OF_RANGE, "out-of-range"},
    {grpc::StatusCode::UNIMPLEMENTED, codigoNube::kNoImplementado},
    {grpc::StatusCode::INTERNAL, codigoNube::kInterno},
    {grpc::StatusCode::UNAVAILABLE, codigoNube::kNoDisponible},
    {grpc::StatusCode::DATA_LOSS, "data-loss"},
    {grpc::StatusCode::UNAUTHENTICATED, codigoNube::kNoAutenticado},
};

}  // namespace

const char* codigoDeEstado(grpc::StatusCode estado) {
    for (const auto& [e, codigo] : kCodigos)
        if (e == estado) return codigo;
    // Reached by a number outside the table, which the enum can still hold when it was cast from
    // an integer.
    return "unknown";
}

// Does not test for OK, which would give an error with code "ok"; exigirEstadoOk checks first.
ErrorNube errorDeEstado(const grpc::Status& estado) {
    return ErrorNube(codigoDeEstado(estado.error_code()), estado.error_message());
}

void exigirEstadoOk(const grpc::Status& estado) {
    if (!estado.ok()) throw errorDeEstado(estado);
}

}  // namespace ralvenix::plugins::alojado
