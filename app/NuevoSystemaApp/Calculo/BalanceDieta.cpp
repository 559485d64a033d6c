#include "NuevoSystemaApp/Calculo/BalanceDieta.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "NuevoSystemaApp/Calculo/CoeficienteNutriente.h"
#include "NuevoSystemaApp/Calculo/IdsNutriente.h"
#include "NuevoSystemaApp/Calculo/IndiceCatalogo.h"
#include "NuevoSystemaApp/Calculo/ValoresNutrientesAlimento.h"

namespace ralvenix {

namespace {

using indiceCatalogo::kSinFila;

using namespace idNutriente;

// One line's contribution to the balance value of `id`, by the rule the optimiser uses too.
double aporte(std::int64_t id, const ValoresNutrientesAlimento& v, double kgMS, double T) {
    const double c = coeficienteNutriente(id, v);
    return formaAporte(id) == FormaAporte::sumaMateriaSeca ? c * kgMS : kgMS * c / T;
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
    ValoresNutrientesAlimento v;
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
