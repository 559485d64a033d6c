#pragma once
// The body-condition screen: the pen-count screen with the scale 1 to 5 by 0.25 and the
// stages "Parto", "Servicio", "Terminación de lactancia", "Secas".

#include "modelos/Productores/CondicionCorporal/CondicionCorporal.h"
#include "pantallas/Productores/Mediciones/PantallaConteoCorrales.h"

namespace ralvenix {

class pantalla_CondicionCorporal : public PantallaConteoCorrales {
public:
    explicit pantalla_CondicionCorporal(CondicionCorporal registro, QWidget* padre = nullptr);
};

}  // namespace ralvenix
