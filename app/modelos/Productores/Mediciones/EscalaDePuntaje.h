#pragma once
// A scoring scale of the pen-count screens (body condition, faecal score): the scores one
// counter each stands for, their row labels, and the production stages with the targets a
// new pen copies. One table per kind; the screens and the calculation read only these.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ralvenix {

struct EtapaDePuntaje {
    std::string nombre;  // stored as the pen's `nombreTipo`
    double correcto;     // single target ("Meta"); 0: none
    double min;          // lower bound ("Mínimo"); 0: none
    double max;          // upper bound ("Máximo"); 0: none
};

struct EscalaDePuntaje {
    double primerPuntaje;              // score of counter 0
    double paso;                       // score step between counters
    std::vector<std::string> etiquetas;  // one per counter, in counter order
    std::string etiquetaSobrante;      // label of a stored counter past the scale
    std::vector<EtapaDePuntaje> etapas;  // in the add dialog's order
    // Whether a target of 0 stands for "none" and draws no point.
    bool ceroEsSinMeta;

    std::size_t contadores() const { return etiquetas.size(); }
    // Score of counter i; none past the scale.
    std::optional<double> puntaje(std::size_t i) const;
    std::string_view etiqueta(std::size_t i) const;
    const EtapaDePuntaje* etapa(std::string_view nombre) const;
};

const EscalaDePuntaje& escalaCondicionCorporal();
const EscalaDePuntaje& escalaScoreHeces();

}  // namespace ralvenix
