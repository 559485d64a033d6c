#pragma once
// The number texts of the classic diet editor. A figure that is not finite (a ratio of a
// ration without lines or without dry matter) is written as the program's number text
// ("NaN", "Infinity") in every form, so nothing fails and nothing is hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "pantallas/PantallaDieta/ReqTest.h"

namespace ralvenix {

std::string textoDosDecimalesDieta(double valor);  // "17.46"
std::string textoMonedaDieta(double valor);        // "$1,234.50"
std::string textoKgDieta(double valor);            // "7.00 kg"

// A target cell: "min:28.0 % - max:32.0 %" (the shortest exact text of each number).
std::string textoObjetivo(const Req& objetivo);

// The chips of a feed's types: the first two, then a grey "+N más" for the rest.
struct ChipTipo {
    std::string texto;
    bool resto = false;  // the grey count chip

    bool operator==(const ChipTipo&) const = default;
};
std::vector<ChipTipo> chipsDeTipos(const std::vector<std::string>& tipos);

}  // namespace ralvenix
