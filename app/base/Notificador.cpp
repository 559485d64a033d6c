#include "base/Notificador.h"

#include <algorithm>

namespace ralvenix {

Notificador::IdOyente Notificador::agregarOyente(Oyente oyente) {
    IdOyente id = siguiente_++;
    oyentes_.push_back({id, std::move(oyente), true});
    return id;
}

void Notificador::quitarOyente(IdOyente id) {
    for (auto& e : oyentes_)
        if (e.id == id) e.activo = false;
    // While notifying, entries are only marked: erasing would move the ones being called.
    if (notificando_ == 0) std::erase_if(oyentes_, [](const Entrada& e) { return !e.activo; });
}

std::size_t Notificador::cantidadOyentes() const {
    return static_cast<std::size_t>(std::count_if(oyentes_.begin(), oyentes_.end(), [](const Entrada& e) { return e.activo; }));
}

void Notificador::notificar() {
    // Keeps the count right even when a listener throws.
    struct Tramo {
        Notificador& n;
        explicit Tramo(Notificador& n) : n(n) { ++n.notificando_; }
        ~Tramo() {
            if (--n.notificando_ == 0) std::erase_if(n.oyentes_, [](const Entrada& e) { return !e.activo; });
        }
    } tramo(*this);
    std::size_t cuantos = oyentes_.size();
    for (std::size_t i = 0; i < cuantos; ++i) {
        if (!oyentes_[i].activo) continue;
        Oyente copia = oyentes_[i].oyente;  // the entry may move if a listener adds another
        copia();
    }
}

}  // namespace ralvenix
