#include "base/TextoVisible.h"

#include <cstdio>

namespace ralvenix {

std::string textoVisible(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    auto escape = [&r](unsigned codigo) {
        char b[8];
        std::snprintf(b, sizeof b, "\\u%04x", codigo);
        r += b;
    };
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        switch (c) {
            case '\\': r += "\\\\"; continue;
            case '\n': r += "\\n"; continue;
            case '\r': r += "\\r"; continue;
            case '\t': r += "\\t"; continue;
            default: break;
        }
        if (c < 0x20 || c == 0x7f) {
            escape(c);
            continue;
        }
        // U+0080 to U+009F in UTF-8: C2 80 to C2 9F.
        if (c == 0xc2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(texto[i + 1]) <= 0x9f) {
            escape(static_cast<unsigned char>(texto[++i]));
            continue;
        }
        r += static_cast<char>(c);
    }
    return r;
}

}  // namespace ralvenix
