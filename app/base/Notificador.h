#pragma once
// The change notifier the state objects (`Provider…`) are built on: screens add a
// listener, the state calls notificar() after each change, screens remove their listener
// when they go.

#include <cstdint>
#include <functional>
#include <vector>

namespace ralvenix {

class Notificador {
public:
    using Oyente = std::function<void()>;
    using IdOyente = std::uint64_t;

    Notificador() = default;
    Notificador(const Notificador&) = delete;
    Notificador& operator=(const Notificador&) = delete;
    virtual ~Notificador() = default;

    IdOyente agregarOyente(Oyente oyente);
    void quitarOyente(IdOyente id);
    std::size_t cantidadOyentes() const;

    // Calls every listener registered when the call began. A listener may add or remove
    // listeners (itself included) while being called; removed ones are not called.
    void notificar();

private:
    struct Entrada {
        IdOyente id;
        Oyente oyente;
        bool activo = true;
    };
    void compactarSiConviene();

    std::vector<Entrada> oyentes_;  // in ascending id order: ids only grow
    std::size_t inactivos_ = 0;     // removed entries not yet erased
    IdOyente siguiente_ = 1;
    int notificando_ = 0;
};

}  // namespace ralvenix
