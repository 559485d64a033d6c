#pragma once
// A counter row: the label at the left, then a minus button, the count in a box and a plus
// button at the right. The buttons only call the callbacks; the owner changes its count
// and rebuilds or updates the row (fijarCuenta).

#include <cstdint>
#include <functional>

#include "UI/Decoraciones/CajaTema.h"

class QLabel;

namespace ralvenix {

class ZilQ_CajaCuentaMasMenos : public QWidget {
public:
    ZilQ_CajaCuentaMasMenos(std::int64_t cuenta, const QString& etiqueta, std::function<void()> alRestar,
                            std::function<void()> alSumar, Margenes margenes, QWidget* padre = nullptr);
    void fijarCuenta(std::int64_t cuenta);
    // What the count box shows instead of a count (a count the owner lacks: nothing).
    void fijarTexto(const QString& texto);
    const QString& textoCuenta() const { return valor_->texto(); }

private:
    CajaTema* valor_;
};

}  // namespace ralvenix
