#include "cuentas/ServidorCuentas.h"

#include <httplib.h>

#include <algorithm>

namespace ralvenix::cuentas {
namespace {

// "/base/changeEmail" → "changeEmail".
std::string funcionDe(const std::string& ruta) {
    const auto barra = ruta.rfind('/');
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

std::string tokenPortador(const httplib::Request& p) {
    const std::string a = p.get_header_value("Authorization");
    return a.rfind("Bearer ", 0) == 0 ? a.substr(7) : std::string();
}

void responder(httplib::Response& r, const plugins::RespuestaFuncion& f, const char* tipo) {
    r.status = f.estado;
    r.set_content(f.cuerpo, f.estado == 200 ? tipo : "text/plain; charset=utf-8");
}

servidores::EscuchaHttp conSuMemoria(servidores::EscuchaHttp escucha) {
    escucha.memoriaPeticiones = std::min(escucha.memoriaPeticiones, ServidorCuentas::kMemoriaPeticiones);
    return escucha;
}

}  // namespace

ServidorCuentas::ServidorCuentas(servidores::EscuchaHttp escucha, std::shared_ptr<ServicioCuentas> servicio)
    : servicio_(std::move(servicio)), servidor_(conSuMemoria(std::move(escucha)), servidores::LimitesPeticion{kCuerpoMaximo}) {
    httplib::Server& s = servidor_.http();
    s.set_tcp_nodelay(true);
    s.set_read_timeout(30, 0);
    s.set_write_timeout(30, 0);
    s.Post(".*", [this](const httplib::Request& p, httplib::Response& r) {
        const std::string funcion = funcionDe(p.path);
        if (funcion == "getVersion") {
            r.status = 405;
            return;
        }
        responder(r, servicio_->atender(funcion, tokenPortador(p), p.body), "text/plain; charset=utf-8");
    });
    s.Get(".*", [this](const httplib::Request& p, httplib::Response& r) {
        if (funcionDe(p.path) != "getVersion") {
            r.status = funcionDe(p.path).empty() ? 404 : 405;
            return;
        }
        responder(r, servicio_->atender("getVersion", "", std::nullopt), "application/json");
    });
    auto noPermitido = [](const httplib::Request&, httplib::Response& r) { r.status = 405; };
    s.Put(".*", noPermitido);
    s.Patch(".*", noPermitido);
    s.Delete(".*", noPermitido);
    s.Options(".*", noPermitido);
}

ServidorCuentas::~ServidorCuentas() = default;

}  // namespace ralvenix::cuentas
