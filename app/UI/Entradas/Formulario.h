#pragma once
// A form: the fields it validates together when its main button is pressed. Tab follows
// the order the fields were added in, then the main button; Enter in a field presses it.

#include <QAbstractButton>
#include <QPointer>
#include <vector>

#include "UI/Entradas/CampoTexto.h"

namespace ralvenix {

class Formulario {
public:
    void agregar(CampoTexto* campo);
    void fijarBotonPrincipal(QAbstractButton* boton);
    // Every field shows its message (or none); true when all are accepted.
    bool validar();
    void quitarFoco();

private:
    void encadenarTab();

    std::vector<QPointer<CampoTexto>> campos_;
    QPointer<QAbstractButton> principal_;
};

}  // namespace ralvenix
