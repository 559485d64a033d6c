#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

#include <QPainter>
#include <QPainterPath>

#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

TarjetaPintada::TarjetaPintada(bool oscuro, int radio, QWidget* padre) : QFrame(padre), oscuro_(oscuro), radio_(radio) {}

void TarjetaPintada::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio_, radio_);
    p.fillPath(forma, colorTarjeta(oscuro_));
    p.setPen(QPen(colorBordeTarjeta(oscuro_), 1));
    p.drawPath(forma);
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
