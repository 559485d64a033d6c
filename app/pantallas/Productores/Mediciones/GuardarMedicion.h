#pragma once
// The store a farm screen's saver runs: the record written locally (linked to its producer,
// given a cloud id when the producer has one) and handed to the cloud mirror, which uploads
// it or keeps it in its tray until the cloud can be reached; the screen never waits on the
// network.

#include <qcoro/qcorotask.h>

#include "UI/Puertos/PuertosPantallas.h"

namespace ralvenix {

template <class R>
QCoro::Task<R> guardarMedicion(R registro) {
    IsarService isar = puertosPantallas().isar();
    R guardado = co_await isar.guardarRegistroDeCampoLocal(std::move(registro));
    co_return guardado;
}

}  // namespace ralvenix
