#include "pantallas/Productores/SeparadorDeParticulas4/pantalla_separadorDeParticulas4.h"

namespace ralvenix {

pantalla_separadorDeParticulas4::pantalla_separadorDeParticulas4(SeparadorDeParticulas4 registro, QWidget* padre)
    : PantallaMallas(tablaSeparador4(),
                     std::make_unique<RegistroMallasDe<SeparadorDeParticulas4, 4>>(
                         std::move(registro), RegistroMallasDe<SeparadorDeParticulas4, 4>::Pesos{
                                                  &SeparadorDeParticulas4::mallaAlta, &SeparadorDeParticulas4::mallaMedia,
                                                  &SeparadorDeParticulas4::mallaBaja, &SeparadorDeParticulas4::mallaMasBaja}),
                     padre) {}

}  // namespace ralvenix
