#include "ModelosFirebase/TextoUnicode.h"

#include "base/MinusculaUnicode.h"
#include "base/Utf8.h"

#include <optional>

namespace ralvenix {
namespace {

void escribirCaracter(std::string& salida, char32_t c) { anadirUtf8(salida, c); }

bool esBlanco(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

bool esBlanco(const CaracterUtf8& c) { return c.codigo && esBlanco(*c.codigo); }

}  // namespace

std::string recortarBlancosUnicode(std::string_view texto) {
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        CaracterUtf8 c = leerCaracterUtf8(texto, inicio);
        if (!esBlanco(c)) break;
        inicio += c.largo;
    }
    // Scanning forward finds where the last non-blank character ends.
    std::size_t fin = inicio;
    for (std::size_t i = inicio; i < texto.size();) {
        CaracterUtf8 c = leerCaracterUtf8(texto, i);
        i += c.largo;
        if (!esBlanco(c)) fin = i;
    }
    return std::string(texto.substr(inicio, fin - inicio));
}

std::string minusculasUnicode(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        CaracterUtf8 c = leerCaracterUtf8(texto, i);
        if (c.codigo)
            escribirCaracter(salida, minusculaUnicode(*c.codigo));
        else
            salida += texto[i];
        i += c.largo;
    }
    return salida;
}

}  // namespace ralvenix
