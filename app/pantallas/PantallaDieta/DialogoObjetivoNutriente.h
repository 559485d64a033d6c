#pragma once
// The target dialog of one balance row: "Editar Valor", the empty fields "Valor mínimo (%)"
// and "Valor máximo (%)", and "Guardar". Each keystroke that leaves a number in a field
// (a point as decimal separator; an exponent and blanks around it allowed) hands it at once
// to `alCambiar` (false: minimum, true: maximum); any other text keeps the last number.
// "Guardar" and a tap outside only close it: the values were taken while typing. UI thread.

#include <functional>

#include "UI/Dialogos/DialogoEnVentana.h"

class QLabel;
class QLineEdit;

namespace ralvenix {

class DialogoObjetivoNutriente : public DialogoEnVentana {
public:
    explicit DialogoObjetivoNutriente(std::function<void(bool maximo, double valor)> alCambiar);

    QLineEdit* campoMinimo() const { return minimo_; }
    QLineEdit* campoMaximo() const { return maximo_; }
    static constexpr int kAncho = 300;

protected:
    void aplicarTema(bool oscuro) override;

private:
    std::function<void(bool, double)> alCambiar_;
    QLabel* titulo_;
    QLineEdit* minimo_;
    QLineEdit* maximo_;
};

}  // namespace ralvenix
