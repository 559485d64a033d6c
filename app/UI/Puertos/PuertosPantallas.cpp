#include "UI/Puertos/PuertosPantallas.h"

#include <stdexcept>

#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {

PuertosPantallas& puertosPantallas() {
    static PuertosPantallas puertos;
    return puertos;
}

void fijarPuertosPantallas(PuertosPantallas puertos) { puertosPantallas() = std::move(puertos); }

ProviderSystem& sistemaPantallas() {
    ProviderSystem* s = puertosPantallas().sistema;
    if (!s) throw std::logic_error("las pantallas no tienen estado de sesión");
    return *s;
}

QCoro::Task<> esperarCuentaDeLaSesion() {
    if (const ProviderSystem* sistema = puertosPantallas().sistema) co_await sistema->esperarCuentaLocal();
}

ProviderDieta& dietaClasicaPantallas() {
    ProviderDieta* d = puertosPantallas().dietaClasica.get();
    if (!d) throw std::logic_error("las pantallas no tienen estado de dieta clásica");
    return *d;
}

bool temaOscuroActual() {
    const ProviderSystem* s = puertosPantallas().sistema;
    return s && s->get_theme();
}

}  // namespace ralvenix
