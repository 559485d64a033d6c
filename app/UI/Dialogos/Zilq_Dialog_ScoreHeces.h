/*
 * Supplies a fixed list of stages to the shared pen-with-stage dialog and forwards the other
 * constructor arguments to it unchanged.
 */
#pragma once
// The add-pen dialog of the faecal-score screen ("Pre Parto" at opening).

#include "UI/Dialogos/DialogoCorralConEtapa.h"

namespace ralvenix {

class Zilq_Dialog_ScoreHeces : public DialogoCorralConEtapa {
public:
    Zilq_Dialog_ScoreHeces(const QString& titulo, const QString& etiqueta, const QString& nota, bool requerido,
                           ControladorTexto& controlador)
        : DialogoCorralConEtapa(titulo, etiqueta, nota, requerido, controlador, etapas()) {}

    // Static because the constructor calls it while building the base, before this object's own
    // part exists; it can also be read without a dialog.
    static QStringList etapas() {
        return {QStringLiteral("Secas"),
                QStringLiteral("Pre Parto"),
                QStringLiteral("Frescas"),
                QStringLiteral("Lactación Temprana"),
                QStringLiteral("Pico de Lactación"),
                QStringLiteral("Media Lactación"),
                QStringLiteral("Lactación Tardía")};
    }
};

}  // namespace ralvenix
