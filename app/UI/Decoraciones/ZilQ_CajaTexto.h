#pragma once
// A value box of a given width (118 on the pen panels), 49 high, the text centred at 16,
// bold when asked; the top margin above it.

#include "UI/Decoraciones/CajaTema.h"

namespace ralvenix {

class ZilQ_CajaTexto : public QWidget {
public:
    ZilQ_CajaTexto(Margenes margenes, const QString& texto, bool negrita, int ancho = 118, QWidget* padre = nullptr);
    CajaTema* caja() const { return caja_; }

private:
    CajaTema* caja_;
};

}  // namespace ralvenix
