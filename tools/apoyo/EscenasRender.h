#pragma once
// What the screen-rendering tools share: a scene is a screen set up on an environment of its
// own (embedded backend, temporary store), pictured at each of its widths, light and dark,
// into <folder>/<name>_<claro|oscuro>_<width>.png. Runs under Xvfb from tools/render_*.sh.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace ralvenix::pruebas {

class EntornoPantallas;

struct EscenaRender {
    QString nombre;
    std::function<void(EntornoPantallas&)> preparar;
    std::vector<int> anchos{1280, 600};
};

// What a tool adds around every scene: state the screens read from their ports, set on the
// fresh environment before the scene, what to wait for once it is pictured, and how long its
// screens' animations want before the picture.
struct OpcionesEscenas {
    std::function<void(EntornoPantallas&)> antes{};
    std::function<void(EntornoPantallas&)> despues{};
    int esperaMs = 300;
};

// Lets pending events run, waits `esperaMs` for animations and saves what the window shows.
void guardarCapturaRender(QWidget* ventana, const QString& ruta, int esperaMs = 300);

// Makes the application, takes every scene light then dark and returns the exit code. The
// output folder is the first argument, "capturas" without one.
int renderizarEscenas(int argc, char** argv, const std::vector<EscenaRender>& escenas, OpcionesEscenas opciones = {});

}  // namespace ralvenix::pruebas
