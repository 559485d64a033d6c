#include "UI/Dialogos/ZilQ_Dialog_2Int.h"

#include "UI/Botones/ZilQ_Boton_Green.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Entradas/ZilQ_TextInput_Int.h"

namespace ralvenix {

ZilQ_Dialog_2Int::ZilQ_Dialog_2Int(ControladorTexto& vacas, ControladorTexto& servidas) : DialogoFormulario({}) {
    const QString pista = QStringLiteral("Ingresa el número aquí...");
    agregarLineaEtiqueta(QStringLiteral("Número de vacas"), true);
    agregarCampo(new ZilQ_TextInput_Int(vacas, true, pista, false));
    agregarLineaEtiqueta(QStringLiteral("Número de servidas"), true);
    agregarCampo(new ZilQ_TextInput_Int(servidas, true, pista, false));
    agregarAcciones(new ZilQ_Boton_Red(
                        QStringLiteral("Cancelar"), [this] { alCancelar(); }, this),
                    new ZilQ_Boton_Green(
                        QStringLiteral("Aceptar"), [this] { aceptar(); }, this));
}

}  // namespace ralvenix
