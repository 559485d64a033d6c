#include "UI/Botones/BotonSimple.h"

#include <QPainter>
#include <QPainterPath>

#include "UI/Tema/Iconos.h"

namespace ralvenix {
namespace {

constexpr int kTamanoIcono = 20;
constexpr int kRellenoVertical = 4;
const QColor kSombra = QColor::fromRgba(0xFF9E9E9E);

}  // namespace

BotonSimple::BotonSimple(std::function<void()> alPulsar, const QString& texto, OpcionesBotonSimple opciones,
                         QWidget* padre)
    : QAbstractButton(padre) {
    setText(texto);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    fijarOpciones(std::move(opciones));
    if (alPulsar) connect(this, &QAbstractButton::clicked, this, [f = std::move(alPulsar)] { f(); });
}

void BotonSimple::fijarOpciones(OpcionesBotonSimple opciones) {
    opciones_ = std::move(opciones);
    if (opciones_.ancho > 0) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFixedWidth(opciones_.ancho);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(opciones_.ajustarAlPadre ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    updateGeometry();
    update();
}

QFont BotonSimple::fuente() const {
    QFont f = font();
    f.setPixelSize(opciones_.fontSize);
    f.setWeight(static_cast<QFont::Weight>(opciones_.fontWeight));
    return f;
}

int BotonSimple::anchoContenido() const {
    const QString icono = iconoEnLugarDelTexto();
    // Two pixels of slack: drawing the text in exactly its advance may wrap it.
    int w = icono.isEmpty() ? QFontMetrics(fuente()).horizontalAdvance(text()) + 2 : kTamanoIcono;
    if (opciones_.iconoIzquierdo) w += kHuecoIcono + kTamanoIcono;
    if (opciones_.iconoDerecho) w += kHuecoIcono + kTamanoIcono;
    return w;
}

QSize BotonSimple::sizeHint() const {
    const int alto = qMax(opciones_.altura, QFontMetrics(fuente()).height() + 2 * kRellenoVertical);
    const int ancho =
        opciones_.ancho > 0 ? opciones_.ancho : anchoContenido() + opciones_.paddingLeft + opciones_.paddingRight;
    return {ancho, alto + opciones_.sombraElevation};
}

QSize BotonSimple::minimumSizeHint() const {
    if (opciones_.textoConElipsis) return {opciones_.paddingLeft + opciones_.paddingRight + 24, sizeHint().height()};
    return sizeHint();
}

void BotonSimple::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int sombra = opciones_.sombraElevation;
    QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - sombra);
    const qreal radio = opciones_.bordeRadius;
    if (sombra > 0 && isEnabled()) {
        QPainterPath s;
        s.addRoundedRect(caja.translated(0, sombra), radio, radio);
        QColor c = kSombra;
        c.setAlpha(isDown() ? 60 : 110);
        p.fillPath(s, c);
    }
    QPainterPath forma;
    forma.addRoundedRect(caja, radio, radio);
    QColor fondo = QColor::fromRgba(opciones_.colorFondo);
    if (isDown())
        fondo = fondo.darker(112);
    else if (underMouse())
        fondo = fondo.lighter(104);
    p.fillPath(forma, fondo);
    if (opciones_.borde && opciones_.grosorBorde > 0) {
        p.setPen(QPen(QColor::fromRgba(opciones_.borderColor), opciones_.grosorBorde));
        p.drawPath(forma);
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0, 70), 2));
        p.drawPath(forma);
    }

    const QColor colorTexto = QColor::fromRgba(opciones_.colorText);
    const QRect interior =
        caja.toRect().adjusted(opciones_.paddingLeft, kRellenoVertical, -opciones_.paddingRight, -kRellenoVertical);
    const int contenido = qMin(anchoContenido(), interior.width());
    int x = interior.left() + (interior.width() - contenido) / 2;
    const int yIcono = interior.top() + (interior.height() - kTamanoIcono) / 2;
    auto dibujarIcono = [&](const QString& nombre) {
        p.drawPixmap(x, yIcono, pixmapIcono(nombre, kTamanoIcono, colorTexto, devicePixelRatioF()));
        x += kTamanoIcono;
    };
    if (opciones_.iconoIzquierdo) {
        x += kHuecoIcono;
        dibujarIcono(opciones_.widgetIconoIzquierdo);
    }
    const QString enLugar = iconoEnLugarDelTexto();
    int anchoTexto = contenido;
    if (opciones_.iconoIzquierdo) anchoTexto -= kHuecoIcono + kTamanoIcono;
    if (opciones_.iconoDerecho) anchoTexto -= kHuecoIcono + kTamanoIcono;
    if (!enLugar.isEmpty()) {
        dibujarIcono(enLugar);
    } else {
        p.setFont(fuente());
        p.setPen(colorTexto);
        const QString t = opciones_.textoConElipsis
                              ? QFontMetrics(fuente()).elidedText(text(), Qt::ElideRight, qMax(0, anchoTexto))
                              : text();
        const QRect zona(x, interior.top(), qMax(0, anchoTexto), interior.height());
        p.drawText(zona, Qt::AlignCenter | (opciones_.textoConElipsis ? Qt::TextSingleLine : Qt::TextWordWrap), t);
        x += anchoTexto;
    }
    if (opciones_.iconoDerecho) {
        x += kHuecoIcono;
        dibujarIcono(opciones_.widgetIconoDerecho);
    }
}

}  // namespace ralvenix
