#pragma once
// A live listen held by its owner: the listen lasts while the handle does (or until
// cancelar()), so a forgotten handle never keeps writing into a signed-out session.

#include <functional>
#include <utility>

namespace ralvenix::plugins {

class Suscripcion {
public:
    Suscripcion() = default;
    explicit Suscripcion(std::function<void()> cancelar) : cancelar_(std::move(cancelar)) {}
    Suscripcion(const Suscripcion&) = delete;
    Suscripcion& operator=(const Suscripcion&) = delete;
    Suscripcion(Suscripcion&& otra) noexcept : cancelar_(std::exchange(otra.cancelar_, nullptr)) {}
    Suscripcion& operator=(Suscripcion&& otra) noexcept {
        if (this != &otra) {
            cancelar();
            cancelar_ = std::exchange(otra.cancelar_, nullptr);
        }
        return *this;
    }
    ~Suscripcion() { cancelar(); }

    // Stops the listen; no event is delivered afterwards. Cancelling twice is harmless.
    void cancelar() {
        if (auto c = std::exchange(cancelar_, nullptr)) c();
    }
    bool activa() const { return static_cast<bool>(cancelar_); }

private:
    std::function<void()> cancelar_;
};

}  // namespace ralvenix::plugins
