#pragma once
// The dark green "Aceptar" button of the dialogs.

#include "UI/Botones/BotonSimple.h"

namespace ralvenix {

class ZilQ_Boton_Green : public BotonSimple {
public:
    ZilQ_Boton_Green(const QString& texto, std::function<void()> alPulsar, QWidget* padre = nullptr);
};

}  // namespace ralvenix
