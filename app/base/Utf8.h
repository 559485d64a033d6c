#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ralvenix {

// Appends one code point to `salida` encoded as UTF-8.
inline void anadirUtf8(std::string& salida, char32_t c) {
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xF0 | (c >> 18));
        salida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One character of `texto` at byte `i`: its code point and byte length, or no code point
// when its bytes are not well-formed UTF-8 (stray or missing continuation bytes, overlong
// forms, surrogates, anything above U+10FFFF); the length is then 1.
struct CaracterUtf8 {
    std::optional<char32_t> codigo;
    std::size_t largo;
};

inline CaracterUtf8 leerCaracterUtf8(std::string_view texto, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t largo;
    char32_t codigo, minimo;
    if ((b0 & 0xE0) == 0xC0) {
        largo = 2, codigo = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        largo = 3, codigo = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        largo = 4, codigo = b0 & 0x07, minimo = 0x10000;
    } else {
        return {std::nullopt, 1};
    }
    if (texto.size() - i < largo) return {std::nullopt, 1};
    for (std::size_t k = 1; k < largo; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {std::nullopt, 1};
        codigo = (codigo << 6) | (byte(i + k) & 0x3F);
    }
    if (codigo < minimo || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return {std::nullopt, 1};
    return {codigo, largo};
}

// Whether `texto` is well-formed UTF-8 throughout.
inline bool esUtf8Valido(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size();) {
        const CaracterUtf8 c = leerCaracterUtf8(texto, i);
        if (!c.codigo) return false;
        i += c.largo;
    }
    return true;
}

}  // namespace ralvenix
