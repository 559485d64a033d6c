#pragma once
// What the host hands the application when it starts it, and the one symbol it looks up in
// the app library. Both are built together with one compiler, so C++ types may cross.

#include <functional>

class QWidget;

namespace ralvenix {

namespace plugins {
class TablaPlugins;
}

struct ArranqueApp {
    // The command-line arguments after the program path, as UTF-8 texts; `argv` is null
    // when there are none. They stay valid while the engine runs.
    int argc = 0;
    const char* const* argv = nullptr;
    // The view the application draws its screens in.
    QWidget* vista = nullptr;
    // The interfaces the host's plug-ins published; all are registered before the entry
    // point runs.
    const plugins::TablaPlugins* plugins = nullptr;
    // Absolute path of the engine's asset folder (`data/recursos` beside the program).
    const char* carpetaRecursos = "";
    // To be called once the first screen is in the view: the engine then draws its first
    // frame, and only then the host shows the main window. Later calls change nothing.
    std::function<void()> primeraPantallaLista;
};

}  // namespace ralvenix

#ifdef _WIN32
#define RALVENIX_EXPORTA __declspec(dllexport)
#else
#define RALVENIX_EXPORTA __attribute__((visibility("default")))
#endif

extern "C" {
using RalvenixPuntoEntrada = void (*)(const ralvenix::ArranqueApp& arranque);
RALVENIX_EXPORTA void ralvenix_app_main(const ralvenix::ArranqueApp& arranque);
}

inline constexpr const char* kNombrePuntoEntrada = "ralvenix_app_main";
