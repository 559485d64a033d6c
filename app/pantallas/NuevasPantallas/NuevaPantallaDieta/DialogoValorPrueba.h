#pragma once
// The value dialog of the nutrient tests: "Editar " + the abbreviation, one field labelled
// with the full name and the unit after it, "Cancelar" and "Aplicar prueba" (also Enter).
// A text that is no finite number (commas read as points) keeps it open with "Captura un
// número válido."; a valid one closes it with the number.

#include <QString>
#include <memory>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "UI/Dialogos/DialogoEnVentana.h"
#include "UI/Entradas/ControladorTexto.h"

class QLabel;

namespace ralvenix {
class CampoTexto;
}

namespace ralvenix::editorDieta {

class DialogoValorPrueba : public DialogoEnVentana {
public:
    DialogoValorPrueba(const ComponenteNutricional& nutriente, const QString& inicial);

    CampoTexto* campo() const { return campo_; }
    void aplicar();

protected:
    void aplicarTema(bool oscuro) override;

private:
    std::unique_ptr<ControladorTexto> texto_;
    QLabel* titulo_;
    QLabel* unidad_;
    CampoTexto* campo_;
};

}  // namespace ralvenix::editorDieta
