#pragma once
// Pieces the catalogue screens share: a section's header bar (an optional icon and the title
// on a green band), the bordered box under it and the floating button.

#include <QString>
#include <QWidget>

#include "UI/Botones/BotonSimple.h"

namespace ralvenix {

QWidget* barraDeSeccion(const QString& titulo, const QString& icono = {});
// The extended floating button of the catalogue screens (green, an add icon).
OpcionesBotonSimple opcionesBotonFlotante();

// A rounded box with a thin border in the theme's colours.
QWidget* cajaBordeada(bool oscuro);

}  // namespace ralvenix
