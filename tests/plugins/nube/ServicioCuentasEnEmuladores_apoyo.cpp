/*
 * Builds an account service against the two emulators and serves it over HTTP from a background
 * thread. The constructor gives one emulator credential to both the account and the document
 * calls, adds a token verifier with a movable clock, and listens before it starts the thread. The
 * destructor undoes this in order.
 */
#include "plugins/nube/ServicioCuentasEnEmuladores.h"

#include <chrono>

#include "cuentas/AdminIdentityToolkit.h"
#include "cuentas/DocumentosFirestoreRest.h"
#include "servidores/cuentas/Emuladores_apoyo.h"

namespace ralvenix::pruebas {

ServicioCuentasEnEmuladores::ServicioCuentasEnEmuladores(const std::string& emuladorDocumentos,
                                                         const std::string& proyectoDocumentos,
                                                         const std::string& emuladorAutenticacion,
                                                         const std::string& inquilino) {
    auto credencial = cuentas::CredencialAdmin::deEmulador();
    cuentas::ConfiguracionServicio configuracion;
    configuracion.version = {"1.0.0", "1.0.0", "", "", 1};
    const std::string proyectoCuentas = proyectoAutenticacion();
    auto servicio = std::make_shared<cuentas::ServicioCuentas>(
        configuracion,
        std::make_shared<cuentas::AdminIdentityToolkit>(proyectoCuentas, emuladorAutenticacion, credencial, inquilino),
        std::make_shared<cuentas::DocumentosFirestoreRest>(proyectoDocumentos, emuladorDocumentos, credencial),
        std::make_shared<cuentas::VerificadorTokens>(proyectoCuentas, nullptr, true,
                                                     [d = desfase_] {
                                                         using namespace std::chrono;
                                                         const auto ahora = system_clock::now().time_since_epoch();
                                                         // The lambda shares ownership of the offset and
                                                         // reads it at each call, so adelantarReloj(3600)
                                                         // makes later checks run an hour ahead.
                                                         return duration_cast<seconds>(ahora).count() + d->load();
                                                     },
                                                     inquilino));
    servidor_ = std::make_unique<cuentas::ServidorCuentas>(servidores::EscuchaHttp{"127.0.0.1", 0, "", ""}, servicio);
    // Port 0 lets the system pick a free one, so the address is known only once escuchar returns.
    url_ = "http://127.0.0.1:" + std::to_string(servidor_->escuchar()) + "/cuentas";
    hilo_ = std::thread([s = servidor_.get()] { s->atender(); });
}

ServicioCuentasEnEmuladores::~ServicioCuentasEnEmuladores() {
    // Stopping comes first; otherwise join would wait on atender.
    servidor_->detener();
    hilo_.join();
}

}  // namespace ralvenix::pruebas
