#include "ModelosFirebase/TextoUnicode.h"

#include "base/MinusculaUnicode.h"
#include "base/Utf8.h"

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
            escribirCaracter(salida, minusculaUnicode(*c.codigo));
        else
            salida += texto[i];
        i += c.largo;
    }
    return salida;
}

}  // namespace ralvenix
