#include "pantallas/NuevasPantallas/catalogos/PreguntaEliminarAlimento.h"

#include <algorithm>

namespace ralvenix::catalogos {
namespace {

std::string conNombre(const std::string& nombre) { return nombre.empty() ? "(sin nombre)" : nombre; }

// "A", "A y B", "A, B y C", "A, B, C, D, E y 2 más".
std::string enumeracion(const std::vector<std::string>& nombres) {
    const std::size_t n = nombres.size();
    const std::size_t nombradas = std::min(n, kDietasNombradas);
    std::string texto;
    for (std::size_t i = 0; i < nombradas; ++i) {
        if (i > 0) texto += i + 1 == nombradas && nombradas == n ? " y " : ", ";
        texto += conNombre(nombres[i]);
    }
    if (nombradas < n) texto += " y " + std::to_string(n - nombradas) + " más";
    return texto;
}

// "1 dieta: A" / "2 dietas: A y B".
std::string cuantasDietas(const std::vector<std::string>& dietas) {
    const std::size_t n = dietas.size();
    return (n == 1 ? std::string("1 dieta: ") : std::to_string(n) + " dietas: ") + enumeracion(dietas);
}

// "Mezcla, que usa 1 dieta: A" / "Núcleo, que ninguna dieta usa".
std::string concentradoYSusDietas(const ConcentradoConDietas& c) {
    const std::string nombre = conNombre(c.nombre);
    if (c.dietas.empty()) return nombre + ", que ninguna dieta usa";
    return nombre + (c.dietas.size() == 1 ? ", que usa " : ", que usan ") + cuantasDietas(c.dietas);
}

}  // namespace

std::string preguntaEliminarAlimento(const std::string& nombre, const std::vector<std::string>& dietas,
                                     const std::vector<ConcentradoConDietas>& concentrados) {
    std::string texto = "¿Deseas eliminar " + nombre + "?";
    if (!dietas.empty()) {
        texto += (dietas.size() == 1 ? "\n\nLo usa " : "\n\nLo usan ") + cuantasDietas(dietas);
        texto += dietas.size() == 1
                     ? ".\nEn ella quedará como alimento eliminado, fuera de los cálculos, hasta que lo quites."
                     : ".\nEn ellas quedará como alimento eliminado, fuera de los cálculos, hasta que lo quites.";
    }
    if (concentrados.empty()) return texto;
    const std::size_t n = concentrados.size();
    texto += n == 1 ? "\n\nEstá en 1 concentrado: " : "\n\nEstá en " + std::to_string(n) + " concentrados: ";
    const std::size_t nombrados = std::min(n, kDietasNombradas);
    for (std::size_t i = 0; i < nombrados; ++i) texto += (i > 0 ? "; " : "") + concentradoYSusDietas(concentrados[i]);
    if (nombrados < n) texto += "; y " + std::to_string(n - nombrados) + " concentrados más";
    texto += n == 1 ? ".\nEn él quedará como ingrediente eliminado, fuera de los cálculos, hasta que lo quites: el "
                      "concentrado y sus dietas se calcularán sin él."
                    : ".\nEn ellos quedará como ingrediente eliminado, fuera de los cálculos, hasta que lo quites: los "
                      "concentrados y sus dietas se calcularán sin él.";
    return texto;
}

std::string preguntaQuitarEliminados(const std::string& ingredientes, const std::string& concentrado,
                                     const std::vector<std::string>& dietas) {
    std::string texto = "¿Quitar " + ingredientes + " de " + conNombre(concentrado) +
                        "?\n\nSe eliminó y ya no cuenta en los cálculos.";
    if (dietas.empty()) return texto + " Ninguna dieta usa este concentrado.";
    texto += " El concentrado está en " + cuantasDietas(dietas) + ".";
    texto += dietas.size() == 1 ? "\nEn ella su línea quedará con los kg de los demás ingredientes: la ración no cambia."
                                : "\nEn cada una su línea quedará con los kg de los demás ingredientes: ninguna ración "
                                  "cambia.";
    return texto;
}

std::string avisoQuitarEliminados(const std::string& concentrado, const std::vector<std::string>& dietas) {
    std::string texto = "Se quitó el alimento eliminado de " + conNombre(concentrado);
    if (dietas.empty()) return texto + ".";
    return texto + (dietas.size() == 1 ? ". Quedó con los kg que se quedan su línea en "
                                       : ". Quedaron con los kg que se quedan sus líneas en ") +
           cuantasDietas(dietas) + ".";
}

}  // namespace ralvenix::catalogos
