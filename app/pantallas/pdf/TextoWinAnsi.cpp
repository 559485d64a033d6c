#include "pantallas/pdf/TextoWinAnsi.h"

#include <array>
#include <cstdint>
#include <utility>

namespace ralvenix::reporte {
namespace {

// The characters WinAnsi places at 0x80 to 0x9F.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kWinAnsiAltos{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};
constexpr char32_t kInfinito = 0x221E;
constexpr unsigned char kInfinitoSymbol = 0xA5;
constexpr char32_t kInvalido = 0xFFFFFFFF;

// The next code point, or kInvalido for a broken sequence (one byte is consumed then).
char32_t siguienteCodigo(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t largo = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        largo = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        largo = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        largo = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kInvalido;
    }
    if (i + largo > s.size()) {
        ++i;
        return kInvalido;
    }
    for (std::size_t k = 1; k < largo; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kInvalido;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr std::array<char32_t, 5> kMinimo{0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimo[largo] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalido;
    }
    i += largo;
    return cp;
}

}  // namespace

std::vector<SegmentoTexto> codificarWinAnsi(std::string_view utf8) {
    std::vector<SegmentoTexto> segmentos;
    auto poner = [&](bool simbolo, unsigned char byte) {
        if (segmentos.empty() || segmentos.back().simbolo != simbolo) segmentos.push_back({simbolo, {}});
        segmentos.back().bytes.push_back(static_cast<char>(byte));
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t cp = siguienteCodigo(utf8, i);
        if (cp == kInvalido) {
            poner(false, '?');
        } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
            continue;  // control characters
        } else if (cp < 0x100) {
            poner(false, static_cast<unsigned char>(cp));
        } else if (cp == kInfinito) {
            poner(true, kInfinitoSymbol);
        } else {
            unsigned char byte = '?';
            for (const auto& [codigo, win] : kWinAnsiAltos)
                if (codigo == cp) byte = win;
            poner(false, byte);
        }
    }
    return segmentos;
}

}  // namespace ralvenix::reporte
