// ralvenix-optimizador: the diet optimiser as an HTTP service.
//   ralvenix-optimizador [--direccion 127.0.0.1] [--puerto 8080] [--segundos-limite 120]
//                        [--certificado cert.pem --clave clave.pem] [--trabajadores N]
//                        [--segundos-espera-trabajador 2] [--memoria-mib 1024]
// Another address than the loopback only over HTTPS. Prints the address it serves on,
// then serves until SIGTERM or SIGINT, answers the requests in progress and exits 0.

#include <string>
#include <memory>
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

    try {
        servidores::atenderHastaSenal([&] {
            auto servidor = std::make_shared<ServidorOptimizacion>(configuracion);
            const int puerto = servidor->escuchar();
            escribirEnConsola("ralvenix-optimizador: escuchando en " +
                              std::string(configuracion.usaTls() ? "https://" : "http://") + configuracion.direccion +
                              ":" + std::to_string(puerto));
            return servidores::ServicioEnMarcha{[servidor] { servidor->atender(); },
                                                [w = std::weak_ptr(servidor)] {
                                                    if (auto s = w.lock()) s->detener();
                                                }};
        });
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("ralvenix-optimizador: ") + e.what(), NivelConsola::aviso);
        return 1;
    }
    return 0;
}
