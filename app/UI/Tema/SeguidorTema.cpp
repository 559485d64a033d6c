#include "UI/Tema/SeguidorTema.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

SeguidorTema::SeguidorTema(std::function<void(bool oscuro)> alCambiar)
    : alCambiar_(std::move(alCambiar)), oscuro_(temaOscuroActual()) {
    if (ProviderSystem* s = puertosPantallas().sistema) {
        fuente_ = s;
        oyente_ = s->agregarOyente([this, s] {
            if (s->get_theme() == oscuro_) return;
            oscuro_ = s->get_theme();
            alCambiar_(oscuro_);
        });
    }
    alCambiar_(oscuro_);
}

SeguidorTema::~SeguidorTema() {
    // The session state outlives the screens unless a test replaced the ports' state.
    if (fuente_ && puertosPantallas().sistema == fuente_) fuente_->quitarOyente(oyente_);
}

}  // namespace ralvenix
