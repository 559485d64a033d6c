#include "UI/Marco/OyenteDietaClasica.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {

OyenteDietaClasica::OyenteDietaClasica(std::function<void()> alNotificar) {
    if (const std::shared_ptr<ProviderDieta>& d = puertosPantallas().dietaClasica) {
        fuente_ = d;
        oyente_ = d->agregarOyente(std::move(alNotificar));
    }
}

OyenteDietaClasica::~OyenteDietaClasica() {
    if (auto d = fuente_.lock()) d->quitarOyente(oyente_);
}

}  // namespace ralvenix
