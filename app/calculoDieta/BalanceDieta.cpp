#include "calculoDieta/BalanceDieta.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/CoeficienteNutriente.h"
#include "calculoDieta/IdsNutriente.h"
#include "calculoDieta/IndiceCatalogo.h"

namespace ralvenix {

namespace {

using indiceCatalogo::kLimiteIds;
using indiceCatalogo::kSinFila;

using namespace idNutriente;

// The rows below are fixed arrays as long as the id range, indexed by catalogue position,
// by id or by list entry as each says: a calculation allocates nothing.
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
    // By id: all ones for a catalogue nutrient whose term is the feed's own value times
    // the line's weight; 0 for dry matter (the ration's own figure), for a coefficient with
    // a rule of its own and for an id outside the catalogue.
    std::array<std::uint64_t, kMaxFilas> directo{};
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
            if (id != kMS && !coeficiente::tieneReglaPropia(id))
                directo[static_cast<std::size_t>(id)] = ~std::uint64_t{0};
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

// Works out each coefficient that has a rule of its own, by its constant id so that the
// choice of rule is made when compiling, and hands it to `poner(id, c)`. Every rule reads
// the values as loaded, so all are worked out before any is handed over.
template <typename Lector, typename Poner, std::size_t... K>
void coeficientesPropios(const Lector& lector, const Poner& poner, std::index_sequence<K...>) {
    const std::array<double, sizeof...(K)> c{coeficiente::segunValores(coeficiente::kIdsConReglaPropia[K], lector)...};
    (poner(coeficiente::kIdsConReglaPropia[K], c[K]), ...);
}

template <typename Lector, typename Poner>
void coeficientesPropios(const Lector& lector, const Poner& poner) {
    coeficientesPropios(lector, poner, std::make_index_sequence<coeficiente::kIdsConReglaPropia.size()>{});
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
    void ponerCoeficientes(const FormaCatalogo& f) {
        // An id outside the catalogue lands in the spare slot, which nothing reads.
        coeficientesPropios([&](std::int64_t id) { return (*this)(id, f); },
                            [&](std::int64_t id, double c) {
                                const std::size_t p = f.ranura[static_cast<std::size_t>(id)];
                                valor[p] = tiene(p) ? c : 0.0;
                            });
    }
};

// The lines of a diet usually list their feeds' nutrients in one same order (every stored
// feed is kept sorted by id). Then the sums can run in that order, straight down each
// list, with no row to fill per line: where each entry goes is worked out once, from the
// first line, and the sums are put in catalogue order when the lines are done, or when a
// line comes in another order and the calculation goes on line by line.
class DisposicionComun {
public:
    // False when the list is longer than the sums can hold: the lines then go one by one.
    bool preparar(const std::vector<ValorComponenteNutricional>& lista, const FormaCatalogo& f, const PorFila& escala) {
        modelo_ = &lista;
        n_ = lista.size();
        if (n_ > kMaxFilas) return false;
        // Walked from the end, so that of a repeated id the first entry is the one kept.
        primera_.fill(kNinguna);
        for (std::size_t k = n_; k-- > 0;)
            if (f.pos(lista[k].idComponente) != kSinFila)
                primera_[static_cast<std::size_t>(lista[k].idComponente)] = static_cast<std::uint32_t>(k);
        for (std::size_t k = 0; k < n_; ++k) {
            const std::int64_t id = lista[k].idComponente;
            suma_[k] = 0;
            if (!tiene(id) || primera_[static_cast<std::size_t>(id)] != k) {
                fila_[k] = kSinFila;  // outside the catalogue or repeated
                cuenta_[k] = 0;
                escala_[k] = 0;
                continue;
            }
            fila_[k] = f.pos(id);
            cuenta_[k] = f.directo[static_cast<std::size_t>(id)];
            escala_[k] = escala[fila_[k]];
        }
        return true;
    }

    // The two passes down every list run twice as wide where the processor has AVX2, chosen
    // when the program loads; the ops and their order per element are the same in both
    // builds (no fused multiply-add), so the results do not depend on the machine.

    // Whether the list has the same ids in the same order as the first line's.
    [[gnu::target_clones("avx2", "default")]] bool misma(const std::vector<ValorComponenteNutricional>& lista) const {
        if (lista.size() != n_) return false;
        const ValorComponenteNutricional* modelo = modelo_->data();
        std::uint64_t distintos = 0;  // no early exit, so that the comparison runs as one vector pass
        for (std::size_t k = 0; k < n_; ++k)
            distintos |= static_cast<std::uint64_t>(lista[k].idComponente ^ modelo[k].idComponente);
        return distintos == 0;
    }

    bool tiene(std::int64_t id) const {
        return id >= 0 && id < kLimiteIds && primera_[static_cast<std::size_t>(id)] != kNinguna;
    }
    // The feed's value of the nutrient, 0 when it lacks it or the catalogue has no such id.
    double valor(const ValorComponenteNutricional* lista, std::int64_t id) const {
        return tiene(id) ? lista[primera_[static_cast<std::size_t>(id)]].valor : 0.0;
    }

    // Adds the line's terms. A nutrient the feed lacks, or repeats, adds nothing (not even
    // 0 × a NaN weight): its term is masked to +0, which leaves the sum as it is.
    [[gnu::target_clones("avx2", "default")]] void sumar(const ValorComponenteNutricional* lista, double kgMS) {
        for (std::size_t k = 0; k < n_; ++k) {
            const double aporte = kgMS * lista[k].valor * escala_[k];
            suma_[k] += std::bit_cast<double>(std::bit_cast<std::uint64_t>(aporte) & cuenta_[k]);
        }
    }
    // Adds the term of a nutrient the feed has, whose coefficient is c.
    void sumar(std::int64_t id, double kgMS, double c) {
        const std::uint32_t k = primera_[static_cast<std::size_t>(id)];
        suma_[k] += kgMS * c * escala_[k];
    }

    void volcar(PorFila& valores) const {
        for (std::size_t k = 0; k < n_; ++k)
            if (fila_[k] != kSinFila) valores[fila_[k]] = suma_[k];
    }

private:
    static constexpr std::uint32_t kNinguna = ~std::uint32_t{0};

    const std::vector<ValorComponenteNutricional>* modelo_ = nullptr;
    std::size_t n_ = 0;
    std::array<std::uint32_t, kMaxFilas> primera_;  // by catalogue id: the index of its first entry
    // By list index:
    std::array<std::size_t, kMaxFilas> fila_;      // catalogue position, kSinFila for an entry not summed
    std::array<std::uint64_t, kMaxFilas> cuenta_;  // all ones where the pass down the list adds the term
    PorFila escala_;
    PorFila suma_;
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
    // A line counts with its kg that count (a concentrate's deleted ingredient leaves them).
    for (const auto& entrada : alimentos) {
        IngredienteDieta& linea = *entrada->ingrediente;
        const double kgBH = kgContados(*entrada);
        const double kgMS = obtenerValorNutriente(entrada->alimento, kMS) / 100 * kgBH;
        kgMSTotales += kgMS;
        kgBHTotales += kgBH;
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
    bool algunaMS = false;
    double costoRacion = 0;
    double fdnForraje = 0;
    double proteinaSoluble = 0;
    // What a line adds besides the balance, read through `v`, the feed's values by id.
    const auto sumarFiguras = [&](const AlimentoCompuesto& entrada, const auto& v) {
        const IngredienteDieta& linea = *entrada.ingrediente;
        const double kgBH = kgContados(entrada);
        costoRacion += kgBH * linea.costoKg;
        fdnForraje += v(kFdn) * linea.materiaSecaAlimento * v(kForraje);
        proteinaSoluble += v(kB1) * v(kPc) * (kgBH * (v(kMS) / 100)) / 100;
    };

    DisposicionComun comun;
    bool enComun =
        !alimentos.empty() && comun.preparar(alimentos.front()->alimento.componentesNutricionales, f, escala);
    FilaAlimento v;
    for (const auto& entrada : alimentos) {
        const IngredienteDieta& linea = *entrada->ingrediente;
        const auto& lista = entrada->alimento.componentesNutricionales;
        const double kgMS = linea.materiaSecaAlimento;
        if (enComun && !comun.misma(lista)) {
            comun.volcar(valores);
            enComun = false;
        }
        if (enComun) {
            const ValorComponenteNutricional* e = lista.data();
            const auto lector = [&](std::int64_t id) { return comun.valor(e, id); };
            sumarFiguras(*entrada, lector);
            // Dry matter is the ration's own figure, set below.
            if (comun.tiene(kMS)) algunaMS = true;
            comun.sumar(e, kgMS);
            coeficientesPropios(lector, [&](std::int64_t id, double c) {
                if (comun.tiene(id)) comun.sumar(id, kgMS, c);
            });
            continue;
        }
        v.cargar(entrada->alimento, f);
        sumarFiguras(*entrada, [&](std::int64_t id) { return v(id, f); });
        // Dry matter is the ration's own figure, set below over whatever its row adds up.
        if (f.posMS != kSinFila && v.tiene(f.posMS)) algunaMS = true;

        v.ponerCoeficientes(f);
        // A nutrient the feed lacks adds nothing. Its value is 0, so while the weights are
        // finite its term is ±0, which leaves a sum that started at +0 as it is; a weight
        // of ∞ or NaN (a diet without dry matter, a NaN amount) must not turn that 0 into NaN.
        if (std::isfinite(kgMS) && std::isfinite(porKgMS)) {
            for (std::size_t i = 0; i < f.filas; ++i) valores[i] += kgMS * v.valor[i] * escala[i];
        } else {
            for (std::size_t i = 0; i < f.filas; ++i)
                if (v.tiene(i)) valores[i] += kgMS * v.valor[i] * escala[i];
        }
    }
    if (enComun) comun.volcar(valores);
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
