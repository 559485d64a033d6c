#include "ModelosFirebase/TextoUnicode.h"

#include "base/Utf8.h"

#include <cstdint>
#include <optional>

namespace ralvenix {
namespace {

// One character of the text: its code point, or none when its bytes are not valid UTF-8
// (then the character is that one byte and is copied unchanged).
struct Caracter {
    std::optional<char32_t> codigo;
    std::size_t largo;
};

Caracter leerCaracter(std::string_view t, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t largo;
    char32_t codigo;
    char32_t minimo;
    if ((b0 & 0xE0) == 0xC0) {
        largo = 2, codigo = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        largo = 3, codigo = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        largo = 4, codigo = b0 & 0x07, minimo = 0x10000;
    } else {
        return {std::nullopt, 1};
    }
    if (i + largo > t.size()) return {std::nullopt, 1};
    for (std::size_t k = 1; k < largo; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {std::nullopt, 1};
        codigo = (codigo << 6) | (byte(i + k) & 0x3F);
    }
    bool invalido = codigo < minimo || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF);
    if (invalido) return {std::nullopt, 1};
    return {codigo, largo};
}

void escribirCaracter(std::string& salida, char32_t c) { anadirUtf8(salida, c); }

bool esBlanco(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

bool esBlanco(const Caracter& c) { return c.codigo && esBlanco(*c.codigo); }

// A block of capitals: either every character moves by `desplazamiento`, or (when it is
// 0) the block alternates capital, small, capital… starting at `desde`.
struct Tramo {
    char32_t desde;
    char32_t hasta;
    std::int32_t desplazamiento;
};

constexpr Tramo kTramosMayusculas[] = {
    {0x0041, 0x005A, 32},                  // A–Z
    {0x00C0, 0x00D6, 32},                  // À–Ö
    {0x00D8, 0x00DE, 32},                  // Ø–Þ
    {0x0100, 0x012F, 0},                   // Ā–į
    {0x0130, 0x0130, 0x0069 - 0x0130},     // İ → i
    {0x0132, 0x0137, 0},                   // Ĳ–ķ
    {0x0139, 0x0148, 0},                   // Ĺ–ň
    {0x014A, 0x0177, 0},                   // Ŋ–ŷ
    {0x0178, 0x0178, 0x00FF - 0x0178},     // Ÿ → ÿ
    {0x0179, 0x017E, 0},                   // Ź–ž
    {0x0386, 0x0386, 0x03AC - 0x0386},     // Ά
    {0x0388, 0x038A, 0x03AD - 0x0388},     // Έ–Ί
    {0x038C, 0x038C, 0x03CC - 0x038C},     // Ό
    {0x038E, 0x038F, 0x03CD - 0x038E},     // Ύ–Ώ
    {0x0391, 0x03A1, 32},                  // Α–Ρ
    {0x03A3, 0x03AB, 32},                  // Σ–Ϋ
    {0x03D8, 0x03EF, 0},                   // Ϙ–ϯ
    {0x0400, 0x040F, 80},                  // Ѐ–Џ
    {0x0410, 0x042F, 32},                  // А–Я
    {0x0460, 0x0481, 0},                   // Ѡ–ҁ
    {0x048A, 0x04BF, 0},                   // Ҋ–ҿ
    {0x04C0, 0x04C0, 0x04CF - 0x04C0},     // Ӏ
    {0x04C1, 0x04CE, 0},                   // Ӂ–ӎ
    {0x04D0, 0x052F, 0},                   // Ӑ–ԯ
    {0x1E00, 0x1E95, 0},                   // Ḁ–ẕ
    {0x1E9E, 0x1E9E, 0x00DF - 0x1E9E},     // ẞ → ß
    {0x1EA0, 0x1EFF, 0},                   // Ạ–ỿ
};

char32_t minuscula(char32_t c) {
    for (const Tramo& t : kTramosMayusculas) {
        if (c < t.desde || c > t.hasta) continue;
        if (t.desplazamiento != 0) return static_cast<char32_t>(static_cast<std::int32_t>(c) + t.desplazamiento);
        return (c - t.desde) % 2 == 0 ? c + 1 : c;
    }
    return c;
}

}  // namespace

std::string recortarBlancosUnicode(std::string_view texto) {
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        Caracter c = leerCaracter(texto, inicio);
        if (!esBlanco(c)) break;
        inicio += c.largo;
    }
    // Scanning forward finds where the last non-blank character ends.
    std::size_t fin = inicio;
    for (std::size_t i = inicio; i < texto.size();) {
        Caracter c = leerCaracter(texto, i);
        i += c.largo;
        if (!esBlanco(c)) fin = i;
    }
    return std::string(texto.substr(inicio, fin - inicio));
}

std::string minusculasUnicode(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        Caracter c = leerCaracter(texto, i);
        if (c.codigo)
            escribirCaracter(salida, minuscula(*c.codigo));
        else
            salida += texto[i];
        i += c.largo;
    }
    return salida;
}

}  // namespace ralvenix
