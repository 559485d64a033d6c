/*
 * Maps three raw forms of the desktop's preference to one mode; unknown numbers and texts give
 * nothing, but a nonzero registry value counts as light.
 */
#include "plataforma/ModoTema.h"

namespace ralvenix::host {

ModoTema modoDesdeAppsUseLightTheme(uint32_t valor) { return valor == 0 ? ModoTema::oscuro : ModoTema::claro; }

std::optional<ModoTema> modoDesdeEsquemaColor(uint32_t valor) {
    switch (valor) {
        case 0:
        case 2: return ModoTema::claro;
        case 1: return ModoTema::oscuro;
        default: return std::nullopt;
    }
}

std::optional<ModoTema> modoDesdeGsettings(std::string_view salida) {
    constexpr std::string_view blancos = " \t\r\n";
    const size_t inicio = salida.find_first_not_of(blancos);
    if (inicio == std::string_view::npos) return std::nullopt;
    // For 'prefer-dark' with its quotes and a line end, the first and last non-blank indexes are 0
    // and 12, so 13 characters remain.
    salida = salida.substr(inicio, salida.find_last_not_of(blancos) - inicio + 1);
    // A lone quote is both front and back; the size check keeps it from passing as a pair.
    if (salida.size() >= 2 && salida.front() == '\'' && salida.back() == '\'')
        salida = salida.substr(1, salida.size() - 2);
    if (salida == "prefer-dark") return ModoTema::oscuro;
    if (salida == "default" || salida == "prefer-light") return ModoTema::claro;
    return std::nullopt;
}

}  // namespace ralvenix::host
