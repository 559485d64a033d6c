// The session record's part of a logout: the stored record (local id 1) becomes a
// signed-out one; the user's settings, the version-check counter and the store links stay.
#include "baseDatosLocal/ErrorBaseDatos.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/OperacionesLocales.h"

namespace ralvenix {
namespace {

constexpr const char* kColeccionSesion = "UserConfig";
constexpr std::int64_t kIdSesion = 1;

void cerrarEnElRegistro(Mapa& sesion) {
    sesion["isLogin"] = false;
    for (const char* texto : {"name", "mail", "phone", "espInteres", "idFirebase", "status", "tipoUsuario"})
        sesion[texto] = std::string();
    sesion["appUpdateRequered"] = false;
    sesion["appUpdated"] = true;
    sesion["databaseUpdated"] = true;
    sesion["databaseVersion"] = std::int64_t{0};
    sesion["fechaActualizacionAlimentos"] = Valor();
    sesion["fechaActualizacionRequerimientos"] = Valor();
}

}  // namespace

QCoro::Task<> IsarService::restablecerSesionCerrada() {
    auto bd = co_await baseDatosAbierta();
    auto restablecer = [](plugins::IEscritura& e) {
        std::optional<Mapa> sesion = e.obtener(kColeccionSesion, kIdSesion);
        if (!sesion) throw plugins::ErrorBaseDatos("No session record to sign out");
        cerrarEnElRegistro(*sesion);
        e.poner(kColeccionSesion, *sesion);
    };
    co_await escribirAsincrono(*bd, std::move(restablecer));
}

}  // namespace ralvenix
