#pragma once
// The last step of start-up: the screens' ports on the process's plug-ins and session
// state, the frame in the host's view, and the first screen (sign-in or the menu shell).

#include <QString>

#include "base/AjustesDespliegue.h"
#include "main/arranque/SecuenciaArranque.h"
#include "registro/TablaPlugins.h"

class QWidget;

namespace ralvenix {

class ProviderSystem;

// `sistema` lives for the whole run. Returns once the screen is in the view.
void mostrarPrimeraPantalla(QWidget* vista, PantallaInicial pantalla, ProviderSystem& sistema,
                            const plugins::TablaPlugins& tabla, AjustesDespliegue ajustes,
                            const QString& carpetaRecursos);

}  // namespace ralvenix
