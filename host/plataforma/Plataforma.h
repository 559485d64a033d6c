#pragma once
// What the host needs of the operating system beyond Qt. Windows has its own implementation
// in one file (PlataformaWindows.cpp); the freedesktop one (X11, Wayland, D-Bus) serves the
// other systems.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/ModoTema.h"

class QWidget;

namespace ralvenix::host {

// Before anything else: a program started from a console writes to it.
void prepararConsola();

// The UI thread's set-up before Qt starts, and its tear-down after the loop ends.
void iniciarHiloInterfaz();
void terminarHiloInterfaz();

// The arguments after the program path as UTF-8 texts; one that cannot be converted is an
// empty text in its place.
std::vector<std::string> CollectCommandLineArgs(int argc, char** argv);

// Why no window can be opened (a message for standard error), or nothing when one can.
// Asked before Qt starts, since Qt aborts the process when it finds no display.
std::optional<std::string> faltaPantallaSistema();

// The desktop's light or dark preference for applications; nothing when it cannot be read.
std::optional<ModoTema> leerModoTemaSistema();

// Gives the window's title bar the light or dark mode, where the window system allows.
void aplicarModoBarraTitulo(QWidget& ventana, ModoTema modo);

// Calls `alCambiar` whenever the desktop's preference changes, while `ventana` lives.
void observarCambiosTemaSistema(QWidget& ventana, std::function<void()> alCambiar);

}  // namespace ralvenix::host
