/*
 * Builds a table cell that acts as a button: it repaints itself through the theme follower it owns
 * and runs its stored callback on release.
 */
#include "UI/Textos/TextoInput_Table.h"

#include <QMouseEvent>

#include "UI/Colores/Colores.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

TextoInput_Table::TextoInput_Table(const QString& texto, std::function<void()> alTocar, QWidget* padre)
    : QLabel(texto, padre), alTocar_(std::move(alTocar)) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        setStyleSheet(QStringLiteral("background: %1; color: black; padding: 4px;")
                          .arg(colorArgb(oscuro ? colores::grisCard : colores::amarilloTabla).name()));
    });
}

void TextoInput_Table::mouseReleaseEvent(QMouseEvent* evento) {
    // A press that is dragged off the cell and let go outside does nothing; an empty callback is
    // skipped, since calling an empty std::function throws.
    if (alTocar_ && rect().contains(evento->position().toPoint())) alTocar_();
    QLabel::mouseReleaseEvent(evento);
}

}  // namespace ralvenix
