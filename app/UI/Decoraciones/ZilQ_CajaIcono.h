#pragma once
// A bordered box 66 × 49 with a picture (a file of the program's pictures) centred, drawn in
// the theme's text colour so that it stays visible on the dark theme's boxes.

#include "UI/Decoraciones/CajaTema.h"

namespace ralvenix {

class ZilQ_CajaIcono : public QWidget {
public:
    ZilQ_CajaIcono(Margenes margenes, const QString& imagen, QWidget* padre = nullptr);
};

}  // namespace ralvenix
