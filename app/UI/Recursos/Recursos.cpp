#include "UI/Recursos/Recursos.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace ralvenix {
namespace {

QString& carpeta() {
    static QString c = QStringLiteral(RALVENIX_RECURSOS_FUENTE);
    return c;
}

}  // namespace

void fijarCarpetaRecursos(const QString& nueva) {
    if (!nueva.isEmpty()) carpeta() = nueva;
}

QString rutaRecurso(const QString& relativa) { return carpeta() + QLatin1Char('/') + relativa; }

QPixmap imagenRecurso(const QString& relativa, QSize tamano, std::optional<QColor> tinte, qreal escala) {
    const QString ruta = rutaRecurso(relativa);
    // A screen draws one picture many times (an icon per pen and per row): parse and draw
    // the file once per size, colour and scale.
    const QString clave = QStringLiteral("%1|%2x%3|%4|%5")
                              .arg(ruta)
                              .arg(tamano.width())
                              .arg(tamano.height())
                              .arg(tinte ? tinte->name(QColor::HexArgb) : QString())
                              .arg(escala);
    QPixmap p;
    if (QPixmapCache::find(clave, &p)) return p;
    if (!QFile::exists(ruta)) return {};
    p = QPixmap(tamano * escala);
    p.setDevicePixelRatio(escala);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF destino(QPointF(0, 0), QSizeF(tamano));
    if (ruta.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(ruta);
        svg.render(&pintor, destino);
    } else {
        pintor.drawPixmap(destino, QPixmap(ruta), QRectF());
    }
    if (tinte) {
        pintor.setCompositionMode(QPainter::CompositionMode_SourceIn);
        pintor.fillRect(destino, *tinte);
    }
    pintor.end();
    QPixmapCache::insert(clave, p);
    return p;
}

}  // namespace ralvenix
