#pragma once
// A plain-text label whose sizes are measured once per text and look, and shared. While a
// screen opens, layouts ask each label its size hints and, when it wraps, its height for a
// width many times, and QLabel lays its text out afresh after every change of font, margins
// or style (each restyling forgets what it measured). These labels keep what was measured in
// one table: a label with the same text, font, margins, wrapping and size limits gets the
// same sizes QLabel would give, without laying the text out again. The table is bounded: it
// is emptied when full. For text only (no pixmap, no movie). UI thread only.

#include <QLabel>

namespace ralvenix {

class EtiquetaMedida : public QLabel {
public:
    explicit EtiquetaMedida(QWidget* padre = nullptr);
    explicit EtiquetaMedida(const QString& texto, QWidget* padre = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int ancho) const override;

    // How many measurements the shared table holds (for tests).
    static std::size_t medidasGuardadas();
};

}  // namespace ralvenix
