#pragma once
// Waits, once a test's mirror has been stopped, until its work under way has ended: a push
// still on its way to the cloud holds the mirror, and through it the store and the notices
// it writes to, which must not go before it. False when that work did not end in time.

#include <memory>

#include <QTest>

#include "servicios/sincronizacion/EspejoNube.h"

namespace ralvenix::pruebas {

inline bool esperarFinDelEspejo(const std::shared_ptr<EspejoNube>& espejo) {
    return QTest::qWaitFor([&] { return espejo.use_count() == 1; }, 30000);
}

}  // namespace ralvenix::pruebas
