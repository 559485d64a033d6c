#include "UI/Marco/OyenteSesion.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

OyenteSesion::OyenteSesion(std::function<void()> alNotificar) {
    if (ProviderSystem* s = puertosPantallas().sistema) {
        fuente_ = s;
        oyente_ = s->agregarOyente(std::move(alNotificar));
    }
}

OyenteSesion::~OyenteSesion() {
    // The session state outlives the screens unless a test replaced the ports' state.
    if (fuente_ && puertosPantallas().sistema == fuente_) fuente_->quitarOyente(oyente_);
}

}  // namespace ralvenix
