#include "nucleoNube/embebido/ConfirmacionesAgrupadas.h"

#include <qcoro/qcorofuture.h>

namespace ralvenix::plugins::embebido {

QCoro::Task<> ConfirmacionesAgrupadas::confirmar(std::function<void()> trabajo) {
    auto promesa = std::make_shared<QPromise<std::exception_ptr>>();
    QFuture<std::exception_ptr> futuro = promesa->future();
    promesa->start();
    {
        std::lock_guard cerrojo(mutex_);
        if (!abierto_ || hilo_.encolados() != abierto_->turno) {
            abierto_ = std::make_shared<Grupo>();
            abierto_->turno = hilo_.enviar([this, grupo = abierto_] { ejecutar(grupo); });
        }
        abierto_->escrituras.push_back({std::move(trabajo), nullptr});
        abierto_->promesas.push_back(promesa);
    }
    const std::exception_ptr error = co_await futuro;
    if (error) std::rethrow_exception(error);
}

void ConfirmacionesAgrupadas::ejecutar(const std::shared_ptr<Grupo>& grupo) {
    {
        std::lock_guard cerrojo(mutex_);
        if (abierto_ == grupo) abierto_.reset();  // started: later writes make a group of their own
    }
    try {
        confirmador_(grupo->escrituras);
    } catch (...) {
        for (auto& e : grupo->escrituras)
            if (!e.error) e.error = std::current_exception();
    }
    for (std::size_t i = 0; i < grupo->escrituras.size(); ++i) {
        grupo->promesas[i]->addResult(grupo->escrituras[i].error);
        grupo->promesas[i]->finish();
    }
}

}  // namespace ralvenix::plugins::embebido
