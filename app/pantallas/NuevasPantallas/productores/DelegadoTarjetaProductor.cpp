#include "pantallas/NuevasPantallas/productores/DelegadoTarjetaProductor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/catalogos/TextoRecortado.h"
#include "pantallas/NuevasPantallas/productores/ModeloListaProductores.h"
#include "pantallas/Productores/ReglasListaProductores.h"

namespace ralvenix {
namespace {

constexpr int kRellenoTarjeta = 18;
constexpr int kAltoLineaContacto = 24;

QFont fuenteTarjetaProductor(const QFont& base, int pixeles, int peso) {
    QFont f = base;
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    return f;
}

}  // namespace

DelegadoTarjetaProductor::DelegadoTarjetaProductor(const ModeloListaProductores& modelo,
                                                   std::function<void(int)> alAbrir,
                                                   std::function<void(int, QPoint)> alPedirMenu, QObject* padre)
    : QStyledItemDelegate(padre), modelo_(modelo), alAbrir_(std::move(alAbrir)), alPedirMenu_(std::move(alPedirMenu)) {}

QSize DelegadoTarjetaProductor::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {kAncho, kAlto};
}

QRect DelegadoTarjetaProductor::rectBotonMenu(const QRect& tarjeta) {
    return {tarjeta.right() - kRellenoTarjeta - 30, tarjeta.top() + 12, 36, 36};
}

bool DelegadoTarjetaProductor::editorEvent(QEvent* evento, QAbstractItemModel*, const QStyleOptionViewItem& opcion,
                                           const QModelIndex& indice) {
    if (evento->type() != QEvent::MouseButtonRelease || !indice.isValid()) return false;
    auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() != Qt::LeftButton || !opcion.rect.contains(raton->position().toPoint())) return false;
    if (rectBotonMenu(opcion.rect).contains(raton->position().toPoint())) {
        if (alPedirMenu_) alPedirMenu_(indice.row(), raton->globalPosition().toPoint());
    } else if (alAbrir_) {
        alAbrir_(indice.row());
    }
    return true;
}

void DelegadoTarjetaProductor::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    if (!indice.isValid()) return;
    const Productor& productor = modelo_.productor(indice.row());
    const QRect tarjeta = opcion.rect.adjusted(1, 1, -1, -1);
    const QColor texto = oscuro_ ? QColor(0xEC, 0xEF, 0xF1) : QColor(0x21, 0x21, 0x21);
    const QColor secundario = oscuro_ ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x61, 0x61, 0x61);
    const QColor verde = oscuro_ ? QColor(0x81, 0xC7, 0x84) : QColor(0x2E, 0x7D, 0x32);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(tarjeta), 16, 16);
    p->fillPath(forma, oscuro_ ? QColor(0x23, 0x28, 0x2E) : QColor(Qt::white));
    p->setPen(QPen(oscuro_ ? QColor(0x37, 0x47, 0x4F) : QColor(0xE0, 0xE0, 0xE0), 1));
    p->drawPath(forma);

    const QRect menu = rectBotonMenu(tarjeta);
    p->drawPixmap(menu.adjusted(6, 6, -6, -6), pixmapIcono(QStringLiteral("more_vert"), 24, secundario, p->device()->devicePixelRatioF()));

    const int x = tarjeta.left() + kRellenoTarjeta;
    const int anchoTexto = menu.left() - 8 - x;
    const QFont fuenteNombre = fuenteTarjetaProductor(opcion.font, 19, QFont::Bold);
    const QString nombre = textoRecortado(QString::fromStdString(productor.nombre.value_or("")), fuenteNombre, anchoTexto, 2);
    p->setFont(fuenteNombre);
    p->setPen(texto);
    const QRect zonaNombre(x, tarjeta.top() + 16, anchoTexto, QFontMetrics(fuenteNombre).lineSpacing() * 2);
    p->drawText(zonaNombre, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, nombre);

    const QFont fuenteContacto = fuenteTarjetaProductor(opcion.font, 14, QFont::Normal);
    p->setFont(fuenteContacto);
    int y = zonaNombre.bottom() + 10;
    const int anchoContacto = tarjeta.right() - kRellenoTarjeta - (x + 28);
    for (const auto& [icono, valor] : {std::pair{QStringLiteral("mail"), &productor.correo},
                                       std::pair{QStringLiteral("phone"), &productor.noTelefono}}) {
        if (!lineaContactoVisible(*valor)) continue;
        p->drawPixmap(QRect(x, y + 2, 20, 20), pixmapIcono(icono, 20, verde, p->device()->devicePixelRatioF()));
        p->setPen(secundario);
        const QString linea = QFontMetrics(fuenteContacto).elidedText(QString::fromStdString(**valor), Qt::ElideRight, anchoContacto);
        p->drawText(QRect(x + 28, y, anchoContacto, kAltoLineaContacto), Qt::AlignLeft | Qt::AlignVCenter, linea);
        y += kAltoLineaContacto + 4;
    }
    p->restore();
}

}  // namespace ralvenix
