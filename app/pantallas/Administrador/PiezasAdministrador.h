#pragma once
// What the administration screens share besides their banner: the vertically scrolling
// column their content stands in (the list 20 pixels from the sides) and the green add
// button.

#include "UI/Botones/BotonSimple.h"

class QVBoxLayout;
class QWidget;

namespace ralvenix::administrador {

// Fills `pantalla` with a scroll area and gives the column inside it.
QVBoxLayout* columnaDesplazable(QWidget* pantalla);
OpcionesBotonSimple opcionesBotonAgregar();
// A slot in the column, 20 pixels from the sides, whose layout takes the widgets put there.
QVBoxLayout* ranura(QVBoxLayout* columna);

}  // namespace ralvenix::administrador
