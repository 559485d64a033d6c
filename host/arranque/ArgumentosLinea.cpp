#include "arranque/ArgumentosLinea.h"

#include <cstdint>

namespace ralvenix::host {

bool esUtf8Valido(std::string_view texto) {
    size_t i = 0;
    const size_t n = texto.size();
    auto byte = [&](size_t k) { return static_cast<uint8_t>(texto[k]); };
    auto continuacion = [&](size_t k, uint8_t desde = 0x80, uint8_t hasta = 0xBF) {
        return k < n && byte(k) >= desde && byte(k) <= hasta;
    };
    while (i < n) {
        const uint8_t b = byte(i);
        if (b < 0x80) {
            i += 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!continuacion(i + 1)) return false;
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            // E0 needs A0..BF (else overlong); ED needs 80..9F (else a surrogate).
            const uint8_t desde = b == 0xE0 ? 0xA0 : 0x80;
            const uint8_t hasta = b == 0xED ? 0x9F : 0xBF;
            if (!continuacion(i + 1, desde, hasta) || !continuacion(i + 2)) return false;
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            // F0 needs 90..BF (else overlong); F4 needs 80..8F (else above U+10FFFF).
            const uint8_t desde = b == 0xF0 ? 0x90 : 0x80;
            const uint8_t hasta = b == 0xF4 ? 0x8F : 0xBF;
            if (!continuacion(i + 1, desde, hasta) || !continuacion(i + 2) || !continuacion(i + 3)) return false;
            i += 4;
        } else {
            return false;  // a continuation byte on its own, C0/C1, or F5..FF
        }
    }
    return true;
}

std::vector<std::string> argumentosTrasPrograma(int argc, const char* const* argv) {
    std::vector<std::string> argumentos;
    for (int i = 1; i < argc; ++i) {
        const char* argumento = argv[i];
        if (argumento && esUtf8Valido(argumento)) argumentos.emplace_back(argumento);
        else argumentos.emplace_back();
    }
    return argumentos;
}

}  // namespace ralvenix::host
