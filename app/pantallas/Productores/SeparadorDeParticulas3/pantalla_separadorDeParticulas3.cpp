#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"

namespace ralvenix {

pantalla_separadorDeParticulas3::pantalla_separadorDeParticulas3(SeparadorDeParticulas3 registro, QWidget* padre)
    : PantallaMallas(tablaSeparador3(),
                     std::make_unique<RegistroMallasDe<SeparadorDeParticulas3, 3>>(
                         std::move(registro), RegistroMallasDe<SeparadorDeParticulas3, 3>::Pesos{&SeparadorDeParticulas3::mallaAlta, &SeparadorDeParticulas3::mallaMedia, &SeparadorDeParticulas3::mallaBaja}),
                     padre) {}

}  // namespace ralvenix
