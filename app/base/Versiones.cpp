#include "base/Versiones.h"

#include <vector>

namespace ralvenix {
namespace {

struct Componente {
    std::string digitos;  // without leading zeros
    std::string resto;
};

std::vector<Componente> componentes(std::string_view v) {
    std::vector<Componente> salida;
    std::size_t inicio = 0;
    while (inicio <= v.size()) {
        std::size_t fin = v.find('.', inicio);
        if (fin == std::string_view::npos) fin = v.size();
        std::string_view parte = v.substr(inicio, fin - inicio);
        std::size_t i = 0;
        while (i < parte.size() && parte[i] >= '0' && parte[i] <= '9') ++i;
        std::string_view numero = parte.substr(0, i);
        while (numero.size() > 1 && numero.front() == '0') numero.remove_prefix(1);
        salida.push_back({std::string(numero), std::string(parte.substr(i))});
        inicio = fin + 1;
    }
    return salida;
}

int compararNumeros(const std::string& a, const std::string& b) {
    // Digit strings of any length: the longer one is larger, then digit by digit.
    std::string x = a.empty() ? "0" : a, y = b.empty() ? "0" : b;
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1);
}

}  // namespace

std::string versionSinMetadatos(std::string_view version) {
    return std::string(version.substr(0, version.find('+')));
}

int compararVersiones(std::string_view a, std::string_view b) {
    std::vector<Componente> x = componentes(a), y = componentes(b);
    std::size_t n = std::max(x.size(), y.size());
    x.resize(n);
    y.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (int c = compararNumeros(x[i].digitos, y[i].digitos)) return c;
        if (x[i].resto == y[i].resto) continue;
        if (x[i].resto.empty()) return 1;
        if (y[i].resto.empty()) return -1;
        return x[i].resto < y[i].resto ? -1 : 1;
    }
    return 0;
}

}  // namespace ralvenix
