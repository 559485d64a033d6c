#pragma once
// A picture painted once and then copied: for antialiased shapes (rounded cards and their
// outlines, rings) that a screen repaints many times over and whose rasterising costs far
// more than a copy. The copy lands on the same device pixels the painting would have
// covered, so it is used only where the picture falls on whole device pixels at a whole
// scale (1, 2…), the painter only translates and scales, and it composes normally;
// anywhere else the picture is painted directly. UI thread only.

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace ralvenix {

// Paints `pintar`, which draws inside a box of `tamano` whose top-left corner is (0, 0),
// with that corner at `destino`. The copy is kept in the process's pixmap cache under
// `clave`, the size and the scale: `clave` names everything else the picture depends on
// (colours, radii, state). The painter handed to `pintar` starts with `p`'s render hints and
// otherwise as a new painter: `pintar` sets every pen and brush it uses.
void pintarConCache(QPainter& p, QPoint destino, QSize tamano, const QString& clave,
                    const std::function<void(QPainter&)>& pintar);

}  // namespace ralvenix
