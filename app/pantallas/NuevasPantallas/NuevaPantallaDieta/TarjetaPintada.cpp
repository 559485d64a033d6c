#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

TarjetaPintada::TarjetaPintada(bool oscuro, int radio, QWidget* padre) : QFrame(padre), oscuro_(oscuro), radio_(radio) {}

void TarjetaPintada::paintEvent(QPaintEvent*) {
    // Stroking the antialiased outline is costly and a diet shows dozens of cards of a few
    // sizes: each size is drawn once and then copied.
    const qreal escala = devicePixelRatioF();
    const QString clave = QStringLiteral("ralvenix-tarjeta:%1:%2:%3:%4:%5")
                              .arg(width())
                              .arg(height())
                              .arg(radio_)
                              .arg(oscuro_)
                              .arg(escala);
    QPixmap imagen;
    if (!QPixmapCache::find(clave, &imagen)) {
        imagen = QPixmap(size() * escala);
        imagen.setDevicePixelRatio(escala);
        imagen.fill(Qt::transparent);
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath forma;
        forma.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
        p.fillPath(forma, colorTarjeta(oscuro_));
        p.setPen(QPen(colorBordeTarjeta(oscuro_), 1));
        p.drawPath(forma);
        p.end();
        QPixmapCache::insert(clave, imagen);
    }
    QPainter(this).drawPixmap(0, 0, imagen);
}

void colorearTexto(QWidget* w, const QColor& color) {
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::WindowText, color);
    paleta.setColor(QPalette::ButtonText, color);
    paleta.setColor(QPalette::Text, color);
    w->setPalette(paleta);
}

void rellenarFondo(QWidget* w, const QColor& color) {
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, color);
    w->setPalette(paleta);
    w->setAutoFillBackground(true);
}

}  // namespace ralvenix::editorDieta
