#include "pantallas/NuevasPantallas/NuevaPantallaDieta/OrdenUtf16.h"

namespace ralvenix::editorDieta {

std::u16string claveUtf16(std::string_view texto) {
    std::u16string clave;
    clave.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto b = static_cast<unsigned char>(texto[i]);
        int resto = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if (b >= 0xC2 && b < 0xE0) {
            c = b & 0x1F, resto = 1;
        } else if (b >= 0xE0 && b < 0xF0) {
            c = b & 0x0F, resto = 2;
        } else if (b >= 0xF0 && b < 0xF5) {
            c = b & 0x07, resto = 3;
        } else {
            clave.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (int k = 0; k < resto; ++k, ++j) {
            if (j >= texto.size() || (static_cast<unsigned char>(texto[j]) & 0xC0) != 0x80) break;
            c = (c << 6) | (static_cast<unsigned char>(texto[j]) & 0x3F);
        }
        const bool completo = j == i + 1 + static_cast<std::size_t>(resto);
        const bool valido = completo && c <= 0x10FFFF && !(c >= 0xD800 && c < 0xE000) &&
                            !(resto == 2 && c < 0x800) && !(resto == 3 && c < 0x10000);
        if (!valido) {
            clave.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            clave.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            clave.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            clave.push_back(static_cast<char16_t>(c));
        }
        i = j;
    }
    return clave;
}

bool menorUtf16(std::string_view a, std::string_view b) { return claveUtf16(a) < claveUtf16(b); }

}  // namespace ralvenix::editorDieta
