#pragma once
// The particle separator with three sieves: upper, middle and the pan, by sample type.

#include "modelos/Productores/SeparadorDeParticulas3/SeparadorDeParticulas3.h"
#include "pantallas/Productores/Mediciones/PantallaMallas.h"

namespace ralvenix {

class pantalla_separadorDeParticulas3 : public PantallaMallas {
public:
    explicit pantalla_separadorDeParticulas3(SeparadorDeParticulas3 registro, QWidget* padre = nullptr);
};

}  // namespace ralvenix
