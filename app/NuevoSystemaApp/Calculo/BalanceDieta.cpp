#include "NuevoSystemaApp/Calculo/BalanceDieta.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "NuevoSystemaApp/Calculo/IndiceCatalogo.h"

namespace ralvenix {

namespace {

using indiceCatalogo::kLimiteIds;
using indiceCatalogo::kSinFila;

constexpr std::int64_t kMS = 1, kForraje = 2, kPeFdn = 3, kDNdf = 109, kPc = 202, kMet = 203, kLys = 204, kB1 = 205,
                       kDLys = 208, kDMet = 209, kHis = 210, kDHis = 211, kFdn = 214, kEE = 216,
                       kPrimerAcidoGraso = 220, kUltimoAcidoGraso = 229;

// One feed's values by id, as the formulas look them up: the first entry with the id, 0
// when it has none. One table serves every line of a calculation; loading a feed clears
// only the ids the previous one set, so a diet of many lines does not pay for the whole
// table on each.
class ValoresAlimento {
public:
    void cargar(const ModeloAlimentoBase& alimento) {
        for (auto id : primeros_) {
            presente_[static_cast<std::size_t>(id)] = 0;
            valor_[static_cast<std::size_t>(id)] = 0;
        }
        primeros_.clear();
        for (const auto& v : alimento.componentesNutricionales) {
            if (v.idComponente < 0 || v.idComponente >= kLimiteIds) continue;
            auto i = static_cast<std::size_t>(v.idComponente);
            if (presente_[i]) continue;
            presente_[i] = 1;
            valor_[i] = v.valor;
            primeros_.push_back(v.idComponente);
        }
    }

    double operator()(std::int64_t id) const { return valor_[static_cast<std::size_t>(id)]; }
    // The ids the feed has, each once, in the order of its list.
    const std::vector<std::int64_t>& ids() const { return primeros_; }

private:
    std::array<double, kLimiteIds> valor_{};
    std::array<std::uint8_t, kLimiteIds> presente_{};
    std::vector<std::int64_t> primeros_;
};

// One line's contribution to the balance value of `id`. The formulas keep the written
// order of their operations, so that the figures match the ones users know to the bit.
double aporte(std::int64_t id, const ValoresAlimento& v, double kgMS, double T) {
    const double x = v(id);
    switch (id) {
        case kDNdf:
            return kgMS * (x * v(kFdn)) / 10 / T;
        case kMet:
            return x * (v(kPc) / 100) * kgMS;
        case kLys:
            return x * (v(kPc) / 100) * kgMS * 10;
        case kDLys:
            return x * (v(kLys) * (v(kPc) / 100) * kgMS * 10 / 10 / 100) * 10 / T;
        case kDMet:
            return x * (v(kMet) * (v(kPc) / 100) * kgMS / 100) * 10 / T;
        case kHis:
            return x * (v(kPc) / 100) * kgMS;
        case kDHis:
            return x * (v(kHis) * (v(kPc) / 100) * kgMS / 100) * 10 / T;
        default:
            if (id >= kPrimerAcidoGraso && id <= kUltimoAcidoGraso) return x * v(kEE) * kgMS / 10;
            return kgMS * x / T;  // the dry-matter-weighted mean
    }
}

}  // namespace

void calcularBalanceDieta(const ListaAlimentosCompuestos& alimentos, ResultadosDieta& r) {
    r.kgMSTotales = 0;
    r.kgBHTotales = 0;
    r.costoRacion = 0;
    for (const auto& entrada : alimentos) {
        IngredienteDieta& linea = *entrada->ingrediente;
        const double kgMS = obtenerValorNutriente(entrada->alimento, kMS) / 100 * linea.kgBH;
        r.kgMSTotales += kgMS;
        r.kgBHTotales += linea.kgBH;
        linea.materiaSecaAlimento = kgMS;
    }

    // Accumulated by catalogue position, written into the balance at the end.
    const auto& filas = CatalogoComponentesNutricionales::lista();
    std::vector<double> valores(filas.size(), 0.0);
    const double T = r.kgMSTotales;
    const double ms = (r.kgBHTotales > 0 || std::isnan(r.kgBHTotales)) ? r.kgMSTotales / r.kgBHTotales * 100 : 0.0;
    double fdnForraje = 0;
    double proteinaSoluble = 0;
    ValoresAlimento v;
    for (const auto& entrada : alimentos) {
        const IngredienteDieta& linea = *entrada->ingrediente;
        r.costoRacion += linea.kgBH * linea.costoKg;
        v.cargar(entrada->alimento);
        const double kgMS = linea.materiaSecaAlimento;
        // A feed that repeats an id counts it once, with the value the formulas read.
        for (std::int64_t id : v.ids()) {
            std::size_t pos = indiceCatalogo::posicion(id);
            if (pos == kSinFila) continue;  // not a nutrient of the catalogue: no balance entry
            if (id == kMS)
                valores[pos] = ms;
            else
                valores[pos] += aporte(id, v, kgMS, T);
        }
        fdnForraje += v(kFdn) * kgMS * v(kForraje);
        proteinaSoluble += v(kB1) * v(kPc) * (linea.kgBH * (v(kMS) / 100)) / 100;
    }

    r.balance.reiniciarConCatalogo();
    for (std::size_t i = 0; i < filas.size(); ++i) r.balance.poner(filas[i].id, valores[i]);

    r.acidosGrasosTotales = 0;
    for (std::int64_t id = kPrimerAcidoGraso; id <= kUltimoAcidoGraso; ++id)
        r.acidosGrasosTotales += r.balance.valor(id);
    // The weighted peFDN factor becomes peFDN in percent of dry matter.
    r.balance.poner(kPeFdn, r.balance.valor(kPeFdn) * r.balance.valor(kFdn) / 100);
    r.fdnForrajePorcentaje = fdnForraje / 100 / (r.balance.valor(kFdn) * T) * 100;
    r.proteinaSoluble = proteinaSoluble;

    r.porcentajeMS = r.kgMSTotales / r.kgBHTotales * 100;
    r.costoKgBH = r.costoRacion / r.kgBHTotales;
}

}  // namespace ralvenix
