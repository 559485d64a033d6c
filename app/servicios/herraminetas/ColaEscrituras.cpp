#include "servicios/herraminetas/ColaEscrituras.h"

#include <QPromise>
#include <memory>

#include <qcoro/qcorofuture.h>

namespace ralvenix {

QCoro::Task<> ColaEscrituras::ejecutar(Trabajo trabajo) {
    // Taken before the first suspension: the order of the calls is the order of the jobs.
    std::optional<QFuture<void>> anterior = ultima_;
    auto fin = std::make_shared<QPromise<void>>();
    fin->start();
    ultima_ = fin->future();
    if (anterior) co_await *anterior;
    try {
        co_await trabajo();
    } catch (...) {
        fin->finish();
        throw;
    }
    fin->finish();
}

QCoro::Task<> ColaEscrituras::esperarVacia() {
    if (!ultima_) co_return;
    QFuture<void> ultima = *ultima_;
    co_await ultima;
}

}  // namespace ralvenix
