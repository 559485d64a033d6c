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
    // A request's fixed part holds the solver's model beside the buffers.
    ConfiguracionServidor() {
        puerto = 8080;
        memoriaFija = 1024 * 1024;
    }
    std::chrono::duration<double> limite = std::chrono::seconds(120);  // per request
    // Optimisations at once, and how long a request waits for one of them to come free
    // before it is answered 503 (the wait does not count against `limite`).
    int trabajadores = trabajadoresPorDefecto();
    std::chrono::duration<double> esperaTrabajador = std::chrono::seconds(2);

    // One per processor, at least 2.
    static int trabajadoresPorDefecto();

    // Reads --direccion, --puerto, --certificado, --clave, --segundos-limite, --trabajadores,
    // --segundos-espera-trabajador, --memoria-mib (memoriaPeticiones). Raises
    // std::invalid_argument with the text for the user on anything else or a bad value,
    // and for an address other than the loopback without a certificate and key: the
    // requests carry the user's data and must not cross a network in clear.
    static ConfiguracionServidor desdeArgumentos(const std::vector<std::string>& argumentos);
};

}  // namespace ralvenix::optimizacion
