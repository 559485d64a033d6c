#pragma once
// Pick one text: a tile per text (dark 0xFF282D33, light 0xFFDFDFDF); a tap hands the text
// to the callback and the dialog stays open.

#include <QStringList>

#include "UI/Dialogos/DialogoMosaicos.h"

namespace ralvenix {

class ZilQ_Dialog_ListSimple : public DialogoMosaicos {
public:
    ZilQ_Dialog_ListSimple(const QStringList& textos, std::function<void(const QString&)> alElegir);
};

}  // namespace ralvenix
