// ralvenix-optimizador: the diet optimiser as an HTTP service.
//   ralvenix-optimizador [--direccion 127.0.0.1] [--puerto 8080] [--segundos-limite 120]
//                        [--certificado cert.pem --clave clave.pem]
// Another address than the loopback only over HTTPS. Prints the address it serves on,
// then serves until SIGTERM or SIGINT, answers the requests in progress and exits 0.

#include <pthread.h>
#include <signal.h>

#include <string>
#include <thread>
#include <vector>

#include "base/Consola.h"
#include "optimizador/ServidorOptimizacion.h"

using namespace ralvenix;
using namespace ralvenix::optimizacion;

int main(int argc, char** argv) {
    ConfiguracionServidor configuracion;
    try {
        configuracion = ConfiguracionServidor::desdeArgumentos(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("ralvenix-optimizador: ") + e.what(), NivelConsola::aviso);
        return 2;
    }

    // The signals are taken by one waiting thread, not by a handler: stopping the server
    // is not something a handler may do. Blocked before any other thread starts, so that
    // every thread inherits the mask.
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGINT);
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);

    try {
        ServidorOptimizacion servidor(configuracion);
        int puerto = servidor.escuchar();
        escribirEnConsola("ralvenix-optimizador: escuchando en " +
                          std::string(configuracion.usaTls() ? "https://" : "http://") + configuracion.direccion + ":" +
                          std::to_string(puerto));
        std::thread([&servidor, senales] {
            int senal = 0;
            sigwait(&senales, &senal);
            servidor.detener();
        }).detach();
        servidor.atender();
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("ralvenix-optimizador: ") + e.what(), NivelConsola::aviso);
        return 1;
    }
    return 0;
}
