#pragma once
// What the screen-rendering tools share: a scene is a screen set up on an environment of its
// own (embedded backend, temporary store), pictured at each of its widths, light and dark,
// into <folder>/<name>_<claro|oscuro>_<width>.png. Runs under Xvfb from tools/render_*.sh.
// Every scene of the program is in one registry (RegistroEscenas.h), which the renderer and
// the whole-screen test walk alike.

#include <QSize>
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

// The scenes of one group of screens (one tools/render_*.sh) with what they share.
struct GrupoEscenas {
    QString nombre;
    std::vector<EscenaRender> escenas;
    OpcionesEscenas opciones{};
};

// Makes the scene's window the active one, so that the keyboard's focus (a dialog's ring on
// its focused button) shows in the picture.
void activarVentana(EntornoPantallas& e);

// Lets pending events run, waits `esperaMs` for animations and saves what the window shows,
// with any open pop-up menu painted where it opened.
void guardarCapturaRender(QWidget* ventana, const QString& ruta, int esperaMs = 300);

// Sets one scene up on a fresh environment of `tamano` in the theme asked for, calls
// `mirar` on it once the screen has settled, then lets the group's writes end.
void montarEscena(const GrupoEscenas& grupo, const EscenaRender& escena, QSize tamano, bool oscuro,
                  const std::function<void(EntornoPantallas&)>& mirar);

// Takes every scene of the groups light then dark, each at its own widths (720 high), into
// `salida`. Returns the exit code.
int renderizarGrupos(const std::vector<GrupoEscenas>& grupos, const QString& salida);

// Takes every scene of the groups light and dark at each of `tamanos` into `salida`, named
// <name>_<claro|oscuro>_<width>x<height>.png, and writes `salida`/index.html: a thumbnail
// and the name of each picture, by group, with what keeps its screen from being whole
// (PantallaEntera.h), also printed. Returns the exit code.
int renderizarTodo(const std::vector<GrupoEscenas>& grupos, const std::vector<QSize>& tamanos, const QString& salida);

}  // namespace ralvenix::pruebas
