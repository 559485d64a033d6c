#pragma once
// The "Añadir Corral" button of the measurement screens: a picture before the label (the
// label is "Añadir Corral" whatever text is given), theme background, grey border.

#include <QAbstractButton>
#include <functional>
#include <memory>

#include "UI/Tema/SeguidorTema.h"

namespace ralvenix {

class ZilQ_BotonTextoIcon : public QAbstractButton {
public:
    ZilQ_BotonTextoIcon(std::function<void()> alPulsar, const QString& texto, const QString& imagen,
                        QWidget* padre = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString imagen_;
    std::unique_ptr<SeguidorTema> tema_;
};

}  // namespace ralvenix
