#pragma once
// A confirmation: the title and the message (each in a box 100 wide), then "Cancelar" and
// "Aceptar" (MyBotonAC) centred. Each button runs its callback; neither closes the dialog
// by itself (the callbacks do, with cerrarDialogoSuperior). A destructive one leaves the
// focus, and Enter, to "Cancelar" until the user moves to "Aceptar".

#include <functional>

#include "UI/Dialogos/DialogoEnVentana.h"

class QLabel;

namespace ralvenix {

class ZilQ_Dialog_AceptCancel : public DialogoEnVentana {
public:
    ZilQ_Dialog_AceptCancel(std::function<void()> alAceptar, std::function<void()> alCancelar, const QString& titulo,
                            const QString& mensaje, EfectoPrincipal efecto = EfectoPrincipal::reversible);

protected:
    void aplicarTema(bool oscuro) override;

private:
    QLabel* titulo_;
    QLabel* mensaje_;
};

}  // namespace ralvenix
