#include "UI/Dialogos/DialogoMosaicos.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "UI/Tema/TemaVisual.h"

namespace ralvenix {
namespace {

class Mosaico : public QAbstractButton {
public:
    Mosaico(const QString& texto, AspectoMosaico aspecto, QWidget* padre) : QAbstractButton(padre), aspecto_(aspecto) {
        setText(texto);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        QFont f = font();
        f.setWeight(QFont::DemiBold);
        f.setPixelSize(15);
        setFont(f);
        QSizePolicy politica(QSizePolicy::Expanding, QSizePolicy::Fixed);
        politica.setHeightForWidth(true);  // a long entry wraps whole rather than being cut
        setSizePolicy(politica);
    }
    void fijarOscuro(bool oscuro) {
        oscuro_ = oscuro;
        update();
    }
    QSize sizeHint() const override {
        const int ancho = fontMetrics().horizontalAdvance(text()) + 2 * kMargen;
        return {ancho, heightForWidth(ancho)};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override {
        const QRect texto = fontMetrics().boundingRect(QRect(0, 0, std::max(1, ancho - 2 * kMargen), 100000),
                                                       Qt::TextWordWrap, text());
        return std::max(aspecto_.alto, texto.height() + 20);
    }

protected:
    // Its lines at the width the column gives it: a scrolling column does not ask for them.
    void resizeEvent(QResizeEvent* evento) override {
        QAbstractButton::resizeEvent(evento);
        if (const int alto = heightForWidth(width()); minimumHeight() != alto) setMinimumHeight(alto);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath forma;
        forma.addRoundedRect(QRectF(rect()), aspecto_.radio, aspecto_.radio);
        QColor fondo = colorArgb(oscuro_ ? aspecto_.fondoOscuro : aspecto_.fondoClaro);
        if (isDown() || hasFocus()) fondo = fondo.darker(110);
        p.fillPath(forma, fondo);
        p.setPen(colorArgb(oscuro_ ? aspecto_.textoOscuro : aspecto_.textoClaro));
        p.drawText(rect().adjusted(kMargen, 0, -kMargen, 0),
                   Qt::AlignVCenter | (aspecto_.centrado ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::TextWordWrap, text());
    }

private:
    static constexpr int kMargen = 8;
    AspectoMosaico aspecto_;
    bool oscuro_ = false;
};

}  // namespace

DialogoMosaicos::DialogoMosaicos(QSize areaFija) {
    auto* contenido = new QWidget;
    columna_ = new QVBoxLayout(contenido);
    columna_->setContentsMargins(0, 0, 0, 0);
    columna_->setSpacing(8);
    if (areaFija.isValid()) {
        auto* area = new QScrollArea(this);
        area->setWidget(contenido);
        area->setWidgetResizable(true);
        area->setFixedSize(areaFija);
        area->setFrameShape(QFrame::NoFrame);
        area->setStyleSheet(QStringLiteral("background: transparent;"));
        columna_->addStretch(1);
        disposicion()->addWidget(area);
    } else {
        contenido->setParent(this);
        disposicion()->addWidget(contenido);
        setMinimumWidth(260);
    }
}

QAbstractButton* DialogoMosaicos::agregarMosaico(const QString& texto, AspectoMosaico aspecto,
                                                 std::function<void()> accion) {
    auto* m = new Mosaico(texto, aspecto, columna_->parentWidget());
    m->fijarOscuro(oscuro_);
    const int posicion = columna_->count() > 0 && columna_->itemAt(columna_->count() - 1)->spacerItem()
                             ? columna_->count() - 1
                             : columna_->count();
    columna_->insertWidget(posicion, m);
    connect(m, &QAbstractButton::clicked, this, [f = std::move(accion)] {
        if (f) f();
    });
    mosaicos_.push_back(m);
    return m;
}

void DialogoMosaicos::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    for (QAbstractButton* m : mosaicos_) static_cast<Mosaico*>(m)->fijarOscuro(oscuro);
}

}  // namespace ralvenix
