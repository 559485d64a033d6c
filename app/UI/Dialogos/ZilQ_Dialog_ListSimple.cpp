/*
 * Adds the tiles in list order; each tap action holds its own copies of the text and the callback,
 * so the caller's list need not outlive the constructor.
 */
#include "UI/Dialogos/ZilQ_Dialog_ListSimple.h"

#include "UI/Colores/Colores.h"

namespace ralvenix {

ZilQ_Dialog_ListSimple::ZilQ_Dialog_ListSimple(const QStringList& textos,
                                               std::function<void(const QString&)> alElegir) {
    const AspectoMosaico aspecto{colores::azulCard, colores::grisCard, 0xFFFFFFFF, 0xFF000000};
    for (const QString& t : textos) agregarMosaico(t, aspecto, [alElegir, t] { alElegir(t); });
}

}  // namespace ralvenix
