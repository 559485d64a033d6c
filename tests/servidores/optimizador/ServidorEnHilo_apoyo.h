#pragma once
// The optimisation server on the loopback, on a free port, served by a thread of the test
// for as long as the object lives.

#include <string>
#include <thread>

#include "optimizador/ServidorOptimizacion.h"

namespace ralvenix::pruebas {

class ServidorEnHilo {
public:
    explicit ServidorEnHilo(optimizacion::ConfiguracionServidor configuracion = local(),
                            optimizacion::ServidorOptimizacion::Resolutor resolutor = {})
        : servidor_(configuracion, std::move(resolutor)), puerto_(servidor_.escuchar()), hilo_([this] { servidor_.atender(); }) {}
    ~ServidorEnHilo() {
        servidor_.detener();
        hilo_.join();
    }

    std::string url(const std::string& ruta = "/") const {
        return "http://127.0.0.1:" + std::to_string(puerto_) + ruta;
    }

    int puerto() const { return puerto_; }

    static optimizacion::ConfiguracionServidor local() {
        optimizacion::ConfiguracionServidor c;
        c.puerto = 0;
        return c;
    }

private:
    optimizacion::ServidorOptimizacion servidor_;
    int puerto_;
    std::thread hilo_;
};

}  // namespace ralvenix::pruebas
