#include "pantallas/Productores/DelegadoFilaProductor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "UI/Recursos/Recursos.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/Productores/ModeloFilasProductor.h"

namespace ralvenix {
namespace {

constexpr int kLadoIconoFila = 40;

}  // namespace

DelegadoFilaProductor::DelegadoFilaProductor(const ModeloFilasProductor& modelo, std::function<void(int)> alTocar,
                                             std::function<void(int, bool)> alPedirMenu, QObject* padre)
    : QStyledItemDelegate(padre), modelo_(modelo), alTocar_(std::move(alTocar)), alPedirMenu_(std::move(alPedirMenu)) {}

QSize DelegadoFilaProductor::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex&) const {
    (void)opcion;
    return {300, kAlto};  // a list row spans the view's width whatever its hint
}

QRect DelegadoFilaProductor::rectBotonInformacion(const QRect& fila) {
    return {fila.right() - 48, fila.center().y() - 20, 40, 40};
}

bool DelegadoFilaProductor::editorEvent(QEvent* evento, QAbstractItemModel*, const QStyleOptionViewItem& opcion,
                                        const QModelIndex& indice) {
    if (!indice.isValid()) return false;
    if (evento->type() == QEvent::MouseButtonPress) {
        pulsada_ = indice;
        reloj_.start();
        return false;
    }
    if (evento->type() != QEvent::MouseButtonRelease) return false;
    auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() != Qt::LeftButton || !opcion.rect.contains(raton->position().toPoint())) return false;
    const bool larga = pulsada_ == indice && reloj_.isValid() && reloj_.elapsed() >= kMilisegundosPulsacionLarga;
    pulsada_ = QPersistentModelIndex();
    reloj_.invalidate();
    if (larga) {
        if (alPedirMenu_) alPedirMenu_(indice.row(), true);
    } else if (rectBotonInformacion(opcion.rect).contains(raton->position().toPoint())) {
        if (alPedirMenu_) alPedirMenu_(indice.row(), false);
    } else if (alTocar_) {
        alTocar_(indice.row());
    }
    return true;
}

void DelegadoFilaProductor::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    if (!indice.isValid()) return;
    const ContenidoFilaProductor& fila = modelo_.fila(indice.row());
    const QRect banda = opcion.rect.adjusted(0, 2, 0, -2);
    const QColor texto = oscuro_ ? QColor(Qt::white) : QColor(Qt::black);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(banda), 10, 10);
    p->fillPath(forma, oscuro_ ? QColor(0x42, 0x42, 0x42) : QColor(0xE0, 0xE0, 0xE0));
    const qreal escala = p->device()->devicePixelRatioF();
    const QRect icono(banda.left() + 12, banda.center().y() - kLadoIconoFila / 2, kLadoIconoFila, kLadoIconoFila);
    p->drawPixmap(icono, imagenRecurso(fila.icono, icono.size(), texto, escala));
    const QRect info = rectBotonInformacion(opcion.rect);
    p->drawPixmap(info.adjusted(8, 8, -8, -8), pixmapIcono(QStringLiteral("info_outline"), 24, texto, escala));

    const int x = icono.right() + 14;
    const int ancho = info.left() - 8 - x;
    QFont negrita = opcion.font;
    negrita.setPixelSize(14);
    negrita.setBold(true);
    QFont normal = negrita;
    normal.setBold(false);
    const QFontMetrics mNegrita(negrita);
    const QFontMetrics mNormal(normal);
    const int alto = mNormal.lineSpacing();
    int y = banda.center().y() - alto * static_cast<int>(fila.lineas.size()) / 2;
    p->setPen(texto);
    for (const LineaFilaProductor& l : fila.lineas) {
        const int anchoEtiqueta = std::min(ancho, mNegrita.horizontalAdvance(l.etiqueta));
        p->setFont(negrita);
        p->drawText(QRect(x, y, anchoEtiqueta, alto), Qt::AlignLeft | Qt::AlignVCenter, l.etiqueta);
        p->setFont(normal);
        const int resto = ancho - anchoEtiqueta;
        if (resto > 0)
            p->drawText(QRect(x + anchoEtiqueta, y, resto, alto), Qt::AlignLeft | Qt::AlignVCenter,
                        mNormal.elidedText(l.valor, Qt::ElideRight, resto));
        y += alto;
    }
    p->restore();
}

}  // namespace ralvenix
