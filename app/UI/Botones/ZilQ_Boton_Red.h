#pragma once
// The dark red "Cancelar" button of the dialogs (the label is "Cancelar" whatever text is
// given, as every caller gives it).

#include "UI/Botones/BotonSimple.h"

namespace ralvenix {

// The look ZilQ_Boton_Red and ZilQ_Boton_Green share: filled, radius 10, white label 14/400.
OpcionesBotonSimple opcionesBotonDeDialogo(std::uint32_t fondo);

class ZilQ_Boton_Red : public BotonSimple {
public:
    ZilQ_Boton_Red(const QString& texto, std::function<void()> alPulsar, QWidget* padre = nullptr);
};

}  // namespace ralvenix
