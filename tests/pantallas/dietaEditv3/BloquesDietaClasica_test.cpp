// The legacy classic editor's blocks as texts: money, shrinks, prices, counts, requirement
// texts as stored, the dairy break-even and which block each type gets.
#include <gtest/gtest.h>

#include "pantallas/dietaEditv3/BloquesDietaClasica.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/providers/ProviderDieta.h"

using namespace ralvenix;

namespace {

std::string valorDe(const std::vector<FilaTextoClasica>& filas, const std::string& etiqueta) {
    for (const auto& f : filas)
        if (f.etiqueta == etiqueta) return f.valor;
    return "?";
}

TEST(BloquesDietaClasicaTest, TablasDeEngorda) {
    ProviderDieta e(nullptr);
    e.dieta.tipo = "GE";
    e.dieta.precioKgCompra = 1234.5;
    e.dieta.mermaCompra = 2.5;
    e.dieta.mermaVenta = 2.5;
    e.dieta.precioKgVenta = 42;
    e.dieta.NumeroAnimales = 30;
    e.dieta.DiasEnFase = 90;
    e.utilidad = -120;
    const auto tablas = tablasEngordaClasicas(e);
    ASSERT_EQ(tablas.size(), 3u);
    EXPECT_EQ(valorDe(tablas[0], "Precio de compra KG ($)"), "$1,234.50");
    EXPECT_EQ(valorDe(tablas[0], "Merma compra %"), "% 2.50");
    EXPECT_EQ(valorDe(tablas[0], "Número de Animales"), "30");
    EXPECT_EQ(valorDe(tablas[1], "Dias Fase"), "90");
    EXPECT_EQ(valorDe(tablas[2], "Precio de Venta KG ($)"), "42.00$");
    EXPECT_EQ(valorDe(tablas[2], "Merma venta %"), "2.50 %");
    EXPECT_EQ(valorDe(tablas[2], "UTILIDAD"), "-$120.00");
    int entradas = 0;
    for (const auto& t : tablas)
        for (const auto& f : t) entradas += f.entrada != nullptr;
    EXPECT_EQ(entradas, 8);
}

TEST(BloquesDietaClasicaTest, TablaLechera) {
    UserDieta d;
    d.CMS = 22;
    d.MateriaSecaDeLaRacion = 50;
    d.costoPorKGenBaseHumeda = 4;
    d.precioLeche = 1234.5678;
    EXPECT_EQ(tablaLecheClasica(d)[0].valor, "1,234.568 $");
    d.precioLeche = 8;
    EXPECT_EQ(tablaLecheClasica(d)[1].valor, "22.00");
    d.precioLeche = 0;
    EXPECT_EQ(tablaLecheClasica(d)[1].valor, "—");
}

TEST(BloquesDietaClasicaTest, BloquePorTipo) {
    EXPECT_EQ(bloqueEconomico("GE"), BloqueEconomicoClasico::engorda);
    EXPECT_EQ(bloqueEconomico("OVI"), BloqueEconomicoClasico::engorda);
    EXPECT_EQ(bloqueEconomico("GL"), BloqueEconomicoClasico::leche);
    EXPECT_EQ(bloqueEconomico("BUF"), BloqueEconomicoClasico::ninguno);
}

TEST(BloquesDietaClasicaTest, ElBalanceMuestraElRequerimientoComoEsta) {
    UserDieta d;
    d.PC = 15.456;
    RequerimentsDietas r(1);
    r.PC = "16-18";
    const auto filas = filasBalanceClasico(d, r);
    ASSERT_EQ(filas.size(), 15u);
    EXPECT_EQ(filas[2].etiqueta, " PC %");
    EXPECT_EQ(filas[2].aporte, "15.46");
    EXPECT_EQ(filas[2].requerimiento, "16-18");
}

TEST(BloquesDietaClasicaTest, NumerosTecleados) {
    double v = 0;
    EXPECT_TRUE(numeroTecleado(" 12 ", v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(numeroTecleado("-3", v));
    for (const char* malo : {"8,5", "", "abc", "NaN", "Infinity"}) EXPECT_FALSE(numeroTecleado(malo, v)) << malo;
    EXPECT_EQ(textoPlanoClasico(450), "450.0");
}

}  // namespace
