#include "UI/Herramientas/Herraminetas.h"

#include "base/FormasTexto.h"

namespace ralvenix {

bool Herraminetas::esDouble(std::string_view texto) { return esDecimal(texto); }

std::string Herraminetas::textoDinero(double valor) {
    std::string t = textoConMiles(valor, 3);
    if (const auto punto = t.find('.'); punto != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t + " $";
}

QCoro::Task<bool> Herraminetas::isDouble(std::string texto) const {
    const bool r = esDouble(texto);
    co_return r;
}

std::string Herraminetas::formatNumber(double valor) const { return textoDinero(valor); }

}  // namespace ralvenix
