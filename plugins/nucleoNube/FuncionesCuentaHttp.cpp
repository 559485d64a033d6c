#include "nucleoNube/FuncionesCuentaHttp.h"

#include "base/Json.h"
#include "nucleoNube/http/PeticionHttpNube.h"

namespace ralvenix::plugins {

FuncionesCuentaHttp::FuncionesCuentaHttp(std::string urlBase, std::chrono::milliseconds espera)
    : urlBase_(std::move(urlBase)), espera_(espera) {
    while (!urlBase_.empty() && urlBase_.back() == '/') urlBase_.pop_back();
}

QCoro::Task<RespuestaFuncion> FuncionesCuentaHttp::llamar(std::string funcion, std::optional<Mapa> cuerpo,
                                                          std::string tokenIdentidad) {
    if (!red_) red_ = std::make_unique<QNetworkAccessManager>();
    PeticionHttpNube p;
    p.url = urlBase_ + "/" + funcion;
    p.espera = espera_;
    if (!tokenIdentidad.empty()) p.cabeceras.emplace_back("Authorization", "Bearer " + tokenIdentidad);
    if (cuerpo) {
        p.cabeceras.emplace_back("Content-Type", "application/json");
        p.cuerpo = escribirJson(Valor(*cuerpo));
    }
    auto r = co_await enviarHttpNube(*red_, std::move(p));
    co_return r;
}

}  // namespace ralvenix::plugins
