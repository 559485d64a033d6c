#pragma once
// The digestion analysis: upper, middle and bottom sieve against fixed targets, no sample type.

#include "modelos/Productores/AnalisisDeDigestion/AnalisisDeDigestion.h"
#include "pantallas/Productores/Mediciones/PantallaMallas.h"

namespace ralvenix {

class pantalla_analisisDeDigestion : public PantallaMallas {
public:
    explicit pantalla_analisisDeDigestion(AnalisisDeDigestion registro, QWidget* padre = nullptr);
};

}  // namespace ralvenix
