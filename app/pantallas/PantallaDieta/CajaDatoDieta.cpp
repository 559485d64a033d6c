/*
 * Shows one value in a button that holds a label and an icon, and passes clicks to a callback.
 * Whether that callback exists decides the cursor, the icon and the hover border, and it is fixed
 * at construction. The icon's final colour comes from aplicarTema(), not from the constructor.
 */
#include "pantallas/PantallaDieta/CajaDatoDieta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "UI/Textos/EtiquetaMedida.h"

namespace ralvenix {

CajaDatoDieta::CajaDatoDieta(const QString& etiqueta, std::function<void()> alTocar, QWidget* padre)
    : QWidget(padre), alTocar_(std::move(alTocar)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 4, 0, 4);
    columna->setSpacing(4);
    etiqueta_ = new EtiquetaMedida(etiqueta, this);
    etiqueta_->setObjectName(QStringLiteral("etiquetaDato"));
    columna->addWidget(etiqueta_);

    caja_ = new QPushButton(this);
    caja_->setObjectName(QStringLiteral("cajaDato"));
    caja_->setMinimumHeight(44);
    // Tests the member, not the parameter, which was already moved from in the initialiser list.
    caja_->setCursor(alTocar_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The value is a label laid out inside the button because a QPushButton does not wrap its own
    // text, while a long value here may need several lines.
    auto* fila = new QHBoxLayout(caja_);
    fila->setContentsMargins(12, 6, 10, 6);
    valor_ = new EtiquetaMedida(caja_);
    valor_->setObjectName(QStringLiteral("valorDato"));
    valor_->setWordWrap(true);
    // Lets presses and hovering over the text reach the button underneath; the icon gets the same
    // treatment.
    valor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fila->addWidget(valor_, 1);
    icono_ = new EtiquetaIcono(alTocar_ ? QStringLiteral("edit") : QStringLiteral("info"), 18, Qt::gray, caja_);
    icono_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fila->addWidget(icono_);
    // Connected for read-only boxes too: tocar() ignores the click when there is no callback.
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

// For a read-only box the hover border gets the same colour as the normal one, #3A4149 in dark and
// #DDE3E6 in light, so nothing changes under the pointer; an editable box turns green.
void CajaDatoDieta::aplicarTema(bool oscuro) {
    const QColor texto = colorTextoTema(oscuro);
    // One sheet for the label, the box and its value: a sheet of each one's own would style
    // them one by one.
    const QString estilo =
        QStringLiteral("#etiquetaDato { font-size: 12px; font-weight: 700; color: %1; }"
                       "#cajaDato { background: %2; border: 1px solid %3; border-radius: 8px; }"
                       "#cajaDato:hover { border-color: %4; }"
                       "#valorDato { font-size: 15px; color: %5; background: transparent; }")
            .arg(oscuro ? QStringLiteral("#B0BEC5") : QStringLiteral("#546E7A"),
                 oscuro ? QStringLiteral("#262B31") : QStringLiteral("#F5F7F8"),
                 oscuro ? QStringLiteral("#3A4149") : QStringLiteral("#DDE3E6"),
                 alTocar_ ? QStringLiteral("#00875E")
                          : (oscuro ? QStringLiteral("#3A4149") : QStringLiteral("#DDE3E6")),
                 texto.name());
    if (styleSheet() != estilo) setStyleSheet(estilo);
    // The icon takes its colour as an argument, so it is set apart from the sheet, and at each
    // call.
    icono_->fijarIcono(alTocar_ ? QStringLiteral("edit") : QStringLiteral("info"),
                       oscuro ? QColor(0xB0, 0xBE, 0xC5) : QColor(0x78, 0x90, 0x9C));
}

}  // namespace ralvenix
