#pragma once
// What holds "Optimizar" back, shown before the target is asked for: the diet's lines whose
// feed is not here yet (on its way, or a shared feed not downloaded), each as its row in the
// feed list, with its ways forward. Choosing one closes the dialog with it, and the editor
// does it; "Cerrar" closes it with nothing.

#include <memory>
#include <string>
#include <vector>

#include "ModelosFirebase/ModeloDieta.h"
#include "UI/Dialogos/DialogoMensaje.h"
#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix::editorDieta {

class FilaLineaFaltante;

struct LineaEnEspera {
    std::shared_ptr<IngredienteDieta> linea;
    MotivoFaltante motivo = MotivoFaltante::porLlegar;
    std::string nombre;  // the feed's, empty when unknown
};

// The answer: the line and what to do with it.
struct EleccionLineaEnEspera {
    std::shared_ptr<IngredienteDieta> linea;
    bool descargar = false;  // "Actualizar Alimentos"; otherwise "Quitar de la dieta"
};

class DialogoLineasEnEspera : public DialogoMensaje {
public:
    DialogoLineasEnEspera(const std::vector<LineaEnEspera>& lineas, bool oscuro);
    const std::vector<FilaLineaFaltante*>& filas() const { return filas_; }

private:
    std::vector<FilaLineaFaltante*> filas_;
};

}  // namespace ralvenix::editorDieta
