#include "calculoDieta/BalanceDieta.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/CoeficienteNutriente.h"
#include "calculoDieta/IdsNutriente.h"
#include "calculoDieta/IndiceCatalogo.h"

namespace ralvenix {

namespace {

using indiceCatalogo::kLimiteIds;
using indiceCatalogo::kSinFila;

using namespace idNutriente;

// Every array below is indexed by catalogue position, so that a line is one pass over
// its feed's list and one pass over the catalogue, with no look-up by id in between.
constexpr std::size_t kMaxFilas = static_cast<std::size_t>(kLimiteIds);
using PorFila = std::array<double, kMaxFilas>;

// What the calculation needs of the catalogue, worked out once.
struct FormaCatalogo {
    std::size_t filas = 0;
    std::array<std::size_t, kMaxFilas> posicion{};  // by id
    // By id as well, but an id outside the catalogue goes to the spare slot after the last
    // row, which the sums never read: loading a feed needs no test per value.
    std::array<std::size_t, kMaxFilas> ranura{};
    std::array<std::uint8_t, kMaxFilas> esSuma{};  // by position: sumaMateriaSeca
    std::size_t posMS = kSinFila;

    FormaCatalogo() {
        const auto& lista = CatalogoComponentesNutricionales::lista();
        filas = lista.size();
        // Catalogue ids are below kLimiteIds and each row has its own.
        if (filas > kMaxFilas) throw std::logic_error("el catálogo de nutrientes excede su tabla");
        for (std::int64_t id = 0; id < kLimiteIds; ++id) {
            const std::size_t p = indiceCatalogo::posicion(id);
            posicion[static_cast<std::size_t>(id)] = p;
            ranura[static_cast<std::size_t>(id)] = p == kSinFila ? filas : p;
        }
        for (std::size_t i = 0; i < filas; ++i) {
            const std::int64_t id = lista[i].id;
            // A repeated catalogue id is filled at its first row only, as the look-up by id does.
            if (indiceCatalogo::posicion(id) != i) continue;
            esSuma[i] = formaAporte(id) == FormaAporte::sumaMateriaSeca;
            if (id == kMS) posMS = i;
        }
    }

    std::size_t pos(std::int64_t id) const {
        return id < 0 || id >= kLimiteIds ? kSinFila : posicion[static_cast<std::size_t>(id)];
    }
};

const FormaCatalogo& formaCatalogo() {
    static const FormaCatalogo forma;
    return forma;
}

// One feed's values by catalogue position: the first entry of each id, 0 when it has none.
// One row serves every line of a calculation. Clearing it for each line would cost more
// than the sums: each load stamps the positions it writes with its own number, and only a
// feed that lacks some nutrient has the others set to 0.
struct FilaAlimento {
    std::array<double, kMaxFilas + 1> valor;
    std::array<std::uint32_t, kMaxFilas + 1> sello{};
    std::uint32_t carga = 0;

    bool tiene(std::size_t p) const { return sello[p] == carga; }

    // Walked from the end, so that of a repeated id the first entry is written last.
    void cargar(const ModeloAlimentoBase& alimento, const FormaCatalogo& f) {
        ++carga;
        const auto& lista = alimento.componentesNutricionales;
        for (auto v = lista.rbegin(); v != lista.rend(); ++v) {
            const auto id = static_cast<std::uint64_t>(v->idComponente);
            const std::size_t p = id < static_cast<std::uint64_t>(kLimiteIds) ? f.ranura[id] : f.filas;
            sello[p] = carga;
            valor[p] = v->valor;
        }
        std::size_t puestas = 0;
        for (std::size_t i = 0; i < f.filas; ++i) puestas += sello[i] == carga;
        if (puestas == f.filas) return;
        for (std::size_t i = 0; i < f.filas; ++i)
            if (!tiene(i)) valor[i] = 0;
    }

    double operator()(std::int64_t id, const FormaCatalogo& f) const {
        const std::size_t p = f.pos(id);
        return p == kSinFila ? 0.0 : valor[p];
    }

    // Replaces each value whose coefficient has a rule of its own by that coefficient, and
    // by 0 where the feed lacks the nutrient, whatever the rule would make of the others.
    // Every rule reads the values as loaded, so all are worked out before any is written;
    // each by its constant id, so that no choice of rule is left to run time.
    void ponerCoeficientes(const FormaCatalogo& f) { ponerCoeficientes(f, std::make_index_sequence<kPropias>{}); }

private:
    static constexpr std::size_t kPropias = coeficiente::kIdsConReglaPropia.size();

    template <std::size_t... K>
    void ponerCoeficientes(const FormaCatalogo& f, std::index_sequence<K...>) {
        const auto lector = [&](std::int64_t id) { return (*this)(id, f); };
        const std::array<double, kPropias> c{coeficiente::segunValores(coeficiente::kIdsConReglaPropia[K], lector)...};
        // An id outside the catalogue lands in the spare slot, which nothing reads.
        const auto poner = [&](std::int64_t id, double coef) {
            const std::size_t p = f.ranura[static_cast<std::size_t>(id)];
            valor[p] = tiene(p) ? coef : 0.0;
        };
        (poner(coeficiente::kIdsConReglaPropia[K], c[K]), ...);
    }
};

double enFila(const PorFila& valores, std::int64_t id, const FormaCatalogo& f) {
    const std::size_t p = f.pos(id);
    return p == kSinFila ? 0.0 : valores[p];
}

}  // namespace

void calcularBalanceDieta(const ListaAlimentosCompuestos& alimentos, ResultadosDieta& r) {
    const FormaCatalogo& f = formaCatalogo();
    double kgMSTotales = 0;
    double kgBHTotales = 0;
    for (const auto& entrada : alimentos) {
        IngredienteDieta& linea = *entrada->ingrediente;
        const double kgMS = obtenerValorNutriente(entrada->alimento, kMS) / 100 * linea.kgBH;
        kgMSTotales += kgMS;
        kgBHTotales += linea.kgBH;
        linea.materiaSecaAlimento = kgMS;
    }

    const double T = kgMSTotales;
    const double ms = (kgBHTotales > 0 || std::isnan(kgBHTotales)) ? kgMSTotales / kgBHTotales * 100 : 0.0;
    // A mean over dry matter is Σ kgMS·c / T: each term is scaled by 1/T, worked out once,
    // rather than divided by T (the same to the last bit or two, and a diet without dry
    // matter still gives the NaN or ±∞ of x / 0). Scaling a sum by 1 leaves it exact.
    const double porKgMS = 1 / T;
    PorFila escala;
    for (std::size_t i = 0; i < f.filas; ++i) escala[i] = f.esSuma[i] ? 1.0 : porKgMS;
    PorFila valores;
    std::fill_n(valores.begin(), f.filas, 0.0);
    FilaAlimento v;
    bool algunaMS = false;
    double costoRacion = 0;
    double fdnForraje = 0;
    double proteinaSoluble = 0;
    for (const auto& entrada : alimentos) {
        const IngredienteDieta& linea = *entrada->ingrediente;
        costoRacion += linea.kgBH * linea.costoKg;
        v.cargar(entrada->alimento, f);
        const double kgMS = linea.materiaSecaAlimento;
        fdnForraje += v(kFdn, f) * kgMS * v(kForraje, f);
        proteinaSoluble += v(kB1, f) * v(kPc, f) * (linea.kgBH * (v(kMS, f) / 100)) / 100;
        // Dry matter is the ration's own figure, set below over whatever its row adds up.
        if (f.posMS != kSinFila && v.tiene(f.posMS)) algunaMS = true;

        v.ponerCoeficientes(f);
        // A nutrient the feed lacks adds nothing. Its value is 0, so while the weights are
        // finite its term is ±0, which leaves a sum that started at +0 as it is; a weight of
        // ∞ or NaN (a diet without dry matter, a NaN amount) must not turn that 0 into NaN.
        const double w = kgMS * porKgMS;
        if (std::isfinite(kgMS) && std::isfinite(w)) {
            for (std::size_t i = 0; i < f.filas; ++i) valores[i] += kgMS * v.valor[i] * escala[i];
        } else {
            for (std::size_t i = 0; i < f.filas; ++i)
                if (v.tiene(i)) valores[i] += kgMS * v.valor[i] * escala[i];
        }
    }
    if (f.posMS != kSinFila) valores[f.posMS] = algunaMS ? ms : 0.0;

    double acidosGrasos = 0;
    for (std::int64_t id = kPrimerAcidoGraso; id <= kUltimoAcidoGraso; ++id) acidosGrasos += enFila(valores, id, f);
    // The weighted peFDN factor becomes peFDN in percent of dry matter.
    if (const std::size_t p = f.pos(kPeFdn); p != kSinFila) valores[p] = valores[p] * enFila(valores, kFdn, f) / 100;

    r.kgMSTotales = kgMSTotales;
    r.kgBHTotales = kgBHTotales;
    r.costoRacion = costoRacion;
    r.balance.reiniciarConCatalogo(std::span<const double>(valores.data(), f.filas));
    r.acidosGrasosTotales = acidosGrasos;
    r.fdnForrajePorcentaje = fdnForraje / 100 / (enFila(valores, kFdn, f) * T) * 100;
    r.proteinaSoluble = proteinaSoluble;
    r.porcentajeMS = kgMSTotales / kgBHTotales * 100;
    r.costoKgBH = costoRacion / kgBHTotales;
}

}  // namespace ralvenix
