// The classic diet's plain calculations: intake, ration, economics, rescaling and the
// repair of a loaded diet.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/ErrorEstadoDieta.h"
#include "modelos/CalculoClasico/AjusteClasico.h"
#include "modelos/CalculoClasico/ConsumoClasico.h"
#include "modelos/CalculoClasico/EconomiaClasica.h"
#include "modelos/CalculoClasico/RacionClasica.h"
#include "modelos/CalculoClasico/ReparacionClasica.h"

using namespace ralvenix;

namespace {

std::shared_ptr<AlimentosDietas> lineaClasica(double kg, double ms, double precio = 0, double pc = 0) {
    auto l = std::make_shared<AlimentosDietas>();
    l->BH_kg = kg;
    l->MS = ms;
    l->precioKg = precio;
    l->PC = pc;
    return l;
}

struct CasoCms {
    std::string tipo;
    double pesoVivo;
    double litros;
    double cmsPrevio;
    double esperado;
};

class CmsClasicoTest : public ::testing::TestWithParam<CasoCms> {};

TEST_P(CmsClasicoTest, PorTipo) {
    const CasoCms& c = GetParam();
    UserDieta d;
    d.tipo = c.tipo;
    d.pesoVivo = c.pesoVivo;
    d.promedioLitros = c.litros;
    d.CMS = c.cmsPrevio;
    EXPECT_DOUBLE_EQ(cmsDietaClasica(d), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CmsClasicoTest,
                         ::testing::Values(CasoCms{"GL", 600, 30, 0, 21.9}, CasoCms{"GE", 401, 0, 0, 10.03},
                                           CasoCms{"OVI", 60, 0, 0, 2.4}, CasoCms{"BUF", 600, 30, 0, 21.9},
                                           CasoCms{"", 600, 30, 7.126, 7.13}, CasoCms{"gl", 600, 30, 3, 3}));

TEST(RacionClasicaTest, UnaLineaDaSusTotalesYMedias) {
    auto l = lineaClasica(20, 35, 2.5);
    l->Forraje = 1;
    l->FDN = 42;
    l->FAD = 25;
    UserDieta d;
    d.ajusteDeLaDieta = 9;
    calcularRacionClasica(d, {l});
    EXPECT_DOUBLE_EQ(l->materiaSecaAlim, 7);
    EXPECT_DOUBLE_EQ(d.kilogramosMateriaSeca, 7);
    EXPECT_DOUBLE_EQ(d.kilogramosBaseHumeda, 20);
    EXPECT_DOUBLE_EQ(d.MateriaSecaDeLaRacion, 35);
    EXPECT_DOUBLE_EQ(d.costoDeLaRacion, 50);
    EXPECT_DOUBLE_EQ(d.costoPorKGenBaseHumeda, 2.5);
    EXPECT_DOUBLE_EQ(d.porcentajeDeForrage, 1);
    EXPECT_DOUBLE_EQ(d.FDN, 42);
    EXPECT_DOUBLE_EQ(d.FDA, 25);
    EXPECT_DOUBLE_EQ(d.ajusteDeLaDieta, 9);
}

TEST(RacionClasicaTest, LasMediasPesanLaMateriaSecaDeCadaLinea) {
    UserDieta d;
    calcularRacionClasica(d, {lineaClasica(10, 50, 0, 10), lineaClasica(10, 50, 0, 20)});
    EXPECT_DOUBLE_EQ(d.PC, 15);
    calcularRacionClasica(d, {lineaClasica(6, 50, 0, 10), lineaClasica(2, 50, 0, 20)});
    EXPECT_DOUBLE_EQ(d.PC, 12.5);
}

TEST(RacionClasicaTest, SinLineasLosTotalesSonCeroYLasRazonesNoSonNumero) {
    UserDieta d;
    d.PC = 8;
    calcularRacionClasica(d, {});
    EXPECT_EQ(d.kilogramosBaseHumeda, 0);
    EXPECT_EQ(d.PC, 0);
    EXPECT_TRUE(std::isnan(d.MateriaSecaDeLaRacion));
    EXPECT_TRUE(std::isnan(d.costoPorKGenBaseHumeda));
}

UserDieta loteOvino() {
    UserDieta d;
    d.tipo = "OVI";
    d.precioKgCompra = 10;
    d.mermaCompra = 3.0;
    d.pesoVivoDeEntrada = 20;
    d.NumeroAnimales = 1;
    d.costoPorKGenBaseHumeda = 2;
    d.MateriaSecaDeLaRacion = 50;
    d.CMS = 1;
    d.gananciaPesoEsp = 0.25;
    d.DiasEnFase = 60;
    d.precioKgVenta = 12;
    d.mermaVenta = 2.0;
    return d;
}

TEST(EconomiaClasicaTest, LoteOvino) {
    UserDieta d = loteOvino();
    const ResultadosEconomicosClasicos r = calcularEconomiaClasica(d);
    EXPECT_DOUBLE_EQ(r.precioCompraReal, 10.3);
    EXPECT_DOUBLE_EQ(r.compraTotal, 206);
    EXPECT_DOUBLE_EQ(r.costoAlimentacionDia, 4);  // 1 kg of dry matter is 2 kg as fed
    EXPECT_DOUBLE_EQ(r.pesoFinal, 35);
    EXPECT_NEAR(r.puntoEquilibrio, 0.3333, 1e-4);  // kg a day that pay the feed
    EXPECT_DOUBLE_EQ(r.costoEtapa, 240);
    EXPECT_DOUBLE_EQ(r.costoLote, 240);
    EXPECT_DOUBLE_EQ(r.precioVentaReal, 11.76);  // the shrink lowers the price
    EXPECT_DOUBLE_EQ(r.ingresoVenta, 411.6);
    EXPECT_NEAR(r.utilidad, -34.4, 1e-9);
}

TEST(EconomiaClasicaTest, UnaMermaNegativaTambienBajaElPrecioDeVenta) {
    UserDieta d = loteOvino();
    d.mermaVenta = -2.0;
    EXPECT_DOUBLE_EQ(calcularEconomiaClasica(d).precioVentaReal, 11.76);
}

TEST(EconomiaClasicaTest, SinMermasCuentanCeroYLaDeCompraQuedaEnCero) {
    UserDieta d = loteOvino();
    d.mermaCompra.reset();
    d.mermaVenta.reset();
    const ResultadosEconomicosClasicos r = calcularEconomiaClasica(d);
    EXPECT_EQ(d.mermaCompra, 0.0);
    EXPECT_DOUBLE_EQ(r.precioCompraReal, 10);
    EXPECT_DOUBLE_EQ(r.precioVentaReal, 12);
}

TEST(EconomiaClasicaTest, UnaDietaLecheraNoTieneAnalisisDeEngorda) {
    UserDieta d = loteOvino();
    d.tipo = "GL";
    EXPECT_EQ(calcularEconomiaClasica(d), ResultadosEconomicosClasicos{});
}

TEST(EconomiaClasicaTest, PuntoDeEquilibrioLechero) {
    UserDieta d;
    d.CMS = 22;
    d.MateriaSecaDeLaRacion = 50;
    d.costoPorKGenBaseHumeda = 4;
    d.precioLeche = 8;
    EXPECT_DOUBLE_EQ(puntoEquilibrioLeche(d), 22);
    d.precioLeche = 0;
    EXPECT_FALSE(std::isfinite(puntoEquilibrioLeche(d)));
}

TEST(AjusteClasicoTest, EnBaseHumedaCadaLineaConservaSuParte) {
    const auto kg = kgAjustadosBH({lineaClasica(30, 35), lineaClasica(10, 35)}, 100);
    ASSERT_TRUE(kg);
    EXPECT_DOUBLE_EQ((*kg)[0], 75);
    EXPECT_DOUBLE_EQ((*kg)[1], 25);
    EXPECT_EQ(kgAjustadosBH({lineaClasica(0, 35)}, 100), std::nullopt);
    EXPECT_EQ(kgAjustadosBH({}, 100), std::nullopt);
}

TEST(AjusteClasicoTest, EnBaseSecaLaMateriaSecaLlegaAlObjetivo) {
    const auto kg = kgAjustadosBS({lineaClasica(20, 35)}, 10);
    ASSERT_TRUE(kg);
    EXPECT_NEAR((*kg)[0], 28.5714, 1e-4);
    EXPECT_EQ(kgAjustadosBS({lineaClasica(0, 35)}, 10), std::nullopt);
}

// A target is a ration's total: refused when it is no number, above the ceiling of a total
// (100,000 kg), or when the lines it asks for could not be stored (a dry-matter target over
// feeds of little dry matter, a tiny ration scaled without bound); nothing else is refused.
TEST(AjusteClasicoTest, SoloObjetivosQueLasLineasAlcanzanComoCantidadesGuardables) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const char* const kNoValido = "Por favor ingresa un número válido para el ajuste.";
    const char* const kTecho = "El objetivo del ajuste no puede ser mayor que 100,000 kg.";
    const char* const kRacion =
        "El ajuste daría una ración de más de 100,000 kg en base húmeda; indica un objetivo menor.";
    struct Caso {
        const char* nombre;
        std::vector<double> kg;  // each line's kg as fed
        double ms;               // every line's dry matter, %
        double objetivo;
        bool baseSeca;
        const char* mensaje;  // nullptr: accepted, the lines adding up to `totalBH`
        double totalBH = 0;
    };
    const Caso casos[] = {
        {"negativo", {20}, 35, -1, false, kNoValido},
        {"NaN", {20}, 35, nan, false, kNoValido},
        {"infinito", {20}, 35, inf, true, kNoValido},
        {"sin materia seca", {20}, 0, 10, true, "La ración no tiene materia seca; ajusta en base húmeda."},
        {"billon", {30, 10}, 35, 1e12, false, kTecho},
        {"1e308 sobre menos de un kg", {0.4, 0.5}, 35, 1e308, false, kTecho},
        {"1e308 en base seca", {0.4, 0.5}, 35, 1e308, true, kTecho},
        {"el techo", {30, 10}, 35, 100000, false, nullptr, 100000},
        {"sobre el techo", {30, 10}, 35, 100000.5, false, kTecho},
        {"seca que pide demasiada humeda", {30, 10}, 35, 50000, true, kRacion},
        {"seca que cabe", {30, 10}, 35, 30000, true, nullptr, 30000 / 0.35},
        {"poca materia seca", {30}, 0.05, 100, true, kRacion},
        {"racion diminuta", {1e-310, 0}, 35, 100000, false, kRacion},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        LineasDietaClasica lineas;
        for (double kg : c.kg) lineas.push_back(lineaClasica(kg, c.ms));
        try {
            const auto kg = c.baseSeca ? kgAjustadosBS(lineas, c.objetivo) : kgAjustadosBH(lineas, c.objetivo);
            EXPECT_EQ(c.mensaje, nullptr);
            ASSERT_TRUE(kg);
            double total = 0;
            for (double k : *kg) total += k;
            EXPECT_NEAR(total, c.totalBH, 1e-6);
        } catch (const ErrorEstadoDieta& e) {
            EXPECT_STREQ(e.what(), c.mensaje ? c.mensaje : "(aceptado)");
        }
    }
}

TEST(ReparacionClasicaTest, NumerosInserviblesQuedanEnCeroYLoDemasComoEstaba) {
    UserDieta d;
    d.nombre.reset();
    d.descripcion.reset();
    d.agregarBS.reset();
    d.precioKgVenta = -3;
    d.CMS = std::numeric_limits<double>::quiet_NaN();
    d.pesoVivo = 600;
    d.NumeroAnimales = -2;
    d.DiasEnFase = 30;
    d.mermaVenta.reset();
    d.mermaCompra = -1.0;
    d.tipo = " gl";
    d.nota = "nota";
    repararDietaClasica(d);
    EXPECT_EQ(d.nombre, "");
    EXPECT_EQ(d.descripcion, "");
    EXPECT_EQ(d.agregarBS, false);
    EXPECT_EQ(d.precioKgVenta, 0);
    EXPECT_EQ(d.CMS, 0);
    EXPECT_EQ(d.pesoVivo, 600);
    EXPECT_EQ(d.NumeroAnimales, 0);
    EXPECT_EQ(d.DiasEnFase, 30);
    EXPECT_EQ(d.mermaVenta, 0.0);
    EXPECT_EQ(d.mermaCompra, 0.0);
    EXPECT_EQ(d.tipo, " gl");
    EXPECT_EQ(d.nota, "nota");
}

}  // namespace
