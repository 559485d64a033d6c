#pragma once
// "Editar Productor": the name, e-mail and phone of the producer being edited. "Aceptar"
// validates, reads the stored producer and changes only those three fields (its picture
// and cloud id stay), stores it, makes it the producer being edited and closes; a failed
// store keeps the dialog and its texts and says so in a red bar. For a super administrator
// the dialog also offers "Dieta antigua de prueba": after its confirmation it copies the
// newest classic diet stored on the machine to this producer. UI thread only.

#include <qcoro/qcorotask.h>

#include "pantallas/Productores/DialogoDatosProductor.h"

namespace ralvenix {

class BotonSimple;

class DialogoEditProductor : public DialogoDatosProductor {
public:
    DialogoEditProductor(Productor productor, bool superAdministrador);

    // The stores behind "Aceptar" and the test action (tests await them).
    QCoro::Task<> guardar();
    QCoro::Task<> generarDietaAntiguaDePrueba();

    BotonSimple* botonAceptar() const { return aceptar_; }
    BotonSimple* botonPrueba() const { return prueba_; }

protected:
    void alAceptar() override;

private:
    QCoro::Task<> _generarDietaAntiguaDePrueba();

    Productor productor_;
    BotonSimple* aceptar_;
    BotonSimple* prueba_ = nullptr;
};

}  // namespace ralvenix
