#pragma once
// "Añadir Dieta": a new current-system diet of the producer being edited, from a title, a
// description (both required, at most 40 characters, kept as typed), a livestock type and
// one of that type's requirement sets (the set drop-down is disabled when the type has
// none). "Aceptar" stores the diet (new cloud id, the set's uid and livestock type, no
// lines, every figure 0), says how it went and closes; without a set, or for a producer
// without a cloud id, it says why and stays. It is not dismissed by a tap outside; it
// answers nothing. UI thread only.

#include <array>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloRequerimiento.h"
#include "UI/Dialogos/DialogoFormulario.h"
#include "UI/Entradas/ControladorTexto.h"
#include "modelos/Productores/productor.h"

namespace ralvenix {

class ZilQ_DropdownButton;

class DialogAddDieta : public DialogoFormulario {
public:
    // The sets of GanadoEngorda, GanadoLechero and Ovinos, in this order.
    DialogAddDieta(std::array<std::vector<ModeloRequerimiento>, 3> requerimientos, Productor productor);

    ControladorTexto& titulo() { return titulo_; }
    ControladorTexto& descripcion() { return descripcion_; }
    ZilQ_DropdownButton* tipos() const { return tipos_; }
    ZilQ_DropdownButton* requerimientosDelTipo() const { return sets_; }
    // The store behind "Aceptar" (tests await it).
    QCoro::Task<> guardar();

protected:
    void alAceptar() override;

private:
    void elegirTipo(const QString& tipo);

    std::array<std::vector<ModeloRequerimiento>, 3> requerimientos_;
    Productor productor_;
    ControladorTexto titulo_;
    ControladorTexto descripcion_;
    ZilQ_DropdownButton* tipos_ = nullptr;
    ZilQ_DropdownButton* sets_ = nullptr;
    int tipo_ = 0;
    std::optional<std::size_t> elegido_;
    bool guardando_ = false;
};

}  // namespace ralvenix
