#include "UI/Botones/ZilQ_DropdownButton.h"

namespace ralvenix {

ZilQ_DropdownButton::ZilQ_DropdownButton(const QStringList& textos, std::function<void(const QString&)> alCambiar,
                                         QWidget* padre)
    : QComboBox(padre), alCambiar_(std::move(alCambiar)) {
    addItems(textos);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(40);
    dropdownValue_ = textos.value(0);
    if (alCambiar_) alCambiar_(dropdownValue_);
    connect(this, &QComboBox::activated, this, [this](int i) { elegir(itemText(i)); });
    tema_ = std::make_unique<SeguidorTema>([this](bool oscuro) {
        const QString c = oscuro ? QStringLiteral("white") : QStringLiteral("black");
        setStyleSheet(QStringLiteral("QComboBox { color: %1; background: transparent; border: none; border-bottom: 2px "
                                     "solid %1; padding: 0 4px; font-size: 15px; }"
                                     "QComboBox QAbstractItemView { border-radius: 10px; }")
                          .arg(c));
    });
}

void ZilQ_DropdownButton::elegir(const QString& texto) {
    dropdownValue_ = texto;
    setCurrentText(texto);
    if (alCambiar_) alCambiar_(texto);
}

}  // namespace ralvenix
