#pragma once
// The flat buttons of a feed row that draw their own texts: a figure (small caption over a
// bold value) and the restriction strip (icon, summary, chevron). A 40-line diet holds
// hundreds of them; built as labels in a layout inside each button, every change of width
// laid out and painted several widgets per button. They look and act as the flat buttons
// with labels they replace (focus, click, pressed look). UI thread only.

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

class BotonTiraFila : public QPushButton {
public:
    BotonTiraFila(const QString& icono, const QColor& colorIconos, const QColor& colorTexto, QWidget* padre);

    const QString& texto() const { return texto_; }
    void fijarTexto(const QString& texto);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString icono_;
    QString texto_;
    QColor colorIconos_;
    QColor colorTexto_;
    QFont fuente_;
};

}  // namespace ralvenix::editorDieta
