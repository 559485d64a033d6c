#include "pantallas/PantallaDieta/CajaDatoDieta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

CajaDatoDieta::CajaDatoDieta(const QString& etiqueta, std::function<void()> alTocar, QWidget* padre)
    : QWidget(padre), alTocar_(std::move(alTocar)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 4, 0, 4);
    columna->setSpacing(4);
    etiqueta_ = new QLabel(etiqueta, this);
    etiqueta_->setTextFormat(Qt::PlainText);
    columna->addWidget(etiqueta_);

    caja_ = new QPushButton(this);
    caja_->setObjectName(QStringLiteral("cajaDato"));
    caja_->setMinimumHeight(44);
    caja_->setCursor(alTocar_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* fila = new QHBoxLayout(caja_);
    fila->setContentsMargins(12, 6, 10, 6);
    valor_ = new QLabel(caja_);
    valor_->setTextFormat(Qt::PlainText);
    valor_->setWordWrap(true);
    valor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fila->addWidget(valor_, 1);
    icono_ = new EtiquetaIcono(alTocar_ ? QStringLiteral("edit") : QStringLiteral("info"), 18, Qt::gray, caja_);
    icono_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fila->addWidget(icono_);
    connect(caja_, &QPushButton::clicked, this, [this] { tocar(); });
    columna->addWidget(caja_);
}

void CajaDatoDieta::fijarValor(const QString& valor) {
    if (valor_->text() != valor) valor_->setText(valor);
}

QString CajaDatoDieta::valor() const { return valor_->text(); }

void CajaDatoDieta::tocar() {
    if (alTocar_) alTocar_();
}

void CajaDatoDieta::aplicarTema(bool oscuro) {
    const QColor texto = colorTextoTema(oscuro);
    etiqueta_->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700; color: %1;")
                                 .arg(oscuro ? QStringLiteral("#B0BEC5") : QStringLiteral("#546E7A")));
    caja_->setStyleSheet(QStringLiteral("#cajaDato { background: %1; border: 1px solid %2; border-radius: 8px; }"
                                        "#cajaDato:hover { border-color: %3; }")
                             .arg(oscuro ? QStringLiteral("#262B31") : QStringLiteral("#F5F7F8"),
                                  oscuro ? QStringLiteral("#3A4149") : QStringLiteral("#DDE3E6"),
                                  alTocar_ ? QStringLiteral("#00875E") : (oscuro ? QStringLiteral("#3A4149")
                                                                                   : QStringLiteral("#DDE3E6"))));
    valor_->setStyleSheet(QStringLiteral("font-size: 15px; color: %1; background: transparent;").arg(texto.name()));
    icono_->fijarIcono(alTocar_ ? QStringLiteral("edit") : QStringLiteral("info"),
                       oscuro ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x78, 0x90, 0x9C));
}

}  // namespace ralvenix
