#pragma once
// A raised button as wide as its parent and 50 high, dark grey, the text white and bold,
// inside the given outer margins (the bottom one leaves an empty space below it).

#include <QWidget>
#include <functional>

#include "UI/Herramientas/Margenes.h"

namespace ralvenix {

class BotonSimple;

class ZilQ_BotonTexto : public QWidget {
public:
    ZilQ_BotonTexto(std::function<void()> alPulsar, const QString& texto, Margenes margenes, QWidget* padre = nullptr);
    BotonSimple* boton() const { return boton_; }

private:
    BotonSimple* boton_;
};

}  // namespace ralvenix
