#include "ventana/EngineWindow.h"

#include <QGuiApplication>

#include "ventana/RegistroPluginsHost.h"

namespace ralvenix::host {

EngineWindow::EngineWindow(ProyectoMotor proyecto, FabricaControlador fabrica)
    : proyecto_(std::move(proyecto)), fabrica_(std::move(fabrica)) {}

EngineWindow::~EngineWindow() { controlador_.reset(); }

Motor* EngineWindow::motor() const { return controlador_ ? controlador_->motor() : nullptr; }

bool EngineWindow::OnWindowCreated() {
    if (!Win32Window::OnWindowCreated()) return false;
    controlador_ = fabrica_(ClientBounds().size(), proyecto_);
    if (!controlador_ || !controlador_->motor() || !controlador_->vista()) return false;
    Motor& motor = *controlador_->motor();
    // Registered before the app's entry point runs, so every plug-in is there for its
    // first call.
    RegisterHostPlugins(motor);
    AttachChild(controlador_->vista());
    motor.alSiguienteCuadro([this] { ShowOnFirstFrame(); });
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &motor, [&motor] { motor.recargarFuentesSistema(); });
    controlador_->forzarRedibujo();
    return true;
}

void EngineWindow::OnWindowDestroyed() {
    // The field is clear before the view and the engine go.
    auto liberado = std::move(controlador_);
    liberado.reset();
    Win32Window::OnWindowDestroyed();
}

void EngineWindow::ShowOnFirstFrame() { ShowNormal(); }

}  // namespace ralvenix::host
