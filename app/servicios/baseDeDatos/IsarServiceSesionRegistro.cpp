// The session record's part of a logout: the stored record (local id 1) becomes a
// signed-out one; the user's settings, the version-check counter and the store links stay.
// It is read and stored whole as the typed record, in one transaction, so that a renamed
// field cannot quietly drop out of the reset.
#include "baseDatosLocal/ErrorBaseDatos.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

namespace ralvenix {
namespace {

void cerrarEnElRegistro(UserConfig& sesion) {
    sesion.isLogin = false;
    sesion.name = sesion.mail = sesion.phone = sesion.idFirebase = std::string();
    sesion.espInteres.clear();
    sesion.status.clear();
    sesion.tipoUsuario.clear();
    sesion.appUpdateRequered = false;
    sesion.appUpdated = true;
    sesion.databaseUpdated = true;
    sesion.databaseVersion = 0;
    sesion.fechaActualizacionAlimentos.reset();
    sesion.fechaActualizacionRequerimientos.reset();
}

}  // namespace

QCoro::Task<> IsarService::restablecerSesionCerrada() {
    auto bd = co_await db();
    auto restablecer = [](plugins::IEscritura& e) {
        std::optional<UserConfig> sesion = coleccionUserConfig().obtener(e, UserConfig::kIdSesion);
        if (!sesion) throw plugins::ErrorBaseDatos("No session record to sign out");
        cerrarEnElRegistro(*sesion);
        coleccionUserConfig().poner(e, *sesion);
    };
    co_await escribirAsincrono(*bd, std::move(restablecer));
}

}  // namespace ralvenix
