#pragma once
// An on/off switch (the theme switches of the sign-in screen and the side menu).

#include <QAbstractButton>

namespace ralvenix {

class Interruptor : public QAbstractButton {
public:
    explicit Interruptor(QWidget* padre = nullptr);
    QSize sizeHint() const override { return {52, 32}; }

protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace ralvenix
