/*
 * Describes how the session record is stored. One table ties each stored property name to the
 * member that holds it and to the value read when the record lacks it. The first call builds the
 * table and later calls return the same object, so callers share one read-only description.
 */
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

namespace ralvenix {

// A property the stored record lacks reads as null where the field may be null, and
// otherwise as the empty text, the empty list, false, or the store's absent integer.
const ColeccionLocal<UserConfig>& coleccionUserConfig() {
    using U = UserConfig;
    // The quoted names are the keys in the store, so changing one makes existing records read its
    // default instead of their value. The list is kept by hand in character-code order:
    // `appUpdateRequered` precedes `appUpdated` because 'R' sorts before 'd'. A missing `isLogin`
    // reads null, while a missing `primeraEntrada` reads false.
    static const ColeccionLocal<U> c{
        "UserConfig",
        &U::id,
        IndiceUid::sinIndice,
        {
            campo("appUpdateRequered", &U::appUpdateRequered, false),
            campo("appUpdated", &U::appUpdated, false),
            campo("contadorVersionesRev", &U::contadorVersionesRev, kEnteroAusente),
            campo("databaseUpdated", &U::databaseUpdated, false),
            campo("databaseVersion", &U::databaseVersion, kEnteroAusente),
            campo("dietasRecibidas", &U::dietasRecibidas, kEnteroAusente),
            campo("espInteres", &U::espInteres, ""),
            campo("fechaActualizacionAlimentos", &U::fechaActualizacionAlimentos, std::nullopt),
            campo("fechaActualizacionRequerimientos", &U::fechaActualizacionRequerimientos, std::nullopt),
            campo("firstIntoApp", &U::firstIntoApp, std::nullopt),
            campo("idFirebase", &U::idFirebase, std::nullopt),
            campo("isLogin", &U::isLogin, std::nullopt),
            campo("languageSelect", &U::languageSelect, std::nullopt),
            campo("mail", &U::mail, std::nullopt),
            campo("name", &U::name, std::nullopt),
            campo("ocupation", &U::ocupation, {}),
            campo("phone", &U::phone, std::nullopt),
            campo("primeraEntrada", &U::primeraEntrada, false),
            campo("rotacionAutomatica", &U::rotacionAutomatica, std::nullopt),
            campo("status", &U::status, ""),
            campo("themeSelect", &U::themeSelect, false),
            campo("tipoUsuario", &U::tipoUsuario, ""),
            campo("url_App_Android", &U::url_App_Android, ""),
            campo("url_App_iOS", &U::url_App_iOS, ""),
        }};
    return c;
}

}  // namespace ralvenix
