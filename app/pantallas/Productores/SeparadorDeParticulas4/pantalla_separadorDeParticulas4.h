#pragma once
// The particle separator with four sieves: upper, middle, lower and the pan, by sample type.

#include "modelos/Productores/SeparadorDeParticulas4/SeparadorDeParticulas4.h"
#include "pantallas/Productores/Mediciones/PantallaMallas.h"

namespace ralvenix {

class pantalla_separadorDeParticulas4 : public PantallaMallas {
public:
    explicit pantalla_separadorDeParticulas4(SeparadorDeParticulas4 registro, QWidget* padre = nullptr);
};

}  // namespace ralvenix
