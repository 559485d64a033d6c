#pragma once
// A screen's listener on the session state of the screens' ports: runs its callback at
// every notification while it lives (a screen holds one to redraw). UI thread only.

#include <functional>

#include "base/Notificador.h"

namespace ralvenix {

class OyenteSesion {
public:
    explicit OyenteSesion(std::function<void()> alNotificar);
    ~OyenteSesion();
    OyenteSesion(const OyenteSesion&) = delete;
    OyenteSesion& operator=(const OyenteSesion&) = delete;

private:
    Notificador* fuente_ = nullptr;
    Notificador::IdOyente oyente_ = 0;
};

}  // namespace ralvenix
