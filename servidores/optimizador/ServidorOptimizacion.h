#pragma once
// The optimiser over HTTP (HTTPS with a certificate): a POST at any path gets the
// optimiser's answer; bodies over 8 MiB get 413, other methods 405. Each request is
// solved on its own model, several at once on the server's worker threads.
//
// Threads: escuchar() and atender() on one thread (atender() blocks); detener() from any
// thread, before or while atender() runs (atender() then returns, once the requests in
// progress are answered).

#include "http/ServidorHttp.h"
#include "optimizador/ConfiguracionServidor.h"

namespace ralvenix::optimizacion {

class ServidorOptimizacion {
public:
    static constexpr std::size_t kCuerpoMaximo = 8 * 1024 * 1024;

    // Raises std::runtime_error when the certificate or key cannot be loaded.
    explicit ServidorOptimizacion(ConfiguracionServidor configuracion);
    ~ServidorOptimizacion();

    // Binds the address; gives the port (the chosen one when the configuration says 0).
    // Raises std::runtime_error when it cannot bind.
    int escuchar();
    // Serves until detener().
    void atender();
    void detener();

private:
    ConfiguracionServidor configuracion_;
    servidores::ServidorHttp servidor_;
};

}  // namespace ralvenix::optimizacion
