#include "UI/Botones/ZilQ_BotonTextoIcon.h"

#include <QPainter>
#include <QPainterPath>

#include "UI/Colores/Colores.h"
#include "UI/Recursos/Recursos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ZilQ_BotonTextoIcon::ZilQ_BotonTextoIcon(std::function<void()> alPulsar, const QString&, const QString& imagen,
                                         QWidget* padre)
    : QAbstractButton(padre), imagen_(imagen) {
    setText(QStringLiteral("Añadir Corral"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [f = std::move(alPulsar)] {
        if (f) f();
    });
    tema_ = std::make_unique<SeguidorTema>([this](bool) { update(); });
}

QSize ZilQ_BotonTextoIcon::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 16 + 32, 20 + 24 + 20};
}

void ZilQ_BotonTextoIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool oscuro = tema_->oscuro();
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    p.fillPath(forma, colorArgb(oscuro ? colores::azulBajo : colores::grisBajo));
    p.setPen(colorArgb(colores::grisObscuro));
    p.drawPath(forma);
    const QPixmap dibujo = imagenRecurso(imagen_, QSize(24, 24), colorTextoTema(oscuro));
    const int anchoTexto = fontMetrics().horizontalAdvance(text());
    int x = (width() - (24 + 8 + anchoTexto)) / 2;
    p.drawPixmap(x, (height() - 24) / 2, dibujo);
    x += 32;
    p.setPen(colorTextoTema(oscuro));
    p.drawText(QRect(x, 0, anchoTexto + 2, height()), Qt::AlignVCenter, text());
}

}  // namespace ralvenix
