/*
 * Shows a list of feed types as a flowing row of small labels. fijarTipos rebuilds the labels from
 * the entries chipsDeTipos returns, and textos reads the full texts back from them. The labels
 * carry only object names; their look comes from the rules of estilo, which an ancestor's style
 * sheet has to include.
 */
#include "pantallas/PantallaDieta/ChipsTipos.h"

#include <QLabel>

#include "UI/Marco/DisposicionFluida.h"
#include "UI/Textos/EtiquetaMedida.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"

namespace ralvenix {
namespace {

constexpr int kAnchoMaximoChip = 140;

}  // namespace

ChipsTipos::ChipsTipos(QWidget* padre) : QWidget(padre) { new DisposicionFluida(this, 6); }

void ChipsTipos::fijarTipos(const std::vector<std::string>& tipos) {
    // The same list again keeps the existing chips. An empty row still goes through, which costs
    // nothing.
    if (tipos == tipos_ && layout()->count() > 0) return;
    tipos_ = tipos;
    // takeAt hands over the layout item but not its widget, so both are deleted.
    while (QLayoutItem* item = layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ChipTipo& c : chipsDeTipos(tipos)) {
        auto* chip = new EtiquetaMedida(this);
        chip->setObjectName(c.resto ? QStringLiteral("chipResto") : QStringLiteral("chip"));
        chip->setMaximumWidth(kAnchoMaximoChip);
        const QString texto = QString::fromStdString(c.texto);
        chip->setToolTip(texto);
        // The 16 is the 8 px padding on each side: 140 - 16 leaves 124 px for text.
        chip->setText(chip->fontMetrics().elidedText(texto, Qt::ElideRight, kAnchoMaximoChip - 16));
        chip->setProperty("textoCompleto", texto);
        layout()->addWidget(chip);
    }
}

QStringList ChipsTipos::textos() const {
    QStringList r;
    // The label's own text may be cut, so the property is read instead.
    for (const QLabel* l : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        r << l->property("textoCompleto").toString();
    return r;
}

QString ChipsTipos::estilo(bool oscuro) {
    return QStringLiteral("#chip { background: rgba(33, 150, 243, 51); border-radius: 10px; padding: 2px 8px;"
                                 "font-size: 12px; color: %1; }"
                                 "#chipResto { background: rgba(158, 158, 158, 51); border-radius: 10px; padding: 2px 8px;"
                                 "font-size: 12px; color: %1; }")
        .arg(oscuro ? QStringLiteral("#E3F2FD") : QStringLiteral("#0D47A1"));
}

}  // namespace ralvenix
