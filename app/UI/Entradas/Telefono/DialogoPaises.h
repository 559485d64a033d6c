#pragma once
// The country picker of the phone input: every country with its flag, its Spanish name and
// its calling code, filtered as the user types; answers the chosen ISO code (std::string).

#include "UI/Dialogos/DialogoEnVentana.h"

class QListWidget;
class QLineEdit;

namespace ralvenix {

class DialogoPaises : public DialogoEnVentana {
public:
    DialogoPaises();

private:
    void filtrar(const QString& texto);
    QListWidget* lista_;
};

}  // namespace ralvenix
