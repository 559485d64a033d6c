#pragma once
// The program's two themes as plain values; the screens turn them into the toolkit's
// palette and fonts. Colours are ARGB.

#include <cstdint>
#include <optional>
#include <string>

namespace ralvenix {

struct TemaApp {
    bool oscuro = false;
    std::uint32_t semilla = 0xFF00875E;             // the colour scheme is generated from it
    std::optional<std::uint32_t> fondoPagina;       // none: the toolkit's own
    std::optional<std::uint32_t> secundario;
    std::uint32_t colorTexto = 0xDE000000;          // every text style
    std::string familiaTexto = "mo";
    std::optional<std::uint32_t> fondoBotonElevado;
    std::optional<std::uint32_t> pulgarInterruptor;
    std::optional<std::uint32_t> pistaInterruptor;
    std::optional<std::uint32_t> bordePistaInterruptor;

    static TemaApp claro() { return TemaApp{}; }
    static TemaApp oscuroDelPrograma() {
        TemaApp t;
        t.oscuro = true;
        t.fondoPagina = 0xFF131313;
        t.secundario = 0xFFBBBBBB;
        t.colorTexto = 0xFFFFFFFF;
        t.fondoBotonElevado = 0xFFFFFFFF;
        t.pulgarInterruptor = 0xFF9E9E9E;
        t.pistaInterruptor = 0xFF303030;
        t.bordePistaInterruptor = 0xFF9E9E9E;
        return t;
    }

    bool operator==(const TemaApp&) const = default;
};

}  // namespace ralvenix
