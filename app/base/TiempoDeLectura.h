#pragma once
// How long a message must stay on screen to be read: half a second to notice it, then
// about twenty characters a second. A short bar keeps its usual time; a long one (another
// machine's notice often runs past 150 characters) stays until it can be read.

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace ralvenix {

inline constexpr std::chrono::milliseconds kNotarMensaje{500};
inline constexpr std::chrono::milliseconds kLeerCaracter{50};

constexpr std::chrono::milliseconds tiempoDeLectura(std::size_t caracteres) {
    return kNotarMensaje + kLeerCaracter * static_cast<long long>(caracteres);
}

// The time a bar asked to show for `pedido` stays: never less than its text takes to read.
constexpr std::chrono::milliseconds tiempoEnPantalla(std::chrono::milliseconds pedido, std::size_t caracteres) {
    return std::max(pedido, tiempoDeLectura(caracteres));
}

}  // namespace ralvenix
