#pragma once
// A signed-in session record with every field away from its constructor value, so that a
// comparison of whole records notices any field that is lost or changed.

#include "modelos/userConfig.h"

namespace ralvenix::pruebas {

inline UserConfig sesionIniciadaCompleta() {
    UserConfig c;
    c.id = UserConfig::kIdSesion;
    c.idFirebase = "uid-1";
    c.name = "Ana";
    c.mail = "ana@ejemplo.mx";
    c.phone = "+52 55 1234 5678";
    c.ocupation = {"nutrióloga", ""};
    c.espInteres = "bovinos";
    c.languageSelect = std::nullopt;
    c.themeSelect = true;
    c.rotacionAutomatica = false;
    c.isLogin = true;
    c.firstIntoApp = false;
    c.primeraEntrada = true;
    c.status = kEstadoUserLogin;
    c.databaseVersion = 3;
    c.contadorVersionesRev = 0;
    c.databaseUpdated = false;
    c.appUpdated = false;
    c.appUpdateRequered = true;
    c.url_App_iOS = "https://ios";
    c.url_App_Android = "https://android";
    c.dietasRecibidas = 4;
    c.tipoUsuario = "superAdmin";
    c.fechaActualizacionAlimentos = FechaHora::utc(2000, 1, 1);
    c.fechaActualizacionRequerimientos = FechaHora::utc(2025, 3, 7, 14, 5, 9, 123456);
    return c;
}

// The record as a read gives it back: the same instants, in local time.
inline UserConfig comoSeLee(UserConfig c) {
    if (c.fechaActualizacionAlimentos) c.fechaActualizacionAlimentos = c.fechaActualizacionAlimentos->aLocal();
    if (c.fechaActualizacionRequerimientos)
        c.fechaActualizacionRequerimientos = c.fechaActualizacionRequerimientos->aLocal();
    return c;
}

}  // namespace ralvenix::pruebas
