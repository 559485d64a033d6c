#pragma once
// The life cycle shared by all main-window objects of the process: how many are alive, and
// whether the window class (what every window of the host shares) is registered. The class
// is registered at the first opening and dropped when the last window object goes; a later
// opening registers it again. Used on the UI thread only.

#include <functional>

namespace ralvenix::host {

class CicloVentanas {
public:
    using Accion = std::function<void()>;
    CicloVentanas(Accion registrarClase, Accion anularClase);

    void ventanaCreada();      // a window object was constructed
    void ventanaDestruida();   // a window object was destroyed
    void asegurarClase();      // before a window opens: registers the class when it is not
    void anularSiNoQuedan();   // after a window was disposed: drops the class with the last one

    int liveWindowCount() const { return vivas_; }
    bool claseRegistrada() const { return registrada_; }

private:
    Accion registrarClase_;
    Accion anularClase_;
    int vivas_ = 0;
    bool registrada_ = false;
};

}  // namespace ralvenix::host
