#pragma once
// The busy layer: fills the widget it is laid over with black at the given opacity (30 %
// unless told otherwise; the account screens use 50 %, sign-in 20 %), turns a progress
// indicator in its centre and takes every pointer and key input meant for what lies under
// it: while shown it holds the focus (Tab and Shift+Tab do not leave it) and gives it back
// to the control that had it when it hides. It follows its parent's size.

#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

namespace ralvenix {

class PantallaCargando : public QWidget {
public:
    explicit PantallaCargando(QWidget* padre, int opacidadPorCiento = 30,
                              QColor colorIndicador = QColor(0x00, 0x87, 0x5E));

    // Shown above every sibling, or hidden.
    void fijarVisible(bool visible);
    // Turns of the indicator so far (it keeps turning while the UI thread is free).
    int pasos() const { return pasos_; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool siguiente) override;

private:
    // Where the indicator turns, in the middle.
    QRectF cajaIndicador() const;

    int opacidad_;
    QColor colorIndicador_;
    QTimer reloj_;
    int pasos_ = 0;
    QPointer<QWidget> enfocadoAntes_;
};

}  // namespace ralvenix
