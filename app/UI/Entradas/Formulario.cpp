/*
 * Groups fields so that they validate together, Return clicks one main button, and Tab follows the
 * order in which fields were added, ending on that button.
 */
#include "UI/Entradas/Formulario.h"

namespace ralvenix {

void Formulario::agregar(CampoTexto* campo) {
    campos_.emplace_back(campo);
    // The button is looked up at the key press, so it may be set after the fields.
    QObject::connect(campo->edicion(), &QLineEdit::returnPressed, campo, [this] {
        if (principal_) principal_->click();
    });
    encadenarTab();
}

void Formulario::fijarBotonPrincipal(QAbstractButton* boton) {
    principal_ = boton;
    encadenarTab();
}

bool Formulario::validar() {
    bool todos = true;
    // Does not stop at the first failure, so each rejected field shows its message.
    for (auto& c : campos_)
        if (c && !c->validar()) todos = false;
    return todos;
}

void Formulario::quitarFoco() {
    for (auto& c : campos_)
        if (c && c->edicion()->hasFocus()) c->edicion()->clearFocus();
}

void Formulario::encadenarTab() {
    QWidget* anterior = nullptr;
    for (auto& c : campos_) {
        if (!c) continue;
        if (anterior) QWidget::setTabOrder(anterior, c->edicion());
        anterior = c->edicion();
    }
    if (anterior && principal_) QWidget::setTabOrder(anterior, principal_);
}

}  // namespace ralvenix
