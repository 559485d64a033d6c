#pragma once
// The main window: a Win32Window that hosts the engine. Once its native window exists it
// creates the engine's view controller on the project, registers the plug-ins, makes the
// view fill the client area, and shows itself only when the engine has drawn its first
// frame, that is the app's first screen.

#include <memory>

#include "motor/ControladorVista.h"
#include "motor/ProyectoMotor.h"
#include "ventana/Win32Window.h"

namespace ralvenix::host {

class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(ProyectoMotor proyecto, FabricaControlador fabrica = crearControladorVista);
    ~EngineWindow() override;

    // The engine running in the window, or null when there is none.
    Motor* motor() const;

protected:
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    void ShowOnFirstFrame();

    ProyectoMotor proyecto_;
    FabricaControlador fabrica_;
    std::unique_ptr<ControladorVista> controlador_;
};

}  // namespace ralvenix::host
