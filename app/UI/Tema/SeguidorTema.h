#pragma once
// How a control follows the dark theme flag: it is told the flag at once and again each
// time the session state notifies a different value. The listener goes with the follower.
// UI thread only.

#include <functional>

#include "base/Notificador.h"

namespace ralvenix {

class SeguidorTema {
public:
    // Listens to the session state of the screens' ports (when there is one).
    explicit SeguidorTema(std::function<void(bool oscuro)> alCambiar);
    ~SeguidorTema();
    SeguidorTema(const SeguidorTema&) = delete;
    SeguidorTema& operator=(const SeguidorTema&) = delete;

    bool oscuro() const { return oscuro_; }

private:
    std::function<void(bool)> alCambiar_;
    Notificador* fuente_ = nullptr;
    Notificador::IdOyente oyente_ = 0;
    bool oscuro_ = false;
};

}  // namespace ralvenix
