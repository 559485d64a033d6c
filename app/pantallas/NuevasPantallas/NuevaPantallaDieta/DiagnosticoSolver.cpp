#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolver.h"

namespace ralvenix::editorDieta {
namespace {

constexpr std::string_view kBlancosDiagnostico = " \t\r\n\f\v";
constexpr std::string_view kVineta = "• ";

std::string_view recortarDiagnostico(std::string_view t) {
    const auto inicio = t.find_first_not_of(kBlancosDiagnostico);
    if (inicio == std::string_view::npos) return {};
    const auto fin = t.find_last_not_of(kBlancosDiagnostico);
    return t.substr(inicio, fin - inicio + 1);
}

// The section without the marker's first occurrence, trimmed.
std::optional<std::string> contenidoDe(std::string_view texto, std::string_view marcador) {
    auto s = seccion(texto, marcador);
    if (!s) return std::nullopt;
    const auto donde = s->find(marcador);
    if (donde != std::string::npos) s->erase(donde, marcador.size());
    return std::string(recortarDiagnostico(*s));
}

}  // namespace

bool esDiagnosticoInviable(std::string_view texto) { return texto.starts_with(kInicioDiagnostico); }

std::optional<std::string> seccion(std::string_view texto, std::string_view marcador) {
    const auto inicio = texto.find(marcador);
    if (inicio == std::string_view::npos) return std::nullopt;
    const auto fin = texto.find("\n\n", inicio + marcador.size());
    const auto largo = fin == std::string_view::npos ? std::string_view::npos : fin - inicio;
    return std::string(recortarDiagnostico(texto.substr(inicio, largo)));
}

std::vector<std::string> elementosDe(std::string_view texto) {
    std::vector<std::string> elementos;
    const auto s = seccion(texto, kMarcadorBloqueos);
    if (!s) return elementos;
    std::string_view resto = *s;
    while (true) {
        const auto salto = resto.find('\n');
        const std::string_view linea = recortarDiagnostico(resto.substr(0, salto));
        if (linea.starts_with(kVineta)) elementos.emplace_back(recortarDiagnostico(linea.substr(kVineta.size())));
        if (salto == std::string_view::npos) break;
        resto.remove_prefix(salto + 1);
    }
    return elementos;
}

ModeloDiagnostico diagnosticoDesde(std::string_view texto) {
    ModeloDiagnostico m;
    m.sinFuente = contenidoDe(texto, kMarcadorSinFuente);
    for (std::string& e : elementosDe(texto)) {
        const bool resto = e.starts_with("Y ");
        m.bloqueos.push_back({std::move(e), resto});
    }
    m.alternativas = m.bloqueos.size() > 1;
    m.sugerencia = contenidoDe(texto, kMarcadorSugerencia);
    return m;
}

}  // namespace ralvenix::editorDieta
