#pragma once
// The infeasibility diagnosis as plain code: the pending text the calculation state leaves
// when no diet keeps every hard bound, read into what the diagnosis card shows. Paragraphs
// are found by their opening words, so a text with some paragraphs missing still reads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ralvenix::editorDieta {

inline constexpr std::string_view kInicioDiagnostico = "No se encontr";
inline constexpr std::string_view kMarcadorSinFuente = "No hay alimentos fuente para:";
inline constexpr std::string_view kMarcadorBloqueos = "Restricciones que bloquean";
inline constexpr std::string_view kMarcadorSugerencia = "Sugerencia:";
// When no single hard bound unlocks the diet: every hard bound that takes part.
inline constexpr std::string_view kMarcadorIntervienen = "Restricciones duras que intervienen";
inline constexpr std::string_view kMarcadorNoAplicadas = "Restricciones que el optimizador no aplicó:";

// Whether the pending text is the diagnosis (else the layer shows it as it is).
bool esDiagnosticoInviable(std::string_view texto);

// `_seccion`: from the marker's first occurrence to the next empty line after it (or the
// end), blanks and newlines trimmed; none without the marker.
std::optional<std::string> seccion(std::string_view texto, std::string_view marcador);

// `_elementosDe`: the bulleted lines ("• …") of the blocking section, bullet and blanks
// removed, in the order of the text.
std::vector<std::string> elementosDe(std::string_view texto);

// The lines of the section of `marcador` that begin with `vineta` ("• ", or "◦ " for the
// items folded behind "Y n más."), without it, trimmed.
std::vector<std::string> lineasDe(std::string_view texto, std::string_view marcador, std::string_view vineta);

struct ElementoBloqueo {
    std::string texto;
    bool esResto = false;  // the "Y N más." line that counts the others
    bool operator==(const ElementoBloqueo&) const = default;
};

// A list of restrictions as the card shows it: the items listed, the last one perhaps the
// "Y n más." count, and the items that count stands for, shown when it is opened.
struct ListaRestricciones {
    std::vector<ElementoBloqueo> elementos;
    std::vector<std::string> plegados;
    bool empty() const { return elementos.empty(); }
    bool operator==(const ListaRestricciones&) const = default;
};

ListaRestricciones listaRestricciones(std::string_view texto, std::string_view marcador);

// What the card shows besides its fixed boxes.
struct ModeloDiagnostico {
    std::optional<std::string> sinFuente;  // the names with their final "."
    std::vector<ElementoBloqueo> bloqueos;  // each of them alone unlocks the diet
    bool alternativas = false;  // more than one item (the count line is one)
    std::optional<std::string> sugerencia;
    std::vector<std::string> bloqueosPlegados{};  // behind the "Y n más." of `bloqueos`
    // No single bound unlocks the diet: the hard bounds that take part.
    ListaRestricciones intervienen{};
    std::vector<std::string> noAplicadas{};  // "name: reason"
    bool operator==(const ModeloDiagnostico&) const = default;
};

ModeloDiagnostico diagnosticoDesde(std::string_view texto);

}  // namespace ralvenix::editorDieta
