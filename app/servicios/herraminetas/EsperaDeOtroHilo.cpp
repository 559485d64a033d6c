#include "servicios/herraminetas/EsperaDeOtroHilo.h"

#include <algorithm>

namespace ralvenix {

namespace detalle {

EsperasDelHilo& EsperasDelHilo::delHiloActual() {
    thread_local EsperasDelHilo* propio = nullptr;
    if (!propio) {
        // Every register stays listed here to the end of the process, with the waits it holds.
        static std::mutex mutexTodos;
        static auto* todos = new std::vector<EsperasDelHilo*>;
        propio = new EsperasDelHilo;  // lives on this thread
        std::lock_guard cerrojo(mutexTodos);
        todos->push_back(propio);
    }
    return *propio;
}

void EsperasDelHilo::reanudarLuego(const EstadoEspera* estado) {
    QMetaObject::invokeMethod(this, [this, estado] { reanudar(estado); }, Qt::QueuedConnection);
}

void EsperasDelHilo::reanudar(const EstadoEspera* estado) {
    const auto it = std::find_if(retenidas_.begin(), retenidas_.end(),
                                 [estado](const std::shared_ptr<EstadoEspera>& e) { return e.get() == estado; });
    if (it == retenidas_.end()) return;
    const std::shared_ptr<EstadoEspera> propia = std::move(*it);
    *it = std::move(retenidas_.back());
    retenidas_.pop_back();
    propia->esperando.resume();
}

}  // namespace detalle

void EsperaDeOtroHilo::Aviso::terminar(std::exception_ptr fallo) const {
    std::unique_lock cerrojo(estado_->mutex);
    estado_->fallo = std::move(fallo);
    estado_->terminado = true;
    detalle::EsperasDelHilo* const registro = estado_->registro;
    cerrojo.unlock();
    // Not waiting yet: the coroutine takes the end without suspending.
    if (registro) registro->reanudarLuego(estado_.get());
}

bool EsperaDeOtroHilo::await_ready() const {
    std::lock_guard cerrojo(estado_->mutex);
    return estado_->terminado;
}

bool EsperaDeOtroHilo::await_suspend(std::coroutine_handle<> esperando) {
    detalle::EsperasDelHilo& registro = detalle::EsperasDelHilo::delHiloActual();
    std::lock_guard cerrojo(estado_->mutex);
    if (estado_->terminado) return false;  // ended meanwhile: go on at once
    estado_->esperando = esperando;
    estado_->registro = &registro;
    registro.retener(estado_);
    return true;
}

void EsperaDeOtroHilo::await_resume() const {
    if (estado_->fallo) std::rethrow_exception(estado_->fallo);
}

}  // namespace ralvenix
