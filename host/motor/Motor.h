#pragma once
// The engine the host runs the app on: it starts the app's entry point inside a view, keeps
// the plug-in table the app reaches its plug-ins through, and draws frames of the view.
//
// A frame is the whole view painted once. The engine draws none until the app says its
// first screen is in the view, so whoever waits for the next frame (the main window, to
// show itself) sees the app's first screen and never an empty view.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "main/PuntoEntrada.h"
#include "registro/TablaPlugins.h"

namespace ralvenix::host {

using PuntoEntradaApp = std::function<void(const ArranqueApp&)>;

class Motor : public QObject {
public:
    Motor(PuntoEntradaApp puntoEntrada, std::vector<std::string> argumentos, std::string carpetaRecursos,
          QWidget* vista);

    // Starts the app: its entry point runs from the event loop, after whatever the caller
    // does next (registering the plug-ins, attaching the view).
    void arrancar();

    // A registrar for the plug-in `identificador`, to hand to its registration function.
    plugins::RegistradorPlugin registradorPlugin(const std::string& identificador);
    const plugins::TablaPlugins& plugins() const { return plugins_; }

    // `alDibujar` runs once, right after the next frame has been drawn.
    void alSiguienteCuadro(std::function<void()> alDibujar);

    // Schedules a frame, so that the next one comes without waiting for input.
    void programarCuadro();

    // The installed fonts changed: every widget of the view lays its text out again.
    void recargarFuentesSistema();

    // What happens when the entry point fails; by default the failure is written to
    // standard error and the program ends with exit code 1 (the window would never show).
    void alFallarArranque(std::function<void(const std::string&)> alFallar);

private:
    void ejecutarPuntoEntrada();
    void marcarPrimeraPantalla();
    void dibujarCuadro();

    PuntoEntradaApp puntoEntrada_;
    std::vector<std::string> argumentos_;
    std::vector<const char*> argv_;
    std::string carpetaRecursos_;
    QPointer<QWidget> vista_;
    plugins::TablaPlugins plugins_;
    std::vector<std::function<void()>> alSiguienteCuadro_;
    std::function<void(const std::string&)> alFallar_;
    bool primeraPantallaLista_ = false;
    bool cuadroPendiente_ = false;
};

}  // namespace ralvenix::host
