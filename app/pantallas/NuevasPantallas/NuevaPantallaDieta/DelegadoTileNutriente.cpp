/*
 * Draws a nutrient as a tile: a cached card with its disc, then the id, icon, abbreviation, name
 * and value on top. paint() takes the record from the model by row but asks a callback for the
 * value by nutrient id, so the value shown is the one current at each repaint. Hovering changes
 * only the border, through a second cached picture. The cell size is whatever `celda_` holds,
 * while the tile inside it has a fixed height.
 */
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DelegadoTileNutriente.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PiezasListasEditor.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ModeloTilesNutriente.h"

namespace ralvenix::editorDieta {
namespace {

const QColor kAcentoTile(0x00, 0x87, 0x5E);

// The tile's rounded card and id disc, the same for every tile of one size and look: drawn
// once into a cached picture instead of stroking an antialiased path per tile and paint.
QPixmap fondoTile(QSize tamano, bool oscuro, bool resaltado, qreal escala) {
    // The key holds each input that affects the pixels, so a new one must be added here too. A
    // hovered dark tile of 180 by 96 at scale 1.5 gives "tileNutriente:180x96:1:1:1.5".
    const QString clave = QStringLiteral("tileNutriente:%1x%2:%3:%4:%5")
                              .arg(tamano.width())
                              .arg(tamano.height())
                              .arg(oscuro)
                              .arg(resaltado)
                              .arg(escala);
    QPixmap fondo;
    if (QPixmapCache::find(clave, &fondo)) return fondo;
    // One pixel of room around the card for the half of its border that falls outside.
    fondo = QPixmap((QSizeF(tamano + QSize(2, 2)) * escala).toSize());
    // From here the painter works in logical units. That 180 by 96 tile needs 182 by 98 with its
    // margin, which is 273 by 147 real pixels at 1.5.
    fondo.setDevicePixelRatio(escala);
    // A new pixmap has undefined contents, which would show outside the rounded corners.
    fondo.fill(Qt::transparent);
    QPainter p(&fondo);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect tile(QPoint(1, 1), tamano);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(tile), 12, 12);
    p.fillPath(forma, oscuro ? QColor(0x23, 0x28, 0x2E) : QColor(Qt::white));
    p.setPen(QPen(resaltado ? kAcentoTile : (oscuro ? QColor(0x3A, 0x40, 0x47) : QColor(0xE0, 0xE0, 0xE0)), 1));
    p.drawPath(forma);
    QColor tinte = kAcentoTile;
    tinte.setAlpha(40);
    p.setPen(Qt::NoPen);
    p.setBrush(tinte);
    p.drawEllipse(QRect(tile.left() + 12, tile.top() + 12, 30, 30));
    // Painting has to finish before the pixmap is handed to the cache and the caller.
    p.end();
    QPixmapCache::insert(clave, fondo);
    return fondo;
}

}  // namespace

// The model is kept by reference and must outlive the delegate; `valor` is called without a test,
// so it must not be empty.
DelegadoTileNutriente::DelegadoTileNutriente(const ModeloTilesNutriente& modelo,
                                             std::function<QString(std::int64_t)> valor, QObject* padre)
    : QStyledItemDelegate(padre), modelo_(modelo), valor_(std::move(valor)) {}

QSize DelegadoTileNutriente::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return celda_; }

void DelegadoTileNutriente::paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    if (!indice.isValid()) return;
    const ComponenteNutricional& n = modelo_.nutriente(indice.row());
    // The cell's width includes the gap to the next tile, which is taken off here. The height
    // comes from `kAlto`, so a taller cell leaves its spare room below.
    const QRect tile = QRect(opcion.rect.topLeft(), QSize(opcion.rect.width() - kSeparacion, kAlto)).adjusted(1, 1, -1, -1);
    const QColor texto = oscuro_ ? QColor(0xEC, 0xEF, 0xF1) : QColor(0x21, 0x21, 0x21);
    const QColor secundario = oscuro_ ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x61, 0x61, 0x61);
    const QColor acento = oscuro_ ? QColor(0x80, 0xCB, 0xC4) : kAcentoTile;
    p->save();
    // Shifted by the one pixel margin of the cached picture, so that its card lands exactly on
    // `tile`.
    p->drawPixmap(tile.topLeft() - QPoint(1, 1),
                  fondoTile(tile.size(), oscuro_, opcion.state.testFlag(QStyle::State_MouseOver), p->device()->devicePixelRatioF()));

    // The id in its disc.
    const QRect disco(tile.left() + 12, tile.top() + 12, 30, 30);
    // The disc is already in the background, and `disco` repeats the offsets used in fondoTile();
    // both must change together or the id leaves its centre.
    p->setPen(acento);
    p->setFont(fuenteFila(opcion.font, 11, QFont::DemiBold));
    p->drawText(disco, Qt::AlignCenter, QString::number(n.id));

    // The edit icon.
    p->drawPixmap(QRect(tile.right() - 30, tile.top() + 12, 18, 18),
                  pixmapIcono(QStringLiteral("edit"), 18, secundario, p->device()->devicePixelRatioF()));

    const int x = disco.right() + 10;
    // The text stops 6 pixels short of the edit icon, which starts 30 before the tile's right
    // edge.
    const int ancho = tile.right() - 36 - x;
    const QFont fAbrev = fuenteFila(opcion.font, 14, QFont::Bold);
    p->setFont(fAbrev);
    p->setPen(texto);
    p->drawText(QRect(x, tile.top() + 10, ancho, 20), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(fAbrev).elidedText(QString::fromStdString(n.abreviatura), Qt::ElideRight, ancho));
    const QFont fNombre = fuenteFila(opcion.font, 11);
    p->setFont(fNombre);
    p->setPen(secundario);
    p->drawText(QRect(x, tile.top() + 30, ancho, 16), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(fNombre).elidedText(QString::fromStdString(n.nombre), Qt::ElideRight, ancho));
    const QFont fValor = fuenteFila(opcion.font, 16, QFont::Bold);
    p->setFont(fValor);
    p->setPen(acento);
    const int anchoValor = tile.width() - 24;
    // Placed from the bottom edge, unlike the lines above, with the same margin of 12 on each side
    // that `anchoValor` subtracts.
    p->drawText(QRect(tile.left() + 12, tile.bottom() - 34, anchoValor, 24), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(fValor).elidedText(valor_(n.id), Qt::ElideRight, anchoValor));
    p->restore();
}

}  // namespace ralvenix::editorDieta
