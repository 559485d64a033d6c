// ralvenix-cuentas: the account functions of a hosted cloud project as an HTTP service.
//   ralvenix-cuentas --configuracion cuentas.json
// Another address than the loopback only over HTTPS. Prints the address it serves on,
// then serves until SIGTERM or SIGINT, answers the requests in progress and exits 0.
// Exit 2: a bad command line or configuration; 1: it could not start.

#include <fstream>
#include <sstream>
#include <string>

#include "base/Consola.h"
#include "cuentas/AdminIdentityToolkit.h"
#include "cuentas/ClavesPublicadas.h"
#include "cuentas/ConfiguracionCuentas.h"
#include "cuentas/DocumentosFirestoreRest.h"
#include "cuentas/ServidorCuentas.h"
#include "cuentas/VigiaCopias.h"

using namespace ralvenix;
using namespace ralvenix::cuentas;

namespace {

void avisar(const std::string& texto) { escribirEnConsola("ralvenix-cuentas: " + texto, NivelConsola::aviso); }

ConfiguracionCuentas leerConfiguracion(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--configuracion")
        throw std::invalid_argument("uso: ralvenix-cuentas --configuracion cuentas.json");
    std::ifstream archivo(argv[2]);
    if (!archivo) throw std::invalid_argument(std::string("no se puede leer ") + argv[2]);
    std::stringstream texto;
    texto << archivo.rdbuf();
    return ConfiguracionCuentas::desdeJson(texto.str());
}

}  // namespace

int main(int argc, char** argv) {
    ConfiguracionCuentas c;
    try {
        c = leerConfiguracion(argc, argv);
    } catch (const std::exception& e) {
        avisar(e.what());
        return 2;
    }

    try {
        servidores::atenderHastaSenal([&] {
            auto credencial =
                c.modoEmulador() ? CredencialAdmin::deEmulador() : CredencialAdmin::deArchivo(c.archivoCuentaServicio);
            // On the emulators the tokens are unsigned and there are no keys to fetch.
            auto claves = c.modoEmulador() ? nullptr : std::make_shared<ClavesPublicadas>();
            auto servicio = std::make_shared<ServicioCuentas>(
                c.servicio, std::make_shared<AdminIdentityToolkit>(c.projectId, c.emuladorAutenticacion, credencial, c.inquilino),
                std::make_shared<DocumentosFirestoreRest>(c.projectId, c.emuladorDocumentos, credencial),
                std::make_shared<VerificadorTokens>(c.projectId, claves, c.modoEmulador(), nullptr, c.inquilino));
            auto servidor = std::make_shared<ServidorCuentas>(c.escucha, servicio);
            // Backups beyond a user's seventh go as they appear.
            OpcionesVigiaCopias copias;
            copias.projectId = c.projectId;
            copias.emulador = c.emuladorDocumentos;
            copias.credencial = credencial;
            auto vigia = std::make_shared<VigiaCopias>(std::move(copias),
                                                       [servicio](const std::string& uid) { servicio->podarCopias(uid); });
            const int puerto = servidor->escuchar();
            escribirEnConsola("ralvenix-cuentas: escuchando en " + std::string(c.escucha.usaTls() ? "https://" : "http://") +
                              c.escucha.direccion + ":" + std::to_string(puerto));
            // The watch lives as long as the service serves.
            return servidores::ServicioEnMarcha{[servidor, vigia] { servidor->atender(); },
                                                [w = std::weak_ptr(servidor)] {
                                                    if (auto s = w.lock()) s->detener();
                                                }};
        });
    } catch (const std::exception& e) {
        avisar(e.what());
        return 1;
    }
    return 0;
}
