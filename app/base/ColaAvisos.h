#pragma once
// The order in which the window's passing bars show, apart from how they are drawn. Bars
// show one at a time, each for its time. What the user's own action ended in (a refusal, an
// error, a "Guardado") is shown at once: it goes before every informational notice waiting,
// an informational notice on screen gives way to it (and shows again afterwards for what it
// had left, when that is worth a second look), and a bar of the user's own on screen stays at
// most a moment longer. The user may put the bar on screen away; the next one shows.
//
// Times are those of one clock the caller reads (`ahora`); the caller shows visible() and
// wakes up at fin() to call avanzar().

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace ralvenix {

enum class ClaseAviso {
    propio,       // the outcome of what the user just did
    informativo,  // something the user did not ask about (another machine's change, a start-up notice)
};

// How long the outcome of the user's own action waits at most behind another bar of theirs,
// and how little left of an informational notice is not shown again after it gave way.
inline constexpr std::chrono::milliseconds kCederAviso{1000};

template <class T>
class ColaAvisos {
public:
    using ms = std::chrono::milliseconds;
    struct Aviso {
        T dato;
        ClaseAviso clase = ClaseAviso::propio;
        ms tiempo{0};  // how long it stays once shown
    };

    void agregar(Aviso a, ms ahora) {
        if (a.clase == ClaseAviso::informativo) {
            espera_.push_back(std::move(a));
        } else {
            // Before the informational ones waiting, after the user's own.
            auto donde = espera_.begin();
            while (donde != espera_.end() && donde->clase == ClaseAviso::propio) ++donde;
            espera_.insert(donde, std::move(a));
            if (visible_ && visible_->clase == ClaseAviso::informativo) {
                cederInformativo(ahora);
            } else if (visible_) {
                fin_ = std::min(fin_, ahora + kCederAviso);
            }
        }
        avanzar(ahora);
    }

    // Shows the next bar when the one on screen has had its time (or none shows). True when
    // what shows changed.
    bool avanzar(ms ahora) {
        if (visible_ && ahora < fin_) return false;
        const bool habia = visible_.has_value();
        visible_.reset();
        if (!espera_.empty()) {
            visible_ = std::move(espera_.front());
            espera_.pop_front();
            inicio_ = ahora;
            fin_ = ahora + visible_->tiempo;
        }
        return habia || visible_.has_value();
    }

    // The user put the bar on screen away: the next one shows now.
    void quitarVisible(ms ahora) {
        if (!visible_) return;
        fin_ = ahora;
        avanzar(ahora);
    }

    void vaciar() {
        espera_.clear();
        visible_.reset();
    }

    const Aviso* visible() const { return visible_ ? &*visible_ : nullptr; }
    // When the bar on screen goes by itself, and how long it was given in all.
    ms fin() const { return fin_; }
    ms tiempoVisible() const { return visible_ ? fin_ - inicio_ : ms{0}; }
    std::size_t enEspera() const { return espera_.size(); }
    const std::deque<Aviso>& espera() const { return espera_; }

private:
    // The informational notice on screen makes way for the user's own bar now; it shows
    // again, first of the informational ones, for what it had left.
    void cederInformativo(ms ahora) {
        Aviso cedido = std::move(*visible_);
        visible_.reset();
        const ms resta = fin_ - ahora;
        if (resta >= kCederAviso) {
            cedido.tiempo = resta;
            auto donde = espera_.begin();
            while (donde != espera_.end() && donde->clase == ClaseAviso::propio) ++donde;
            espera_.insert(donde, std::move(cedido));
        }
    }

    std::optional<Aviso> visible_;
    std::deque<Aviso> espera_;
    ms inicio_{0};
    ms fin_{0};
};

}  // namespace ralvenix
