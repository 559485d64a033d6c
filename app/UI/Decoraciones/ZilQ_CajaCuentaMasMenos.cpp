/*
 * Nests a bordered count box in a themed box and keeps a pointer to the inner one alone, the part
 * that changes after construction. fijarCuenta() turns its number into text and goes through
 * fijarTexto(), so counts and other texts share one size and weight.
 */
#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ZilQ_CajaCuentaMasMenos::ZilQ_CajaCuentaMasMenos(std::int64_t cuenta, const QString& etiqueta, std::function<void()> alRestar,
                                                 std::function<void()> alSumar, Margenes margenes, QWidget* padre)
    : QWidget(padre) {
    auto* fondo = new CajaTema(this);
    auto* fila = new QHBoxLayout(fondo);
    fila->setContentsMargins(19, 0, 6, 0);
    fila->setSpacing(2);
    auto* texto = new QLabel(etiqueta, fondo);
    texto->setTextFormat(Qt::PlainText);
    QFont f = texto->font();
    f.setPixelSize(21);
    f.setWeight(QFont::Black);
    texto->setFont(f);
    fila->addSpacing(9);
    // The stretch gives the label the spare width, which pushes the buttons and the count to the
    // right edge.
    fila->addWidget(texto, 1);
    auto boton = [fondo](const QString& icono, std::function<void()> accion) {
        auto* b = new QToolButton(fondo);
        b->setAutoRaise(true);
        b->setIcon(iconoDe(icono, 26, colorTextoTema(fondo->oscuro())));
        b->setIconSize(QSize(26, 26));
        // With the button as context object, the connection and the callback it holds go when the
        // button is destroyed.
        QObject::connect(b, &QToolButton::clicked, b, [a = std::move(accion)] {
            // Calling an empty std::function throws, so a button without a callback does nothing
            // when clicked.
            if (a) a();
        });
        return b;
    };
    valor_ = new CajaTema(fondo);
    valor_->setFixedSize(89, 37);
    valor_->fijarFondo(false);
    valor_->fijarBorde(true);
    valor_->fijarTexto(QString::number(static_cast<qlonglong>(cuenta)), 18, 700);
    fila->addWidget(boton(QStringLiteral("remove_circle_outline"), std::move(alRestar)));
    fila->addWidget(valor_);
    fila->addWidget(boton(QStringLiteral("add_circle_outline"), std::move(alSumar)));
    texto->setStyleSheet(QStringLiteral("color: %1;").arg(colorTextoTema(fondo->oscuro()).name()));
    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(margenes.izquierda, margenes.arriba, margenes.derecha, margenes.abajo);
    c->addWidget(fondo);
}

void ZilQ_CajaCuentaMasMenos::fijarCuenta(std::int64_t cuenta) { fijarTexto(QString::number(static_cast<qlonglong>(cuenta))); }

void ZilQ_CajaCuentaMasMenos::fijarTexto(const QString& texto) { valor_->fijarTexto(texto, 18, 700); }

}  // namespace ralvenix
