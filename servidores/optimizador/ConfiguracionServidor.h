#pragma once
// How the optimisation server is started: the command line of `ralvenix-optimizador`.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ralvenix::optimizacion {

struct ConfiguracionServidor {
    std::string direccion = "127.0.0.1";
    int puerto = 8080;  // 0: any free port
    std::string certificado;  // PEM files; both given: HTTPS
    std::string clave;
    std::chrono::duration<double> limite = std::chrono::seconds(120);  // per request

    bool usaTls() const { return !certificado.empty() || !clave.empty(); }
    bool esLocal() const;

    // Reads --direccion, --puerto, --certificado, --clave, --segundos-limite. Raises
    // std::invalid_argument with the text for the user on anything else or a bad value,
    // and for an address other than the loopback without a certificate and key: the
    // requests carry the user's data and must not cross a network in clear.
    static ConfiguracionServidor desdeArgumentos(const std::vector<std::string>& argumentos);
};

}  // namespace ralvenix::optimizacion
