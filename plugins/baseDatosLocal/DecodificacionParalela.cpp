#include "baseDatosLocal/DecodificacionParalela.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ralvenix::plugins {
namespace {

constexpr std::size_t kPorBloque = 32;
constexpr std::size_t kMinimoEnParalelo = 4 * kPorBloque;  // below this, threads cost more than they save
constexpr unsigned kHilosMaximos = 4;

using Documentos = std::vector<Mapa>;

struct Bloque {
    Documentos documentos;
    std::exception_ptr fallo;
    unsigned autor = 0;
    bool listo = false;
};

class Reparto {
public:
    Reparto(std::size_t n, unsigned hilos, const std::function<Mapa(std::size_t)>& producir)
        : n_(n), producir_(producir), bloques_((n + kPorBloque - 1) / kPorBloque), devueltos_(hilos),
          adelanto_(2 * hilos) {}

    // A worker: makes the next block while it may run ahead, and frees what comes back to it.
    void trabajar(unsigned hilo) {
        while (true) {
            std::vector<Documentos> devueltos;
            std::size_t k = bloques_.size();
            {
                std::unique_lock bloqueo(mutex_);
                cambio_.wait(bloqueo, [&] { return terminado_ || !devueltos_[hilo].empty() || puedeAdelantar(); });
                devueltos.swap(devueltos_[hilo]);
                if (puedeAdelantar()) k = siguiente_++;
                else if (terminado_ && devueltos.empty()) return;
            }
            devueltos.clear();
            if (k < bloques_.size()) hacer(k, hilo);
        }
    }

    // The calling thread: hands every document over in order.
    void entregarTodo(const std::function<void(Mapa&&)>& entregar) {
        for (std::size_t k = 0; k < bloques_.size(); ++k) {
            Bloque listo;
            {
                std::unique_lock bloqueo(mutex_);
                cambio_.wait(bloqueo, [&] { return bloques_[k].listo; });
                listo = std::move(bloques_[k]);
                entregados_ = k + 1;
            }
            cambio_.notify_all();
            for (Mapa& d : listo.documentos) entregar(std::move(d));  // those made before a failure
            if (listo.fallo) std::rethrow_exception(listo.fallo);
            {
                std::lock_guard bloqueo(mutex_);
                devueltos_[listo.autor].push_back(std::move(listo.documentos));
            }
            cambio_.notify_all();
        }
    }

    void terminar() {
        {
            std::lock_guard bloqueo(mutex_);
            terminado_ = true;
        }
        cambio_.notify_all();
    }

private:
    bool puedeAdelantar() const {
        return !terminado_ && siguiente_ < bloques_.size() && siguiente_ < entregados_ + adelanto_;
    }

    void hacer(std::size_t k, unsigned hilo) {
        Bloque hecho;
        hecho.autor = hilo;
        try {
            for (std::size_t i = k * kPorBloque; i < std::min(n_, (k + 1) * kPorBloque); ++i)
                hecho.documentos.push_back(producir_(i));
        } catch (...) {
            hecho.fallo = std::current_exception();
        }
        hecho.listo = true;
        {
            std::lock_guard bloqueo(mutex_);
            bloques_[k] = std::move(hecho);
        }
        cambio_.notify_all();
    }

    const std::size_t n_;
    const std::function<Mapa(std::size_t)>& producir_;
    std::mutex mutex_;
    std::condition_variable cambio_;
    std::vector<Bloque> bloques_;
    std::vector<std::vector<Documentos>> devueltos_;  // by the thread that made them
    const std::size_t adelanto_;                      // blocks made but not yet handed over, at most
    std::size_t siguiente_ = 0;
    std::size_t entregados_ = 0;
    bool terminado_ = false;
};

unsigned hilosDisponibles() { return std::min(kHilosMaximos, std::thread::hardware_concurrency()); }

}  // namespace

void producirEnOrden(std::size_t n, const std::function<Mapa(std::size_t)>& producir,
                     const std::function<void(Mapa&&)>& entregar) {
    const unsigned hilos = hilosDisponibles();
    if (n < kMinimoEnParalelo || hilos < 2) {
        for (std::size_t i = 0; i < n; ++i) entregar(producir(i));
        return;
    }
    Reparto reparto(n, hilos, producir);
    std::vector<std::jthread> trabajadores;
    for (unsigned h = 0; h < hilos; ++h) trabajadores.emplace_back([&reparto, h] { reparto.trabajar(h); });
    try {
        reparto.entregarTodo(entregar);
    } catch (...) {
        reparto.terminar();
        throw;  // the threads finish their block and are joined on the way out
    }
    reparto.terminar();
}

void repartir(std::size_t n, const std::function<void(std::size_t)>& hacer) {
    const unsigned hilos = hilosDisponibles();
    if (n < kMinimoEnParalelo || hilos < 2) {
        for (std::size_t i = 0; i < n; ++i) hacer(i);
        return;
    }
    const std::size_t bloques = (n + kPorBloque - 1) / kPorBloque;
    std::atomic<std::size_t> siguiente{0};
    std::atomic<bool> fallido{false};
    std::mutex mutex;
    std::size_t primeroFallido = n;
    std::exception_ptr fallo;
    auto trabajar = [&] {
        for (std::size_t k = siguiente++; k < bloques && !fallido; k = siguiente++) {
            for (std::size_t i = k * kPorBloque; i < std::min(n, (k + 1) * kPorBloque); ++i) {
                try {
                    hacer(i);
                } catch (...) {
                    std::lock_guard bloqueo(mutex);
                    if (i < primeroFallido) {
                        primeroFallido = i;
                        fallo = std::current_exception();
                    }
                    fallido = true;
                    break;
                }
            }
        }
    };
    {
        std::vector<std::jthread> otros;
        for (unsigned h = 1; h < hilos; ++h) otros.emplace_back(trabajar);
        trabajar();
    }
    if (fallo) std::rethrow_exception(fallo);
}

}  // namespace ralvenix::plugins
