#include "UI/Botones/ZilQ_Boton_Red.h"

#include "UI/Colores/Colores.h"

namespace ralvenix {

OpcionesBotonSimple opcionesBotonDeDialogo(std::uint32_t fondo) {
    OpcionesBotonSimple o;
    o.colorFondo = fondo;
    o.colorText = colores::balco;
    o.fontSize = 14;
    o.fontWeight = 400;
    o.altura = 36;
    o.paddingLeft = 8;
    o.paddingRight = 8;
    return o;
}

ZilQ_Boton_Red::ZilQ_Boton_Red(const QString&, std::function<void()> alPulsar, QWidget* padre)
    : BotonSimple(std::move(alPulsar), QStringLiteral("Cancelar"), opcionesBotonDeDialogo(colores::rojoObscuro),
                  padre) {}

}  // namespace ralvenix
