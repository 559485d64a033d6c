#include "pantallas/NuevasPantallas/dietasClasicas/DelegadoFilaDietaClasica.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "UI/Tema/Iconos.h"

namespace ralvenix {
namespace {

QFont fuenteFilaDieta(const QFont& base, int pixeles, int peso) {
    QFont f = base;
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    return f;
}

}  // namespace

DelegadoFilaDietaClasica::DelegadoFilaDietaClasica(std::function<void(int)> alAbrir, QObject* padre)
    : QStyledItemDelegate(padre), alAbrir_(std::move(alAbrir)) {}

QSize DelegadoFilaDietaClasica::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex&) const {
    return {opcion.rect.width(), kAlto};
}

bool DelegadoFilaDietaClasica::editorEvent(QEvent* evento, QAbstractItemModel*, const QStyleOptionViewItem& opcion,
                                           const QModelIndex& indice) {
    if (evento->type() != QEvent::MouseButtonRelease || !indice.isValid()) return false;
    auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() != Qt::LeftButton || !opcion.rect.contains(raton->position().toPoint())) return false;
    if (alAbrir_) alAbrir_(indice.row());
    return true;
}

void DelegadoFilaDietaClasica::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    if (!indice.isValid()) return;
    const QRect tarjeta = opcion.rect.adjusted(1, 1, -1, -1);
    const QColor texto = oscuro_ ? QColor(0xEC, 0xEF, 0xF1) : QColor(0x21, 0x21, 0x21);
    const QColor secundario = oscuro_ ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x61, 0x61, 0x61);
    const QColor verde = oscuro_ ? QColor(0x81, 0xC7, 0x84) : QColor(0x2E, 0x7D, 0x32);
    const qreal escala = p->device()->devicePixelRatioF();
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(tarjeta), 12, 12);
    p->fillPath(forma, oscuro_ ? QColor(0x23, 0x28, 0x2E) : QColor(Qt::white));
    p->setPen(QPen(oscuro_ ? QColor(0x37, 0x47, 0x4F) : QColor(0xE0, 0xE0, 0xE0), 1));
    p->drawPath(forma);

    const QRect insignia(tarjeta.left() + 16, tarjeta.center().y() - 20, 40, 40);
    p->setPen(Qt::NoPen);
    p->setBrush(oscuro_ ? QColor(0x2E, 0x4A, 0x33) : QColor(0xE8, 0xF5, 0xE9));
    p->drawEllipse(insignia);
    p->drawPixmap(insignia.adjusted(9, 9, -9, -9), pixmapIcono(QStringLiteral("restaurant"), 22, verde, escala));
    const QRect chevron(tarjeta.right() - 16 - 24, tarjeta.center().y() - 12, 24, 24);
    p->drawPixmap(chevron, pixmapIcono(QStringLiteral("chevron_right"), 24, secundario, escala));

    const int x = insignia.right() + 16;
    const int ancho = chevron.left() - 12 - x;
    const QFont titulo = fuenteFilaDieta(opcion.font, 16, QFont::DemiBold);
    const QFont subtitulo = fuenteFilaDieta(opcion.font, 13, QFont::Normal);
    p->setFont(titulo);
    p->setPen(texto);
    const QString t = QFontMetrics(titulo).elidedText(indice.data(Qt::DisplayRole).toString(), Qt::ElideRight, ancho);
    p->drawText(QRect(x, tarjeta.top() + 12, ancho, 24), Qt::AlignLeft | Qt::AlignVCenter, t);
    p->setFont(subtitulo);
    p->setPen(secundario);
    const QString s = QFontMetrics(subtitulo).elidedText(indice.data(Qt::ToolTipRole).toString(), Qt::ElideRight, ancho);
    p->drawText(QRect(x, tarjeta.top() + 38, ancho, 20), Qt::AlignLeft | Qt::AlignVCenter, s);
    p->restore();
}

}  // namespace ralvenix
