/*
 * Builds a bold table cell on QLabel, with the format fixed to plain text so markup characters
 * appear as typed.
 */
#include "UI/Textos/TextoFB_Table.h"

namespace ralvenix {

TextoFB_Table::TextoFB_Table(const QString& texto, QWidget* padre) : QLabel(texto, padre) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(4, 4, 4, 4);
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    setFont(f);
}

}  // namespace ralvenix
