#pragma once
// How the optimisation server is started: the command line of `ralvenix-optimizador`.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "http/ServidorHttp.h"

namespace ralvenix::optimizacion {

// Where it listens (port 8080 unless told), and the solver's limit.
struct ConfiguracionServidor : servidores::EscuchaHttp {
    ConfiguracionServidor() { puerto = 8080; }
    std::chrono::duration<double> limite = std::chrono::seconds(120);  // per request

    // Reads --direccion, --puerto, --certificado, --clave, --segundos-limite. Raises
    // std::invalid_argument with the text for the user on anything else or a bad value,
    // and for an address other than the loopback without a certificate and key: the
    // requests carry the user's data and must not cross a network in clear.
    static ConfiguracionServidor desdeArgumentos(const std::vector<std::string>& argumentos);
};

}  // namespace ralvenix::optimizacion
