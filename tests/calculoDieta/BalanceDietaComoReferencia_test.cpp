// The balance on random diets, against the plain nutrient-by-nutrient reference: feeds
// with missing, repeated and foreign ids, shuffled lists, lines of 0 kg and diets with
// no dry matter at all; in half of them the lines share one order of their lists, now
// and then broken by a line in another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ModelosFirebase/CatalogoNutrientes.h"
#include "calculoDieta/AlimentosPrueba_apoyo.h"
#include "calculoDieta/BalanceDieta.h"
#include "calculoDieta/BalanceDietaReferencia_apoyo.h"

using namespace ralvenix;

namespace {

// The ids of a feed's list, in its order: missing, repeated and foreign ids, shuffled.
std::vector<std::int64_t> idsAlAzar(std::mt19937_64& azar) {
    std::uniform_int_distribution<int> dado(0, 19);
    std::vector<std::int64_t> ids;
    for (const auto& fila : CatalogoComponentesNutricionales::lista()) {
        const int d = dado(azar);
        if (d == 0) continue;                   // missing
        ids.push_back(fila.id);
        if (d == 2) ids.push_back(fila.id);     // repeated: the first one counts
    }
    if (dado(azar) == 0) ids.push_back(999);  // outside the catalogue
    if (dado(azar) == 0) ids.push_back(-4);
    if (dado(azar) == 0) ids.push_back(150);  // inside the id range, not a row
    std::shuffle(ids.begin(), ids.end(), azar);
    return ids;
}

ModeloAlimentoBase alimentoAlAzar(std::mt19937_64& azar, int n, const std::vector<std::int64_t>& ids) {
    std::uniform_real_distribution<double> valor(0, 100);
    std::uniform_int_distribution<int> dado(0, 19);
    pruebas::Nutrientes nutrientes;
    for (const std::int64_t id : ids) nutrientes.emplace_back(id, dado(azar) == 1 ? -valor(azar) : valor(azar));
    return pruebas::alimento("a" + std::to_string(n), nutrientes);
}

// Each feed lists its nutrients in an order of its own or, with `unOrden`, all in one
// order but now and then a line in another.
ListaAlimentosCompuestos dietaAlAzar(std::mt19937_64& azar, bool sinMateria, bool unOrden) {
    std::uniform_int_distribution<int> lineas(0, 40);
    std::uniform_real_distribution<double> kg(0, 30);
    std::uniform_int_distribution<int> dado(0, 19);
    const std::vector<std::int64_t> comun = idsAlAzar(azar);
    ListaAlimentosCompuestos dieta;
    const int n = lineas(azar);
    for (int i = 0; i < n; ++i) {
        const double kgBH = sinMateria || kg(azar) < 2 ? 0.0 : kg(azar);
        const auto ids = unOrden && dado(azar) != 0 ? comun : idsAlAzar(azar);
        dieta.push_back(pruebas::entrada(alimentoAlAzar(azar, i, ids), kgBH, kg(azar)));
    }
    return dieta;
}

// Equal to 1e-12 relative; NaN only where the reference has NaN.
void esperarIgual(double obtenido, double esperado, const std::string& que) {
    if (std::isnan(esperado)) {
        EXPECT_TRUE(std::isnan(obtenido)) << que << ": " << obtenido;
        return;
    }
    if (std::isinf(esperado) || esperado == 0) {
        EXPECT_EQ(obtenido, esperado) << que;
        return;
    }
    EXPECT_LE(std::fabs(obtenido - esperado), 1e-12 * std::fabs(esperado)) << que << ": " << obtenido << " vs " << esperado;
}

TEST(BalanceDietaComoReferencia, MilDietasAlAzar) {
    std::mt19937_64 azar(20261216);
    for (int caso = 0; caso < 1000; ++caso) {
        ListaAlimentosCompuestos dieta = dietaAlAzar(azar, caso % 50 == 0, caso % 2 == 1);
        ResultadosDieta esperado;
        pruebas::balanceDeReferencia(dieta, esperado);
        std::vector<double> materiaSecaEsperada;
        for (const auto& e : dieta) materiaSecaEsperada.push_back(e->ingrediente->materiaSecaAlimento);
        for (const auto& e : dieta) e->ingrediente->materiaSecaAlimento = -1;

        ResultadosDieta r;
        r.balance.poner(7777, 3);  // a previous result's stray entry does not survive
        calcularBalanceDieta(dieta, r);

        const std::string c = "caso " + std::to_string(caso);
        ASSERT_EQ(r.balance.size(), esperado.balance.size()) << c;
        auto it = r.balance.begin();
        for (const auto& [id, valor] : esperado.balance) {
            ASSERT_EQ(it->first, id) << c;
            esperarIgual(it->second, valor, c + " id " + std::to_string(id));
            ++it;
        }
        for (std::size_t i = 0; i < dieta.size(); ++i)
            esperarIgual(dieta[i]->ingrediente->materiaSecaAlimento, materiaSecaEsperada[i], c + " línea");
        esperarIgual(r.kgMSTotales, esperado.kgMSTotales, c + " kgMSTotales");
        esperarIgual(r.kgBHTotales, esperado.kgBHTotales, c + " kgBHTotales");
        esperarIgual(r.costoRacion, esperado.costoRacion, c + " costoRacion");
        esperarIgual(r.costoKgBH, esperado.costoKgBH, c + " costoKgBH");
        esperarIgual(r.porcentajeMS, esperado.porcentajeMS, c + " porcentajeMS");
        esperarIgual(r.acidosGrasosTotales, esperado.acidosGrasosTotales, c + " acidosGrasosTotales");
        esperarIgual(r.fdnForrajePorcentaje, esperado.fdnForrajePorcentaje, c + " fdnForrajePorcentaje");
        esperarIgual(r.proteinaSoluble, esperado.proteinaSoluble, c + " proteinaSoluble");
    }
}

}  // namespace
