#pragma once
// "Selecciona una opción" over the given controls (which do what their owner made them do)
// and a red "Cancelar" that closes the dialog with no value. The options may be destructive
// (a restore that wipes the device): "Cancelar" is the safe button, focused when the dialog
// opens, so a key pressed without looking never picks one of them.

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
