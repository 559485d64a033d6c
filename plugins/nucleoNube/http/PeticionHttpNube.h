#pragma once
// One HTTP request of the cloud clients (account functions, sign-in), on Qt's network
// access and the caller's event loop, bounded as a whole by its time limit: a peer that
// trickles bytes keeps nobody waiting. No answer at all raises ErrorNube ("unavailable",
// "deadline-exceeded") whose text names the host only: the address may carry an API key.

#include <QNetworkAccessManager>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

namespace ralvenix::plugins {

struct PeticionHttpNube {
    std::string url;
    std::vector<std::pair<std::string, std::string>> cabeceras;
    std::optional<std::string> cuerpo;  // nullopt: a GET; otherwise a POST of it
    std::chrono::milliseconds espera{15000};
};

// Any status is an answer (the caller reads it); `red` must outlive the request.
QCoro::Task<RespuestaFuncion> enviarHttpNube(QNetworkAccessManager& red, PeticionHttpNube peticion);

}  // namespace ralvenix::plugins
