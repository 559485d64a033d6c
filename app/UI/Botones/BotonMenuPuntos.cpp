#include "UI/Botones/BotonMenuPuntos.h"

#include <QKeyEvent>
#include <QPainter>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/SeguidorTema.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

constexpr int kLado = 40;
constexpr int kIcono = 26;

}  // namespace

BotonMenuPuntos::BotonMenuPuntos(Color color, Fondo fondo, QWidget* padre)
    : QToolButton(padre), color_(color), fondo_(fondo) {
    setFixedSize(kLado, kLado);
    setIconSize(QSize(kIcono, kIcono));
    setAutoRaise(true);  // repaints on hover
    setPopupMode(QToolButton::InstantPopup);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Menú"));
    setAccessibleName(QStringLiteral("Menú"));
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        oscuro_ = oscuro;
        update();
    });
}

BotonMenuPuntos::~BotonMenuPuntos() = default;

QColor BotonMenuPuntos::colorIcono() const {
    return color_ == Color::blanco ? QColor(Qt::white) : colorTextoTema(oscuro_);
}

// Painted by hand rather than by the style: the style would add the menu's arrow and its
// own frame, which differ between the bars this button sits on.
void BotonMenuPuntos::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF circulo = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (fondo_ == Fondo::redondoTranslucido) {
        p.setBrush(QColor(0, 0, 0, 89));
        p.drawEllipse(circulo);
    }
    // Hover, press and keyboard focus show as a veil of the icon's own colour.
    const QColor icono = colorIcono();
    const int velo = isDown() ? 70 : (underMouse() || hasFocus()) ? 36 : 0;
    if (velo > 0) {
        QColor c = icono;
        c.setAlpha(velo);
        p.setBrush(c);
        p.drawEllipse(circulo);
    }
    const QPixmap puntos = pixmapIcono(QStringLiteral("more_vert"), kIcono, icono, devicePixelRatioF());
    p.drawPixmap(QRect(QPoint((width() - kIcono) / 2, (height() - kIcono) / 2), QSize(kIcono, kIcono)), puntos);
}

void BotonMenuPuntos::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        if (menu())
            showMenu();
        else
            click();
        return;
    }
    QToolButton::keyPressEvent(evento);
}

}  // namespace ralvenix
