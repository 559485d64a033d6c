#include "pantallas/CerrarSesion.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

QCoro::Task<bool> terminarSesion(FinDeSesion fin) {
    ProviderSystem& sistema = sistemaPantallas();
    // A profile update heard from here on would store the signed-in record again.
    sistema.dejarDeEscucharPerfil();
    std::optional<UserConfig> cerrada;
    try {
        // Stops the mirror, resets the record, then turns the store to no account; no
        // suspension follows the last step, so the shell below stores nothing meanwhile.
        // Held in a local first: GCC 12 destroys a task awaited straight out of a conditional
        // expression while it is still running.
        auto cierre = fin == FinDeSesion::eliminarLaCuenta ? puertosPantallas().isar().eliminarCuentaYCerrarSesion()
                                                           : puertosPantallas().isar().cerrarSesion();
        cerrada = co_await std::move(cierre);
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("No se pudo cerrar la sesión: ") + e.what(), NivelConsola::aviso);
    }
    if (!cerrada) {
        if (fin == FinDeSesion::cerrar) {
            // Still signed in: the mirror and the profile listener take up again.
            const bool conIdNube = !sistema.userConfig.idFirebase.value_or("").empty();
            sistema.set_User(sistema.userConfig);
            if (conIdNube) sistema.escucharCambiosEnDocumento();
        }
        co_return false;
    }
    sistema.set_User(std::move(*cerrada));
    co_return true;
}

void volverAlInicio(QPointer<QWidget> contexto) {
    Marco* marco = contexto ? Marco::de(contexto) : Marco::principal();
    if (marco) marco->reemplazarPila(std::make_unique<pantalla_inicarSesion>());
}

QCoro::Task<bool> cerrarSesionYVolverAlInicio(QPointer<QWidget> contexto, FinDeSesion fin) {
    const bool cerrada = co_await terminarSesion(fin);
    if (!cerrada) {
        Marco* marco = contexto ? Marco::de(contexto) : Marco::principal();
        MostrarAlerta::error(contexto ? contexto.data() : marco,
                             QStringLiteral("No se pudo cerrar la sesión. Inténtalo de nuevo."));
        co_return false;
    }
    volverAlInicio(contexto);
    co_return true;
}

}  // namespace ralvenix
