/*
 * Adds the text tiles first and the cancel tile after the loop, so it comes last and is the only
 * one when the list is empty. Text actions hold copies, while the cancel action uses the dialog
 * itself.
 */
#include "UI/Dialogos/ZilQ_Dialog_ListSimpleBotonCancel.h"

namespace ralvenix {

ZilQ_Dialog_ListSimpleBotonCancel::ZilQ_Dialog_ListSimpleBotonCancel(const QStringList& textos,
                                                                     std::function<void(const QString&)> alElegir) {
    const AspectoMosaico gris{0xFFBEBEBE, 0xFFBEBEBE};
    for (const QString& t : textos) agregarMosaico(t, gris, [alElegir, t] { alElegir(t); });
    AspectoMosaico rojo{0xFFF44336, 0xFFF44336, 0xFFFFFFFF, 0xFFFFFFFF};
    rojo.centrado = true;
    agregarMosaico(QStringLiteral("Cancelar"), rojo, [this] { cerrarSinValor(); });
}

}  // namespace ralvenix
