#pragma once
// A screen's listener on the classic diet state of the screens' ports: runs its callback at
// every notification while it lives (the producer screens redraw on it as on the session
// state). Nothing when the ports have no classic diet state. UI thread only.

#include <functional>
#include <memory>

#include "base/Notificador.h"

namespace ralvenix {

class ProviderDieta;

class OyenteDietaClasica {
public:
    explicit OyenteDietaClasica(std::function<void()> alNotificar);
    ~OyenteDietaClasica();
    OyenteDietaClasica(const OyenteDietaClasica&) = delete;
    OyenteDietaClasica& operator=(const OyenteDietaClasica&) = delete;

private:
    std::weak_ptr<ProviderDieta> fuente_;
    Notificador::IdOyente oyente_ = 0;
};

}  // namespace ralvenix
