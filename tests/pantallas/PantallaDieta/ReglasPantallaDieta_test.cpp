// The plain rules of the classic diet editor for received diets: the layout at each width
// threshold, the page a scroll position counts as, the target texts and their start
// values, the typed numbers a target takes, the type chips, the balance rows and the
// economic rows of each type.
#include <gtest/gtest.h>

#include <limits>

#include "pantallas/PantallaDieta/DisposicionPantallaDieta.h"
#include "pantallas/PantallaDieta/FilasBalanceDieta.h"
#include "pantallas/PantallaDieta/FilasEconomiaDieta.h"
#include "pantallas/PantallaDieta/ReqTest.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/providers/ProviderDieta.h"

using namespace ralvenix;

namespace {

struct CasoDisposicion {
    int ancho;
    DisposicionPantallaDieta esperada;
};

TEST(ReglasPantallaDietaTest, DisposicionEnCadaUmbral) {
    //                      ancha  flex barra1 tipos econFila
    const CasoDisposicion casos[] = {
        {1059, {false, 16, false, false, false}}, {1060, {true, 16, false, false, false}},
        {1150, {true, 16, false, false, false}},  {1151, {true, 16, true, false, false}},
        {1220, {true, 16, true, false, false}},   {1221, {true, 20, true, false, false}},
        {1300, {true, 20, true, false, false}},   {1301, {true, 20, true, true, false}},
        {1440, {true, 20, true, true, false}},    {1441, {true, 20, true, true, true}},
    };
    for (const CasoDisposicion& c : casos) EXPECT_EQ(disposicionPorAncho(c.ancho), c.esperada) << c.ancho;
}

TEST(ReglasPantallaDietaTest, PaginaMasCercanaConMediosHaciaAfuera) {
    const std::pair<std::optional<double>, int> casos[] = {
        {std::nullopt, 0}, {0.0, 0}, {0.49, 0}, {0.5, 1}, {0.51, 1}, {1.0, 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [posicion, pagina] : casos) EXPECT_EQ(paginaDePosicion(posicion), pagina);
}

TEST(ReglasPantallaDietaTest, ObjetivosDeInicioYSuTexto) {
    const ReqTest inicio;
    const std::pair<Req, Req> esperados[ReqTest::kFilas] = {
        {{28, 32}, inicio.fdn},     {{0, 100}, inicio.fda},   {{16.5, 17.5}, inicio.pc}, {{34, 40}, inicio.pndr},
        {{28, 32}, inicio.ps},      {{27, 32}, inicio.almidon}, {{4, 6}, inicio.azucar}, {{38, 43}, inicio.cnf},
        {{0, 100}, inicio.enl},     {{0, 100}, inicio.eng},   {{0, 100}, inicio.em},     {{0, 100}, inicio.enm},
        {{3, 6}, inicio.grasa},     {{0, 100}, inicio.ca},    {{0, 100}, inicio.p},
    };
    for (std::size_t i = 0; i < ReqTest::kFilas; ++i) {
        EXPECT_EQ(esperados[i].first, esperados[i].second) << i;
        EXPECT_EQ(inicio.fila(i), esperados[i].first) << i;
    }
    const std::pair<Req, std::string> textos[] = {
        {{28, 32}, "min:28.0 % - max:32.0 %"},
        {{16.5, 17.5}, "min:16.5 % - max:17.5 %"},
        {{40, 32}, "min:40.0 % - max:32.0 %"},
        {{0.1 + 0.2, 1e21}, "min:0.30000000000000004 % - max:1e+21 %"},
    };
    for (const auto& [req, texto] : textos) EXPECT_EQ(textoObjetivo(req), texto);
}

TEST(ReglasPantallaDietaTest, NumerosTecleados) {
    const std::pair<std::string, std::optional<double>> casos[] = {
        {"30", 30},   {"3", 3},          {"12.", 12},         {"1e2", 100},        {" 8.5 ", 8.5},
        {".5", 0.5},  {"-3.5", -3.5},    {"8,5", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
        {"abc", std::nullopt}, {"NaN", std::nullopt}, {"Infinity", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) {
        double valor = 0;
        const bool leido = numeroTecleado(texto, valor);
        EXPECT_EQ(leido, esperado.has_value()) << texto;
        if (esperado) {
            EXPECT_DOUBLE_EQ(valor, *esperado) << texto;
        }
    }
}

TEST(ReglasPantallaDietaTest, TextosDeCifras) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::tuple<double, std::string, std::string> casos[] = {
        {17.456, "17.46", "$17.46"},  {2.5, "2.50", "$2.50"},       {40, "40.00", "$40.00"},
        {1234.5, "1234.50", "$1,234.50"}, {-120, "-120.00", "-$120.00"}, {nan, "NaN", "NaN"},
        {inf, "Infinity", "Infinity"},
    };
    for (const auto& [valor, dos, moneda] : casos) {
        EXPECT_EQ(textoDosDecimalesDieta(valor), dos);
        EXPECT_EQ(textoMonedaDieta(valor), moneda);
    }
}

TEST(ReglasPantallaDietaTest, ChipsDeTipos) {
    using V = std::vector<std::string>;
    const std::pair<V, std::vector<ChipTipo>> casos[] = {
        {{}, {}},
        {{"Forraje"}, {{"Forraje"}}},
        {{"Forraje", "Grano"}, {{"Forraje"}, {"Grano"}}},
        {{"A", "B", "C"}, {{"A"}, {"B"}, {"+1 más", true}}},
        {{"A", "B", "C", "D", "E"}, {{"A"}, {"B"}, {"+3 más", true}}},
    };
    for (const auto& [tipos, chips] : casos) EXPECT_EQ(chipsDeTipos(tipos), chips) << tipos.size();
}

TEST(ReglasPantallaDietaTest, FilasDeBalance) {
    UserDieta d;
    d.FDN = 17.456;
    d.FDA = 20;
    d.P = 0.35;
    RequerimentsDietas r{-1};
    r.FAD = "min 19";
    const auto filas = filasBalanceDieta(d, r);
    ASSERT_EQ(filas.size(), ReqTest::kFilas);
    const char* const etiquetas[] = {"FND (%)",       "FDA (%)",       "PC (%)",       "PNDR (%)",     "PS (%)",
                                     "Almidon (%)",   "Azucar (%)",    "CNF (%)",      "ENl (Mcal/kg)", "ENg (Mcal/kg)",
                                     "EM (Mcal/kg)",  "ENm (Mcal/kg)", "Grasa (%)",    "Ca (%)",       "P (%)"};
    for (std::size_t i = 0; i < filas.size(); ++i) EXPECT_EQ(filas[i].etiqueta, etiquetas[i]);
    EXPECT_EQ(filas[0].aporte, "17.46");
    EXPECT_EQ(filas[1].requerimiento, "min 19");
    EXPECT_EQ(filas[0].requerimiento, "");
    EXPECT_EQ(filas[14].aporte, "0.35");
    // The groups: fibres, proteins, carbohydrates, energies, fat, minerals.
    const int grupos[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 5, 5};
    for (std::size_t i = 1; i < filas.size(); ++i)
        EXPECT_EQ(filas[i].tinte == filas[i - 1].tinte, grupos[i] == grupos[i - 1]) << i;
}

std::string valorEconomia(const std::vector<std::vector<FilaTextoClasica>>& grupos, const std::string& etiqueta) {
    for (const auto& g : grupos)
        for (const auto& f : g)
            if (f.etiqueta == etiqueta) return f.valor;
    return "?";
}

std::size_t filasEconomia(const std::vector<std::vector<FilaTextoClasica>>& grupos) {
    std::size_t n = 0;
    for (const auto& g : grupos) n += g.size();
    return n;
}

TEST(ReglasPantallaDietaTest, EconomiaPorTipo) {
    ProviderDieta e(nullptr);
    for (const std::string tipo : {"GE", "OVI", "BUF", "", "otro"}) {
        e.dieta.tipo = tipo;
        const auto grupos = gruposEconomiaDieta(e);
        EXPECT_EQ(grupos.size(), 3u) << tipo;
        EXPECT_EQ(filasEconomia(grupos), 20u) << tipo;
    }
    e.dieta.tipo = "GL";
    EXPECT_EQ(filasEconomia(gruposEconomiaDieta(e)), 2u);
}

TEST(ReglasPantallaDietaTest, ValoresDeEngorda) {
    ProviderDieta e(nullptr);
    e.dieta.tipo = "GE";
    e.dieta.mermaVenta = 2.5;
    e.dieta.precioKgVenta = 40;
    e.dieta.NumeroAnimales = 12;
    e.dieta.CMS = 11.25;
    e.utilidad = -120;
    const auto grupos = gruposEconomiaDieta(e);
    EXPECT_EQ(valorEconomia(grupos, "Merma venta %"), "2.50 %");
    EXPECT_EQ(valorEconomia(grupos, "Precio de Venta KG ($)"), "$40.00");
    EXPECT_EQ(valorEconomia(grupos, "Número de Animales"), "12");
    EXPECT_EQ(valorEconomia(grupos, "Consumo Esperado Promedio"), "11.25 kg");
    EXPECT_EQ(valorEconomia(grupos, "Merma Compra %"), "0.00 %");
    EXPECT_EQ(valorEconomia(grupos, "UTILIDAD"), "-$120.00");
    int entradas = 0;
    for (const auto& g : grupos)
        for (const auto& f : g) entradas += f.entrada != nullptr;
    EXPECT_EQ(entradas, 8);
}

TEST(ReglasPantallaDietaTest, PuntoDeEquilibrioLechero) {
    ProviderDieta e(nullptr);
    e.dieta.tipo = "GL";
    e.dieta.CMS = 22;
    e.dieta.MateriaSecaDeLaRacion = 50;
    e.dieta.costoPorKGenBaseHumeda = 4;
    const std::pair<double, std::string> casos[] = {{8, "22.00"}, {0, "Infinity"}};
    for (const auto& [precio, texto] : casos) {
        e.dieta.precioLeche = precio;
        EXPECT_EQ(valorEconomia(gruposEconomiaDieta(e), "Punto de Equilibrio"), texto);
    }
    e.dieta.precioLeche = 8.5;
    EXPECT_EQ(valorEconomia(gruposEconomiaDieta(e), "Precio de la Leche ($)"), "$8.50");
}

}  // namespace
