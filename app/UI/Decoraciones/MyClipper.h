#pragma once
// The curved lower edges of the header bands. MyClipper: the account screens' wave, from
// the full height at the left edge by a quadratic curve (control at 58 % of the width and
// 44 % of the height) up to 48 % of the height at the right edge. MyClipperv2: the side
// menu's band, which keeps its top, its left edge and the upper 30 % of its right edge,
// joined by a curve from the bottom-left corner (control at 40 % and 30 %).

#include <QPainterPath>
#include <QSizeF>

namespace ralvenix {

struct MyClipper {
    static QPainterPath getClip(QSizeF tamano);
};

struct MyClipperv2 {
    static QPainterPath getClip(QSizeF tamano);
};

}  // namespace ralvenix
