#pragma once
// The optimiser over HTTP (HTTPS with a certificate): a POST at any path gets the
// optimiser's answer; bodies over 8 MiB get 413, a body sent as a form or a file 415,
// other methods 405. Each request is solved on its own model, `trabajadores` at once; a
// request that finds them all busy for `esperaTrabajador` gets 503 with Retry-After.
// Connections are served as ServidorHttp serves them: a request that is not in within
// `plazoPeticion` gets 408, and idle connections hold no solver. The time limit starts
// when the body begins to arrive: a body still arriving at it gets 408 at once; the wait
// for a solver does not count. What the requests hold while they are read and solved
// stays within the configuration's memory budget: one that does not fit is answered 503
// with Retry-After at once. Every refusal, the front's included, is the JSON
// {"status":"error","error":…}.
//
// Threads: escuchar() and atender() on one thread (atender() blocks); detener() from any
// thread, before or while atender() runs (atender() then returns, once the requests in
// progress are answered).

#include <chrono>
#include <functional>
#include <string_view>

#include "http/ServidorHttp.h"
#include "optimizacion/Optimizador.h"
#include "optimizador/ConfiguracionServidor.h"
#include "optimizador/PuertaTrabajadores.h"

namespace ralvenix::optimizacion {

class ServidorOptimizacion {
public:
    static constexpr std::size_t kCuerpoMaximo = 8 * 1024 * 1024;

    // What answers a body whose time limit starts at `inicio`: the optimiser with the
    // configuration's time limit unless told (tests hand in one whose pace they set).
    using Resolutor = std::function<RespuestaOptimizador(std::string_view, std::chrono::steady_clock::time_point inicio)>;

    // Raises std::runtime_error when the certificate or key cannot be loaded.
    explicit ServidorOptimizacion(ConfiguracionServidor configuracion, Resolutor resolutor = {});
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
    PuertaTrabajadores puerta_;
    Resolutor resolutor_;
};

}  // namespace ralvenix::optimizacion
