#include "pantallas/Productores/Mediciones/PaginaDeMedicion.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Decoraciones/MyClipper.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

PaginaDeMedicion::PaginaDeMedicion(const QString& titulo, QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    barra_ = new BarraSuperior(this);
    auto* t = new QLabel(titulo);
    t->setTextFormat(Qt::PlainText);
    t->setStyleSheet(QStringLiteral("color: white; font-size: 20px; font-weight: 600;"));
    barra_->agregarTitulo(t);
    v->addWidget(barra_);

    area_ = new QScrollArea(this);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->viewport()->setAutoFillBackground(false);
    auto* lienzo = new QWidget;
    auto* fila = new QHBoxLayout(lienzo);
    fila->setContentsMargins(16, 8, 16, 0);
    fila->addStretch(0);
    contenido_ = new QWidget(lienzo);
    contenido_->setMaximumWidth(900);
    contenido_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    fila->addWidget(contenido_, 1);
    fila->addStretch(0);
    columna_ = new QVBoxLayout(contenido_);
    columna_->setContentsMargins(0, 0, 0, 0);
    columna_->setSpacing(0);
    area_->setWidget(lienzo);
    // After setWidget, which turns it on: the band behind must show through.
    lienzo->setAutoFillBackground(false);
    v->addWidget(area_, 1);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        const QString color = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
        for (QLabel* l : findChildren<QLabel*>())
            if (l->property("textoMedicion").toBool()) l->setStyleSheet(color);
        update();
    });
}

void PaginaDeMedicion::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // The scroll area gives its content the content's height only once the content's layout
    // request reaches it, after the first paint: until then the column is squeezed into the
    // view, the charts overlapping the pens, and everything squeezed in is painted. Asked
    // now, the first frame is the page as laid out.
    QEvent pedido(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area_, &pedido);
}

void PaginaDeMedicion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), colorFondoPagina(tema_->oscuro()));
    p.fillPath(MyClipper::getClip(QSizeF(width(), height() / 2.0)),
               tema_->oscuro() ? QColor(Qt::black) : colorArgb(kVerdeMarca));
}

}  // namespace ralvenix
