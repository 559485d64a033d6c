#include "base/Notificador.h"

#include <algorithm>

namespace ralvenix {

Notificador::IdOyente Notificador::agregarOyente(Oyente oyente) {
    IdOyente id = siguiente_++;
    oyentes_.push_back({id, std::move(oyente), true});
    return id;
}

void Notificador::quitarOyente(IdOyente id) {
    auto e = std::lower_bound(oyentes_.begin(), oyentes_.end(), id,
                              [](const Entrada& entrada, IdOyente buscado) { return entrada.id < buscado; });
    if (e == oyentes_.end() || e->id != id || !e->activo) return;
    e->activo = false;
    e->oyente = nullptr;  // frees what the listener captured now, not at the next compaction
    ++inactivos_;
    compactarSiConviene();
}

// Entries are only marked while notifying (erasing would move the ones being called), and
// erased in one pass once they are half of the list: a screen closing thousands of widgets,
// each removing its listener, costs linear time instead of one erase per widget.
void Notificador::compactarSiConviene() {
    if (notificando_ != 0 || inactivos_ * 2 < oyentes_.size()) return;
    std::erase_if(oyentes_, [](const Entrada& e) { return !e.activo; });
    inactivos_ = 0;
}

std::size_t Notificador::cantidadOyentes() const { return oyentes_.size() - inactivos_; }

void Notificador::notificar() {
    // Keeps the count right even when a listener throws.
    struct Tramo {
        Notificador& n;
        explicit Tramo(Notificador& n) : n(n) { ++n.notificando_; }
        ~Tramo() {
            --n.notificando_;
            n.compactarSiConviene();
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
