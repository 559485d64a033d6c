#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolver.h"

namespace ralvenix::editorDieta {
namespace {

constexpr std::string_view kBlancosDiagnostico = " \t\r\n\f\v";
constexpr std::string_view kVineta = "• ";
constexpr std::string_view kVinetaPlegada = "◦ ";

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

std::vector<std::string> lineasDe(std::string_view texto, std::string_view marcador, std::string_view vineta) {
    std::vector<std::string> elementos;
    const auto s = seccion(texto, marcador);
    if (!s) return elementos;
    std::string_view resto = *s;
    while (true) {
        const auto salto = resto.find('\n');
        const std::string_view linea = recortarDiagnostico(resto.substr(0, salto));
        if (linea.starts_with(vineta)) elementos.emplace_back(recortarDiagnostico(linea.substr(vineta.size())));
        if (salto == std::string_view::npos) break;
        resto.remove_prefix(salto + 1);
    }
    return elementos;
}

std::vector<std::string> elementosDe(std::string_view texto) { return lineasDe(texto, kMarcadorBloqueos, kVineta); }

ListaRestricciones listaRestricciones(std::string_view texto, std::string_view marcador) {
    ListaRestricciones lista;
    for (std::string& e : lineasDe(texto, marcador, kVineta)) {
        const bool resto = e.starts_with("Y ");
        lista.elementos.push_back({std::move(e), resto});
    }
    lista.plegados = lineasDe(texto, marcador, kVinetaPlegada);
    return lista;
}

ModeloDiagnostico diagnosticoDesde(std::string_view texto) {
    ModeloDiagnostico m;
    m.sinFuente = contenidoDe(texto, kMarcadorSinFuente);
    ListaRestricciones bloqueos = listaRestricciones(texto, kMarcadorBloqueos);
    m.bloqueos = std::move(bloqueos.elementos);
    m.bloqueosPlegados = std::move(bloqueos.plegados);
    m.alternativas = m.bloqueos.size() > 1;
    m.intervienen = listaRestricciones(texto, kMarcadorIntervienen);
    m.sugerencia = contenidoDe(texto, kMarcadorSugerencia);
    m.noAplicadas = lineasDe(texto, kMarcadorNoAplicadas, kVineta);
    return m;
}

}  // namespace ralvenix::editorDieta
