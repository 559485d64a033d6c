#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

#include <QPainter>
#include <QPainterPath>

#include "UI/Herramientas/PinturaEnCache.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

TarjetaPintada::TarjetaPintada(bool oscuro, int radio, QWidget* padre) : QFrame(padre), oscuro_(oscuro), radio_(radio) {}

void TarjetaPintada::paintEvent(QPaintEvent*) {
    // Stroking the antialiased outline is costly and a diet shows dozens of cards of a few
    // sizes: each size is drawn once and then copied.
    QPainter p(this);
    pintarConCache(p, QPoint(0, 0), size(), QStringLiteral("ralvenix-tarjeta:%1:%2").arg(radio_).arg(oscuro_),
                   [this](QPainter& q) {
                       q.setRenderHint(QPainter::Antialiasing);
                       QPainterPath forma;
                       forma.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
                       q.fillPath(forma, colorTarjeta(oscuro_));
                       q.setPen(QPen(colorBordeTarjeta(oscuro_), 1));
                       q.drawPath(forma);
                   });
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
