#pragma once
// The last step of start-up: the screens' ports on the process's plug-ins and session
// state (with the received-diet editor the chat opens through them), the frame in the
// host's view, and the first screen (sign-in or the menu shell).

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "base/AjustesDespliegue.h"
#include "main/arranque/SecuenciaArranque.h"
#include "registro/TablaPlugins.h"

class QWidget;

namespace ralvenix {

class ProviderDieta;
class ProviderSystem;

// `sistema` and `dietaClasica` live for the whole run. Returns once the screen is in the view;
// `avisoSinNube` (why the cloud's data cannot be reached) is then told over it.
void mostrarPrimeraPantalla(QWidget* vista, PantallaInicial pantalla, ProviderSystem& sistema,
                            std::shared_ptr<ProviderDieta> dietaClasica,
                            const plugins::TablaPlugins& tabla, AjustesDespliegue ajustes,
                            const QString& carpetaRecursos, const std::optional<std::string>& avisoSinNube = {});

}  // namespace ralvenix
