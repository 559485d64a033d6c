#pragma once
// A text box that takes the free width of its row, 49 high, the text centred at 16; a tap
// runs the callback when there is one.

#include <functional>

#include "UI/Decoraciones/CajaTema.h"

namespace ralvenix {

class ZilQ_CajaTextoExp : public QWidget {
public:
    ZilQ_CajaTextoExp(Margenes margenes, const QString& texto, std::function<void()> alTocar = {},
                      QWidget* padre = nullptr);
    CajaTema* caja() const { return caja_; }

private:
    CajaTema* caja_;
};

}  // namespace ralvenix
