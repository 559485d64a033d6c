#pragma once
// The HTTP client the services use (the optimisation service, the account functions, the
// version check): one request, its status code and body. An interface, so that tests can
// point it at a loopback peer or replace it.

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <qcoro/qcorotask.h>

namespace ralvenix {

struct RespuestaHttp {
    int estado = 0;
    std::string cuerpo;
};

// No HTTP answer at all: the address is wrong, the connection failed or dropped, or the
// time-out ran out. `expiro` tells the time-out apart.
class ErrorHttp : public std::runtime_error {
public:
    ErrorHttp(const std::string& mensaje, bool expiro) : std::runtime_error(mensaje), expiro_(expiro) {}
    bool expiro() const { return expiro_; }

private:
    bool expiro_;
};

class ClienteHttp {
public:
    using Cabeceras = std::map<std::string, std::string>;
    virtual ~ClienteHttp() = default;

    virtual QCoro::Task<RespuestaHttp> post(std::string url, Cabeceras cabeceras, std::string cuerpo,
                                            std::chrono::milliseconds tiempoEspera) = 0;
    virtual QCoro::Task<RespuestaHttp> get(std::string url, Cabeceras cabeceras,
                                           std::chrono::milliseconds tiempoEspera) = 0;

    // The program's client (Qt's network access, on the UI thread's event loop).
    static std::shared_ptr<ClienteHttp> crear();
};

}  // namespace ralvenix
