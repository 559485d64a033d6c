#pragma once
// `mostrarDialogoRestriccionNutricional`: "Restricción Nutricional", the diet editor's
// dialog over one restriction of the diet's requirement set. It edits a deep copy:
// "Restablecer Valor Original" (the restriction on that nutrient as the editor opened the
// diet, when there was one), the "Activado" switch, the kind and its editor. "Guardar"
// answers the copy; "Cancelar", Escape or a click outside answer nothing. UI thread only.

#include <optional>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/RestriccionNutricional.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoRestriccion.h"

namespace ralvenix {
class Interruptor;
class SeccionCondicion;
}  // namespace ralvenix

namespace ralvenix::editorDieta {

class DialogoRestriccionNutricional : public DialogoRestriccion {
public:
    // `original`: the first restriction on the nutrient in the set as the editor opened it.
    DialogoRestriccionNutricional(const RestriccionNutricional& restriccion,
                                  std::optional<RestriccionNutricional> original);

    const RestriccionNutricional& copia() const { return copia_; }
    void restablecer();
    Interruptor* interruptor() const { return interruptor_; }
    SeccionCondicion* seccion() const { return seccion_; }

    // The hint under the kind drop-down.
    static QString pistaCondicion(EnumCondicionRestriccion condicion);

private:
    RestriccionNutricional copia_;
    std::optional<RestriccionNutricional> original_;
    Interruptor* interruptor_;
    SeccionCondicion* seccion_;
};

QCoro::Task<std::optional<RestriccionNutricional>> mostrarDialogoRestriccionNutricional(
    QWidget* contexto, RestriccionNutricional restriccion, std::optional<RestriccionNutricional> original);

}  // namespace ralvenix::editorDieta
