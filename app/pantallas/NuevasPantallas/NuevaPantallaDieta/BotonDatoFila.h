#pragma once
// A figure of a feed row (small caption over a bold value) on a flat button that draws its own
// texts. A 40-line diet holds hundreds of them; built as labels in a layout inside each
// button, every change of width laid out and painted several widgets per button. It looks and
// acts as the flat button with labels it replaces (focus, click, pressed look). UI thread only.

#include <QPushButton>

namespace ralvenix::editorDieta {

class BotonDatoFila : public QPushButton {
public:
    // The caption over the value, both aligned to `alineacion` (left or right).
    BotonDatoFila(const QString& etiqueta, const QColor& colorEtiqueta, const QColor& colorValor,
                  Qt::Alignment alineacion, QWidget* padre);

    const QString& etiqueta() const { return etiqueta_; }
    const QString& valor() const { return valor_; }
    void fijarValor(const QString& valor);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString etiqueta_;
    QString valor_;
    QColor colorEtiqueta_;
    QColor colorValor_;
    QFont fuenteEtiqueta_;
    QFont fuenteValor_;
    Qt::Alignment alineacion_;
};

}  // namespace ralvenix::editorDieta
