#include "nucleoNube/embebido/ConfirmacionesAgrupadas.h"

namespace ralvenix::plugins::embebido {

QCoro::Task<> ConfirmacionesAgrupadas::confirmar(std::function<void()> trabajo) {
    hilos::EsperaEntrega<void> fin;
    {
        std::lock_guard cerrojo(mutex_);
        if (!abierto_ || hilo_.encolados() != abierto_->turno) {
            abierto_ = std::make_shared<Grupo>();
            abierto_->turno = hilo_.enviar([this, grupo = abierto_] { ejecutar(grupo); });
        }
        abierto_->escrituras.push_back({std::move(trabajo), nullptr});
        abierto_->entregas.push_back(fin.entrega());
    }
    co_await fin;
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
        if (grupo->escrituras[i].error)
            grupo->entregas[i].fallar(grupo->escrituras[i].error);
        else
            grupo->entregas[i].entregar();
    }
}

}  // namespace ralvenix::plugins::embebido
