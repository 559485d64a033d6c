#pragma once
// The kit's two ready-made openings, and how a callback closes the dialog it runs in.

#include <QString>
#include <functional>

#include <qcoro/qcorotask.h>

#include "modelos/Productores/productor.h"

class QWidget;

namespace ralvenix {

// Reads every producer of the local store, then opens the producer picker with them
// (an empty picker when there are none, unless `sinProductores` is given: then it runs
// instead and nothing opens); completes when the picker has closed.
QCoro::Task<> DialogoShowAllProductores(QWidget* contexto, std::function<void(const Productor&)> alElegir,
                                        std::function<void()> sinProductores = {});

// Opens "Duplicar dieta a productor" and returns at once; "Cancelar" closes it, "Aceptar"
// runs `alAceptar` (which closes the dialogs it wants closed).
void DialogoAceptCancel(QWidget* contexto, std::function<void()> alAceptar);

// Closes the dialog on top of the window of `contexto` with no value (as going back).
void cerrarDialogoSuperior(QWidget* contexto);

}  // namespace ralvenix
