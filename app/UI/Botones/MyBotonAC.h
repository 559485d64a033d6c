#pragma once
// The accept/cancel button of the confirmation dialog: green for "Aceptar", red for
// "Cancelar", blue-grey otherwise; in a window narrower than 268 it shows an icon instead
// of its text.

#include "UI/Botones/BotonSimple.h"

namespace ralvenix {

class MyBotonAC : public BotonSimple {
public:
    MyBotonAC(const QString& texto, std::function<void()> alPulsar, QWidget* padre = nullptr);

    static constexpr int kAnchoMinimoTexto = 268;
    bool muestraTexto() const;

protected:
    QString iconoEnLugarDelTexto() const override;
    bool event(QEvent* evento) override;
};

}  // namespace ralvenix
