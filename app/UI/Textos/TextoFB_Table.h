#pragma once
// A read-only table cell: the text in weight 600 with 4 of space on every side, centred
// vertically in its row.

#include <QLabel>

namespace ralvenix {

class TextoFB_Table : public QLabel {
public:
    explicit TextoFB_Table(const QString& texto, QWidget* padre = nullptr);
};

}  // namespace ralvenix
