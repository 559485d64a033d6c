#pragma once
// "Nuevo Productor": name, e-mail and phone of a new producer. "Guardar" validates, covers
// the dialog with the busy layer and stores the producer (with a freshly drawn cloud id)
// through the local store, which uploads it; once stored the dialog closes answering true.
// A failed store clears the busy layer, keeps the texts and says so in a red bar.
// "Cancelar" closes it with no answer. UI thread only.

#include <qcoro/qcorotask.h>

#include "pantallas/Productores/DialogoDatosProductor.h"

namespace ralvenix {

class BotonSimple;

class DialogoAddProductor : public DialogoDatosProductor {
public:
    DialogoAddProductor();

    BotonSimple* botonGuardar() const { return guardar_; }
    // The store behind "Guardar" (tests await it).
    QCoro::Task<> guardar();

protected:
    void alAceptar() override;

private:
    BotonSimple* guardar_;
};

}  // namespace ralvenix
