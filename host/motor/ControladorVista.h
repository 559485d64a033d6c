#pragma once
// The engine together with the view it draws the app in, owned as one: releasing the
// controller destroys the view (the app's screens with it) and then shuts the engine down.

#include <QSize>
#include <QWidget>
#include <memory>

#include "motor/Motor.h"
#include "motor/ProyectoMotor.h"

namespace ralvenix::host {

class ControladorVista {
public:
    // A view of `tamano` (Qt's device-independent pixels) and an engine that runs
    // `puntoEntrada` in it with the project's arguments; the app is started.
    ControladorVista(QSize tamano, const ProyectoMotor& proyecto, PuntoEntradaApp puntoEntrada,
                     const QString& carpetaPrograma);
    ~ControladorVista();
    ControladorVista(const ControladorVista&) = delete;
    ControladorVista& operator=(const ControladorVista&) = delete;

    Motor* motor() const { return motor_.get(); }
    QWidget* vista() const { return vista_.data(); }

    // Force a redraw: the engine schedules a frame.
    void forzarRedibujo();

private:
    QPointer<QWidget> vista_;
    std::unique_ptr<Motor> motor_;
};

// How a main window gets its controller; tests give one that runs an app of their own.
using FabricaControlador = std::function<std::unique_ptr<ControladorVista>(QSize, const ProyectoMotor&)>;

// A controller on the app library of `proyecto`, found beside the program. When the library
// or its entry point cannot be loaded, the reason and "Failed to create view controller."
// go to standard error and the result is null.
std::unique_ptr<ControladorVista> crearControladorVista(QSize tamano, const ProyectoMotor& proyecto);

}  // namespace ralvenix::host
