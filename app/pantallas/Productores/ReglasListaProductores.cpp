#include "pantallas/Productores/ReglasListaProductores.h"

#include <algorithm>

#include "pantallas/NuevasPantallas/catalogos/AnchoEncabezado.h"

namespace ralvenix {

void ordenarProductoresPorNombre(std::vector<Productor>& productores) {
    std::stable_sort(productores.begin(), productores.end(), [](const Productor& a, const Productor& b) {
        static const std::string vacio;
        return (a.nombre ? *a.nombre : vacio) < (b.nombre ? *b.nombre : vacio);
    });
}

std::string sinBlancosExtremos(const std::string& texto) {
    const char* blancos = " \t\r\n\f\v";
    const auto inicio = texto.find_first_not_of(blancos);
    if (inicio == std::string::npos) return {};
    const auto fin = texto.find_last_not_of(blancos);
    return texto.substr(inicio, fin - inicio + 1);
}

bool lineaContactoVisible(const std::optional<std::string>& texto) {
    return texto && !sinBlancosExtremos(*texto).empty();
}

// The same breakpoint as the catalogue headers.
bool encabezadoProductoresAngosto(int anchoVentana) { return catalogos::encabezadoAngosto(anchoVentana); }

}  // namespace ralvenix
