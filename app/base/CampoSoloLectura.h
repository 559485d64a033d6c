#pragma once
// A member that everybody reads as if it were a plain field and only its owner writes: a
// state keeps its rules (recalculate, store, notify) because no screen can assign it.
// Reads: implicit conversion to `const T&`, `*`, `->` (an optional's member through its own
// `->`), comparison with anything T compares with, a truth test where T has one and an
// optional's has_value().

#include <type_traits>
#include <utility>

namespace ralvenix {

template <typename T, typename Dueno>
class CampoSoloLectura {
public:
    // A copy is a value of its own: it cannot write the owner's field.
    CampoSoloLectura(const CampoSoloLectura&) = default;

    operator const T&() const { return valor_; }
    const T& operator*() const { return valor_; }
    const T& valor() const { return valor_; }
    // For an optional (or another class with its own `->`) the member of what it holds.
    const T& operator->() const
        requires std::is_class_v<T>
    {
        return valor_;
    }
    // bool itself converts through `const T&`; a second way would make the test ambiguous.
    explicit operator bool() const
        requires(!std::is_same_v<T, bool> && std::is_constructible_v<bool, const T&>)
    {
        return static_cast<bool>(valor_);
    }

    // An optional's test by name.
    bool has_value() const
        requires requires(const T& v) { v.has_value(); }
    {
        return valor_.has_value();
    }

    template <typename U>
    friend bool operator==(const CampoSoloLectura& a, const U& b) {
        return a.valor_ == b;
    }

private:
    friend Dueno;
    CampoSoloLectura() = default;
    explicit CampoSoloLectura(T valor) : valor_(std::move(valor)) {}
    CampoSoloLectura& operator=(const CampoSoloLectura&) = default;
    CampoSoloLectura& operator=(T valor) {
        valor_ = std::move(valor);
        return *this;
    }

    T valor_{};
};

}  // namespace ralvenix
