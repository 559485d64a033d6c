#pragma once
// The add-pen dialog of the body-condition screen (stages "Parto", "Servicio",
// "Terminación de lactancia", "Secas"; "Servicio" at opening).

#include "UI/Dialogos/DialogoCorralConEtapa.h"

namespace ralvenix {

class Zilq_Dialog_CondicionCorporal : public DialogoCorralConEtapa {
public:
    Zilq_Dialog_CondicionCorporal(const QString& titulo, const QString& etiqueta, const QString& nota, bool requerido,
                                  ControladorTexto& controlador)
        : DialogoCorralConEtapa(titulo, etiqueta, nota, requerido, controlador, etapas()) {}

    static QStringList etapas() {
        return {QStringLiteral("Parto"), QStringLiteral("Servicio"), QStringLiteral("Terminación de lactancia"),
                QStringLiteral("Secas")};
    }
};

}  // namespace ralvenix
