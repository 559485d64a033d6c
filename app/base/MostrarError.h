#pragma once
// A message waiting to be shown to the user over the diet editor; the editor clears it
// when the user closes it. A text starting with "No se encontr" is an optimisation
// diagnosis.

#include <string>

namespace ralvenix {

struct MostrarError {
    std::string mensaje;

    bool operator==(const MostrarError&) const = default;
};

}  // namespace ralvenix
