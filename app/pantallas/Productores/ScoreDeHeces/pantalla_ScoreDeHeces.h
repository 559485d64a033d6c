#pragma once
// The faecal-score screen: the pen-count screen with the scale 1 to 5 by 0.5 and the seven
// lactation stages, each with all three targets.

#include "modelos/Productores/ScoreHeces/ScoreHeces.h"
#include "pantallas/Productores/Mediciones/PantallaConteoCorrales.h"

namespace ralvenix {

class pantalla_ScoreDeHeces : public PantallaConteoCorrales {
public:
    explicit pantalla_ScoreDeHeces(ScoreHeces registro, QWidget* padre = nullptr);
};

}  // namespace ralvenix
