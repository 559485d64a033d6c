#include "UI/Botones/ZilQ_Boton_Green.h"

#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Colores/Colores.h"

namespace ralvenix {

ZilQ_Boton_Green::ZilQ_Boton_Green(const QString&, std::function<void()> alPulsar, QWidget* padre)
    : BotonSimple(std::move(alPulsar), QStringLiteral("Aceptar"), opcionesBotonDeDialogo(colores::verdeObscuro),
                  padre) {}

}  // namespace ralvenix
