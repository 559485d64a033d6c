#pragma once
// The account functions of a hosted service, over HTTP: "<base>/<name>", a GET for
// getVersion and a JSON POST for the others, the identity token as a bearer credential,
// and a time limit on every request.

#include <QNetworkAccessManager>

#include <chrono>
#include <memory>
#include <string>

#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

namespace ralvenix::plugins {

class FuncionesCuentaHttp : public IFuncionesCuenta {
public:
    FuncionesCuentaHttp(std::string urlBase, std::chrono::milliseconds espera);

    QCoro::Task<RespuestaFuncion> llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                         std::string tokenIdentidad) override;

private:
    std::string urlBase_;
    std::chrono::milliseconds espera_;
    std::unique_ptr<QNetworkAccessManager> red_;  // made on first use, on the caller's thread
};

}  // namespace ralvenix::plugins
