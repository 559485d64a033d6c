#include "NuevoSystemaApp/Calculo/CoeficienteNutriente.h"

#include "NuevoSystemaApp/Calculo/IdsNutriente.h"

namespace ralvenix {
namespace {

using namespace idNutriente;

bool esAcidoGraso(std::int64_t id) { return id >= kPrimerAcidoGraso && id <= kUltimoAcidoGraso; }

}  // namespace

FormaAporte formaAporte(std::int64_t id) {
    if (id == kMS) return FormaAporte::porcentajeBaseHumeda;
    if (id == kMet || id == kLys || id == kHis || esAcidoGraso(id)) return FormaAporte::sumaMateriaSeca;
    return FormaAporte::mediaMateriaSeca;
}

// Amino acids are given in percent of the crude protein; lysine carries a factor 10 that
// methionine and histidine do not. The digestible ones are means weighted by their
// amino acid's amount. Fatty acids are percent of the ether extract.
double coeficienteNutriente(std::int64_t id, const ValoresNutrientesAlimento& v) {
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

}  // namespace ralvenix
