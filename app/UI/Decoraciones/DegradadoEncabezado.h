#pragma once
// The green gradient of the pages' header bands (catalogues, producers), corner to corner.

#include <QLinearGradient>
#include <QRectF>

class QPainter;

namespace ralvenix {

QLinearGradient degradadoEncabezado(const QRectF& zona);
// The header box of the card pages: that gradient in a rectangle with corners of 20.
void pintarCajaEncabezado(QPainter& p, const QRectF& zona);

}  // namespace ralvenix
