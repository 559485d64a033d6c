#pragma once
// How one feed line adds to the diet's value of a nutrient: a coefficient of the feed per
// nutrient id and the way it is combined over the lines. The balance and the optimiser
// both use it, so that the balance after an optimisation is what the optimiser kept.
//
// With kgMS the line's kg of dry matter and T the diet's kg of dry matter:
//   mediaMateriaSeca: the diet's value is Σ kgMS·c / T (a mean over dry matter);
//   sumaMateriaSeca:  the diet's value is Σ kgMS·c (an amount added over the lines);
//   porcentajeBaseHumeda: id 1 (dry matter), the diet's value is T / Σ kg as fed × 100
//     and c is the feed's own dry matter in percent.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "calculoDieta/IdsNutriente.h"
#include "calculoDieta/ValoresNutrientesAlimento.h"

namespace ralvenix {

enum class FormaAporte { mediaMateriaSeca, sumaMateriaSeca, porcentajeBaseHumeda };

FormaAporte formaAporte(std::int64_t idNutriente);

namespace coeficiente {

inline bool esAcidoGraso(std::int64_t id) {
    return id >= idNutriente::kPrimerAcidoGraso && id <= idNutriente::kUltimoAcidoGraso;
}

// The nutrients whose coefficient is anything but the feed's own value: fibre digestibility,
// the amino acids and the fatty acids. A calculation can work each of them out by its
// constant id, so that the choice of rule is made when compiling.
inline constexpr auto kIdsConReglaPropia = [] {
    using namespace idNutriente;
    constexpr std::array<std::int64_t, 7> fibraYAminoacidos{kDNdf, kMet, kHis, kLys, kDLys, kDMet, kDHis};
    constexpr auto acidosGrasos = static_cast<std::size_t>(kUltimoAcidoGraso - kPrimerAcidoGraso + 1);
    std::array<std::int64_t, fibraYAminoacidos.size() + acidosGrasos> ids{};
    std::copy(fibraYAminoacidos.begin(), fibraYAminoacidos.end(), ids.begin());
    for (std::size_t k = 0; k < acidosGrasos; ++k)
        ids[fibraYAminoacidos.size() + k] = kPrimerAcidoGraso + static_cast<std::int64_t>(k);
    return ids;
}();

inline bool tieneReglaPropia(std::int64_t id) {
    return std::find(kIdsConReglaPropia.begin(), kIdsConReglaPropia.end(), id) != kIdsConReglaPropia.end();
}

// The rule, for any reader `v` of the feed's values by id (0 for an id the feed lacks).
// Amino acids are given in percent of the crude protein; lysine carries a factor 10 that
// methionine and histidine do not. The digestible ones are means weighted by their
// amino acid's amount. Fatty acids are percent of the ether extract.
template <typename Lector>
double segunValores(std::int64_t id, const Lector& v) {
    using namespace idNutriente;
    const double x = v(id);
    switch (id) {
        case kDNdf:
            return x * v(kFdn) / 10;
        case kMet:
        case kHis:
            return x * (v(kPc) / 100);
        case kLys:
            return x * (v(kPc) / 100) * 10;
        case kDLys:
            return x * (v(kLys) * (v(kPc) / 100) / 100) * 10;
        case kDMet:
            return x * (v(kMet) * (v(kPc) / 100) / 100) * 10;
        case kDHis:
            return x * (v(kHis) * (v(kPc) / 100) / 100) * 10;
        default:
            if (esAcidoGraso(id)) return x * v(kEE) / 10;
            return x;
    }
}

}  // namespace coeficiente

// The coefficient c of the feed whose values `v` holds for the nutrient.
double coeficienteNutriente(std::int64_t idNutriente, const ValoresNutrientesAlimento& v);

}  // namespace ralvenix
