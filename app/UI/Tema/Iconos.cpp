#include "UI/Tema/Iconos.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPixmapCache>

namespace ralvenix {
namespace {

QString familiaIconos() {
    // Fontconfig usually knows the font; otherwise it is loaded from where Debian puts it.
    static const QString familia = [] {
        if (QFontDatabase::families().contains(QStringLiteral("Material Icons")))
            return QStringLiteral("Material Icons");
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"));
        const QStringList familias = QFontDatabase::applicationFontFamilies(id);
        return familias.isEmpty() ? QStringLiteral("Material Icons") : familias.first();
    }();
    return familia;
}

}  // namespace

QFont fuenteIconos(int pixeles) {
    QFont f(familiaIconos());
    f.setPixelSize(pixeles);
    f.setStyleStrategy(QFont::NoFontMerging);  // never a text glyph in place of an icon
    return f;
}

QPixmap pixmapIcono(const QString& nombre, int pixeles, const QColor& color, qreal escala) {
    // Shaping the ligature is the costly part, and screens draw the same few icons over and
    // over (every row of a list): each is drawn once and then shared.
    const QString clave = QStringLiteral("ralvenix-icono:%1:%2:%3:%4").arg(nombre).arg(pixeles).arg(color.rgba()).arg(escala);
    QPixmap p;
    if (QPixmapCache::find(clave, &p)) return p;
    p = QPixmap(QSize(pixeles, pixeles) * escala);
    p.setDevicePixelRatio(escala);
    p.fill(Qt::transparent);
    {
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::TextAntialiasing);
        pintor.setFont(fuenteIconos(pixeles));
        pintor.setPen(color);
        pintor.drawText(QRect(0, 0, pixeles, pixeles), Qt::AlignCenter, nombre);
    }
    QPixmapCache::insert(clave, p);
    return p;
}

QIcon iconoDe(const QString& nombre, int pixeles, const QColor& color) {
    QIcon icono;
    icono.addPixmap(pixmapIcono(nombre, pixeles, color, 1.0));
    icono.addPixmap(pixmapIcono(nombre, pixeles, color, 2.0));
    return icono;
}

EtiquetaIcono::EtiquetaIcono(const QString& nombre, int pixeles, const QColor& color, QWidget* padre)
    : QLabel(padre), pixeles_(pixeles) {
    setFixedSize(pixeles, pixeles);
    fijarIcono(nombre, color);
}

void EtiquetaIcono::fijarIcono(const QString& nombre, const QColor& color) {
    setPixmap(pixmapIcono(nombre, pixeles_, color, devicePixelRatioF()));
}

}  // namespace ralvenix
