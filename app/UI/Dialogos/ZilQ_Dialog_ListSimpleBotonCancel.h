#pragma once
// Pick one text with a way out: grey tiles (0xFFBEBEBE) and a last red tile "Cancelar"
// that closes the dialog with no value; a text tile's tap hands its text to the callback
// and the dialog stays open.

#include <QStringList>

#include "UI/Dialogos/DialogoMosaicos.h"

namespace ralvenix {

class ZilQ_Dialog_ListSimpleBotonCancel : public DialogoMosaicos {
public:
    ZilQ_Dialog_ListSimpleBotonCancel(const QStringList& textos, std::function<void(const QString&)> alElegir);
};

}  // namespace ralvenix
