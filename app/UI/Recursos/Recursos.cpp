#include "UI/Recursos/Recursos.h"

#include <QFile>
#include <QPainter>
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
    if (!QFile::exists(ruta)) return {};
    QPixmap p(tamano * escala);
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
    return p;
}

}  // namespace ralvenix
