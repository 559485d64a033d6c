#pragma once
// The diet editor's card: a frame that paints its own fill, thin border and curved
// corners. Painted rather than styled, because a style sheet on each of the many cards and
// rows of a 40-line diet makes every rebuild slow.

#include <QFrame>

namespace ralvenix::editorDieta {

class TarjetaPintada : public QFrame {
public:
    explicit TarjetaPintada(bool oscuro, int radio = 12, QWidget* padre = nullptr);
    bool oscuro() const { return oscuro_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool oscuro_;
    int radio_;
};

// Text colour through the palette (no style sheet).
void colorearTexto(QWidget* w, const QColor& color);
// A flat fill behind a widget through the palette.
void rellenarFondo(QWidget* w, const QColor& color);

}  // namespace ralvenix::editorDieta
