#pragma once
// The scaling control: "Ajustar cantidad de la dieta", the target field (the screen's own
// controller, so the typed target outlives every rebuild) and the buttons "Ajuste BS" and
// "Ajuste BH", each naming its own basis.

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include <functional>

class QAbstractButton;

namespace ralvenix {
class ControladorTexto;
class CampoTexto;
}  // namespace ralvenix

namespace ralvenix::editorDieta {

class ControlAjusteDieta : public TarjetaPintada {
public:
    // `ajustar(true)`: as fed; `ajustar(false)`: dry matter.
    ControlAjusteDieta(ControladorTexto& objetivo, bool oscuro, std::function<void(bool comoBH)> ajustar,
                       QWidget* padre = nullptr);

    CampoTexto* campo() const { return campo_; }
    QAbstractButton* botonBS() const { return bs_; }
    QAbstractButton* botonBH() const { return bh_; }

private:
    CampoTexto* campo_;
    QAbstractButton* bs_;
    QAbstractButton* bh_;
};

}  // namespace ralvenix::editorDieta
