#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TextoValorNutriente.h"

#include <cmath>

#include "base/FormasTexto.h"

namespace ralvenix::editorDieta {

std::string textoValorNutriente(double valor) {
    if (!std::isfinite(valor)) return "0";
    std::string t = textoDecimalesFijos(valor, 4);
    if (t.find('.') == std::string::npos) return t;  // beyond 1e21: already without decimals
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    if (t == "-0") t = "0";
    return t;
}

}  // namespace ralvenix::editorDieta
