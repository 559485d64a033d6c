#include "UI/Marco/MarcaSinNube.h"

#include <QPainter>
#include <QPainterPath>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

constexpr int kMargen = 10;  // from the window's edges
constexpr int kRelleno = 10;  // inside the pill, left and right
constexpr int kIcono = 16;
constexpr int kAlto = 26;
constexpr int kPuntosTexto = 9;

QFont fuenteMarca(const QFont& base) {
    QFont f = base;
    f.setPointSize(kPuntosTexto);
    return f;
}

}  // namespace

MarcaSinNube::MarcaSinNube(QWidget* marco)
    : QWidget(marco), tema_([this](bool) { update(); }) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(QStringLiteral("Ralvenix trabaja con los datos de este equipo y envía sus cambios en cuanto vuelve a "
                              "alcanzar la nube."));
    setAccessibleName(kTexto);
    oyente_ = CambiosDeRegistros::delProceso().alCambiarConexion([this](bool sinConexion) { seguir(sinConexion); });
    seguir(CambiosDeRegistros::delProceso().sinConexion());
}

void MarcaSinNube::seguir(bool sinConexion) {
    setVisible(sinConexion);
    if (sinConexion) {
        recolocar();
        raise();
    }
}

QSize MarcaSinNube::sizeHint() const {
    const QFontMetrics medidas(fuenteMarca(font()));
    return {kRelleno + kIcono + 6 + medidas.horizontalAdvance(kTexto) + kRelleno, kAlto};
}

void MarcaSinNube::recolocar() {
    if (!parentWidget()) return;
    const QSize tamano = sizeHint();
    setGeometry(parentWidget()->width() - tamano.width() - kMargen, kMargen, tamano.width(), tamano.height());
}

void MarcaSinNube::paintEvent(QPaintEvent*) {
    const bool oscuro = tema_.oscuro();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pildora;
    pildora.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kAlto / 2.0, kAlto / 2.0);
    p.fillPath(pildora, colorFondoPagina(oscuro));
    p.setPen(colorDivisorTema(oscuro));
    p.drawPath(pildora);
    // Quiet: grey on the page's own background, not a warning's colour.
    const QColor tinta = oscuro ? QColor(0xB0, 0xB6, 0xBD) : QColor(0x5F, 0x66, 0x6D);
    const QPixmap icono = pixmapIcono(QStringLiteral("cloud_off"), kIcono, tinta, devicePixelRatioF());
    p.drawPixmap(QPointF(kRelleno, (height() - kIcono) / 2.0), icono);
    p.setPen(tinta);
    p.setFont(fuenteMarca(font()));
    p.drawText(QRect(kRelleno + kIcono + 6, 0, width() - kRelleno - kIcono - 6, height()),
               Qt::AlignVCenter | Qt::AlignLeft, kTexto);
}

}  // namespace ralvenix
