#pragma once
// The sign-in screen's moving background: five circles with an orange-to-amber diagonal
// gradient at fixed fractions of the size; their offsets and two radii follow two clocks
// of 5 s that run forward and back without end (ease in-out), the second started 2.5 s
// after the first. Pure decoration: it takes no input.

#include <QVariantAnimation>
#include <QWidget>

namespace ralvenix {

class FondoCirculos : public QWidget {
public:
    explicit FondoCirculos(QWidget* padre = nullptr);
    ~FondoCirculos() override;

    // One frame for clock values t1 and t2 in [0, 1] (also used by the benchmark).
    static void pintar(QPainter& pintor, QSizeF tamano, qreal t1, qreal t2);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QVariantAnimation reloj1_;
    QVariantAnimation reloj2_;
};

}  // namespace ralvenix
