#pragma once
// "Selecciona una opción" over the given controls (which do what their owner made them do)
// and a red "Cancelar" that closes the dialog with no value. "Cancelar" is the default:
// it has the focus when the dialog opens and Enter presses it, so a key pressed without
// looking never picks one of the options (a restore that wipes the device, say).

#include <QWidget>
#include <memory>
#include <vector>

#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

class ZilQ_DialogCancel : public DialogoEnVentana {
public:
    explicit ZilQ_DialogCancel(std::vector<std::unique_ptr<QWidget>> controles);

protected:
    void aplicarTema(bool oscuro) override;

private:
    QWidget* titulo_;
};

}  // namespace ralvenix
