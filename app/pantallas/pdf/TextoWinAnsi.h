#pragma once
// Report text as the base-14 fonts take it: WinAnsi bytes for Helvetica, and the Symbol
// font's code for "∞". Any other character WinAnsi cannot encode becomes "?", control
// characters are dropped, and broken UTF-8 gives "?", so no outside name can break the file.

#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::reporte {

struct SegmentoTexto {
    bool simbolo = false;  // set in the Symbol font
    std::string bytes;
};

std::vector<SegmentoTexto> codificarWinAnsi(std::string_view utf8);

}  // namespace ralvenix::reporte
