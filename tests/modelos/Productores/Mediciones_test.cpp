// The figures and verdicts of the farm measurement screens, on the worked figures of each
// kind and on the damaged or extreme values a stored record can hold.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modelos/Productores/Mediciones/CalculoMallas.h"
#include "modelos/Productores/Mediciones/CalculoPuntaje.h"
#include "modelos/Productores/Mediciones/CalculoRumia.h"
#include "modelos/Productores/Mediciones/CambioDeCuenta.h"
#include "modelos/Productores/Mediciones/TablaDeMallas.h"
#include "modelos/Productores/RegistroDeCampo/IdentidadCorral.h"
#include "modelos/Productores/Rumia/CorralRumia.h"

namespace ralvenix {
namespace {

// Counters of a pen, all zero except the given index and count pairs. Each index must be below
// tamano, as it is not checked.
std::vector<std::int64_t> cuentasEn(std::size_t tamano, std::vector<std::pair<std::size_t, std::int64_t>> valores) {
    std::vector<std::int64_t> c(tamano, 0);
    for (auto [i, v] : valores) c[i] = v;
    return c;
}

// One pen's counters and the three texts expected for them: the animals counted, the sum of their
// scores and the mean. The scale is held by reference, so it has to outlive the case.
struct CasoPuntaje {
    const char* nombre;
    const EscalaDePuntaje& escala;
    std::vector<std::int64_t> cuentas;
    const char* total;
    const char* puntajeTotal;
    const char* promedio;
};

TEST(FigurasCorral, cifrasDeCadaEscala) {
    const auto& cc = escalaCondicionCorporal();
    const auto& sh = escalaScoreHeces();
    const std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
    // The 17 body condition counters go up from 1 in steps of 0.25 and the 9 faecal ones in steps
    // of 0.5. In the first row, index 8 is score 3 and index 10 is 3.5, so 2 x 3 + 3.5 = 9.5, and
    // 9.5 / 3 shows as 3.167. An empty pen has mean 0.000, not a dash. In the last row the count
    // is twice the int64 maximum, so it cannot be added up in 64 signed bits.
    const CasoPuntaje casos[] = {
        {"dos a 3 y uno a 3.5", cc, cuentasEn(17, {{8, 2}, {10, 1}}), "3", "9.5", "3.167"},
        {"quince a 1 y uno a 2", cc, cuentasEn(17, {{0, 15}, {4, 1}}), "16", "17.0", "1.063"},
        {"corral nuevo", cc, cuentasEn(17, {}), "0", "0.0", "0.000"},
        {"heces dos a 2.5 y uno a 3", sh, cuentasEn(9, {{3, 2}, {4, 1}}), "3", "8.0", "2.667"},
        {"heces uno a 1 y uno a 1.5", sh, cuentasEn(9, {{0, 1}, {1, 1}}), "2", "2.5", "1.250"},
        {"heces corral nuevo", sh, cuentasEn(9, {}), "0", "0.0", "0.000"},
        // Stored elsewhere: N is 0 while S is not, so the mean is not finite.
        {"cuenta negativa", cc, cuentasEn(17, {{0, -1}, {4, 1}}), "0", "1.0", "—"},
        // Past the scale: counted in N, no score.
        {"contadores de mas", sh, cuentasEn(11, {{8, 1}, {10, 1}}), "2", "5.0", "2.500"},
        {"contadores de menos", cc, cuentasEn(3, {{2, 2}}), "2", "3.0", "1.500"},
        {"cuentas enormes sin desbordar", sh, cuentasEn(9, {{0, maximo}, {1, maximo}}), "18446744073709551614",
         "23058430092136940000.0", "1.250"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const FigurasCorral f = figurasCorral(c.escala, c.cuentas);
        EXPECT_EQ(f.textoTotal, c.total);
        EXPECT_EQ(f.textoPuntajeTotal, c.puntajeTotal);
        EXPECT_EQ(f.textoPromedio, c.promedio);
    }
}

// The chart gets 9.5 / 3 = 19 / 6 in full, not the 3.167 shown as text. The three numbers of
// CorralConMeta are its minimum, its correct value and its maximum, in that order.
TEST(FigurasCorral, laColumnaLlevaLaMediaSinRedondear) {
    CorralConMeta corral{"Norte", "Parto", 3.0, 0.0, 3.5};
    const auto fila = filaGraficaPuntaje(escalaCondicionCorporal(), corral, cuentasEn(17, {{8, 2}, {10, 1}}));
    EXPECT_EQ(fila.nombre, "Norte");
    EXPECT_DOUBLE_EQ(fila.promedio, 19.0 / 6.0);
}

// Here the targets are listed as maximum, minimum and correct value, which is not the order
// CorralConMeta uses. None means that the chart draws no point for that target.
struct CasoMetas {
    const char* nombre;
    const EscalaDePuntaje& escala;
    const char* etapa;
    std::optional<double> max, min, correcto;
};

TEST(FilaGraficaPuntaje, metasDeCadaEtapa) {
    const auto& cc = escalaCondicionCorporal();
    const auto& sh = escalaScoreHeces();
    // A stage's targets depend on the scale: "Secas" has 3.0 to 3.5 and no correct value for body
    // condition, but 3.0 to 4.0 with 3.5 as correct for faeces.
    const CasoMetas casos[] = {
        {"Parto: sin meta", cc, "Parto", 3.5, 3.0, std::nullopt},
        {"Servicio: solo meta", cc, "Servicio", std::nullopt, std::nullopt, 2.5},
        {"Terminación", cc, "Terminación de lactancia", 3.5, 3.0, std::nullopt},
        {"Secas de condición", cc, "Secas", 3.5, 3.0, std::nullopt},
        {"Secas de heces: las tres", sh, "Secas", 4.0, 3.0, 3.5},
        {"Media Lactación", sh, "Media Lactación", 3.25, 2.75, 3.0},
        {"Pre Parto", sh, "Pre Parto", 3.5, 2.5, 3.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto corral = corralConMetaNuevo(c.escala, "C", c.etapa);
        // An unknown stage gives no pen, so this has to hold before the pen is dereferenced.
        ASSERT_TRUE(corral);
        EXPECT_EQ(corral->nombreTipo, c.etapa);
        // One zero per counter, as in a new pen; its mean must be 0.0 and not the NaN of 0 / 0.
        const auto fila = filaGraficaPuntaje(c.escala, *corral, std::vector<std::int64_t>(c.escala.contadores(), 0));
        EXPECT_EQ(fila.max, c.max);
        EXPECT_EQ(fila.min, c.min);
        EXPECT_EQ(fila.correcto, c.correcto);
        EXPECT_EQ(fila.promedio, 0.0);
    }
    // "Pre Parto" is a stage of the faecal scale only, so body condition refuses it.
    EXPECT_FALSE(corralConMetaNuevo(cc, "C", "Pre Parto"));
}

TEST(FilaGraficaPuntaje, metaAusenteONoFinitaNoDaPunto) {
    // The minimum is missing, the correct value is infinite and the maximum is 0. The counters
    // passed below are empty, which must be harmless too.
    CorralConMeta dañado{"X", "Secas", std::nullopt, std::numeric_limits<double>::infinity(), 0.0};
    const auto fila = filaGraficaPuntaje(escalaScoreHeces(), dañado, {});
    EXPECT_EQ(fila.min, std::nullopt);
    EXPECT_EQ(fila.correcto, std::nullopt);
    EXPECT_EQ(fila.max, 0.0);  // the faecal scale draws every stored target, 0 too
}

// Ties each index to its score and label: index 2 of body condition is 1 + 2 x 0.25 = 1.5, and
// index 8 of the faecal scale is 1 + 8 x 0.5 = 5. The scales write labels differently, "1" against
// "1.00", and past the end "Error" against "error". A score past the end is none.
TEST(EscalaDePuntaje, etiquetasYPuntajes) {
    const auto& cc = escalaCondicionCorporal();
    const auto& sh = escalaScoreHeces();
    ASSERT_EQ(cc.contadores(), 17u);
    ASSERT_EQ(sh.contadores(), 9u);
    EXPECT_EQ(cc.etiqueta(0), "1");
    EXPECT_EQ(cc.etiqueta(2), "1.5");
    EXPECT_EQ(cc.etiqueta(16), "5");
    EXPECT_EQ(cc.etiqueta(17), "Error");
    EXPECT_EQ(sh.etiqueta(0), "1.00");
    EXPECT_EQ(sh.etiqueta(8), "5.00");
    EXPECT_EQ(sh.etiqueta(9), "error");
    EXPECT_EQ(cc.puntaje(16), 5.0);
    EXPECT_EQ(sh.puntaje(8), 5.0);
    EXPECT_EQ(sh.puntaje(9), std::nullopt);
}

// The result tells whether the count changed. A negative count from a damaged record can be raised
// but not lowered, and it is not reset to 0: -3 becomes -2 or stays. At the int64 maximum raising
// does nothing.
TEST(CambiarCuenta, nuncaBajaDeCeroNiDesborda) {
    struct Caso {
        std::int64_t antes;
        bool subir;
        bool cambia;
        std::int64_t despues;
    } casos[] = {
        {0, true, true, 1},
        {1, false, true, 0},
        {0, false, false, 0},
        {-3, false, false, -3},
        {-3, true, true, -2},
        {std::numeric_limits<std::int64_t>::max(), true, false, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : casos) {
        // A copy, because cambiarCuenta changes its argument in place.
        std::int64_t cuenta = c.antes;
        EXPECT_EQ(cambiarCuenta(cuenta, c.subir), c.cambia) << c.antes;
        EXPECT_EQ(cuenta, c.despues);
    }
}

// Weights, texts and verdicts run in parallel, one per sieve from the first weight on, so the
// three lists of a case need the same length.
struct CasoMalla {
    const char* nombre;
    const TablaDeMallas& tabla;
    const char* tipo;
    std::vector<std::optional<double>> pesos;
    std::vector<const char*> textos;
    std::vector<bool> deseados;
};

TEST(FigurasMallas, porcentajesYVeredictos) {
    const auto& s3 = tablaSeparador3();
    const auto& s4 = tablaSeparador4();
    const auto& dg = tablaDigestion();
    // Each percentage is the weight over the sum: 10, 20 and 50 add up to 80 and give 12.5, 25 and
    // 62.5. If a weight is missing or the sum is 0, all of them show a dash and none is as
    // desired. The verdict uses the unrounded figure: 14.996 is shown as 15.00% yet is still below
    // the limit of 15, while a true 15 is not. Sample types must match exactly, case included.
    const CasoMalla casos[] = {
        {"nuevo", s3, "TMR 2013", {0.0, 0.0, 0.0}, {"—", "—", "—"}, {false, false, false}},
        {"10/45/45 TMR", s3, "TMR 2013", {10.0, 45.0, 45.0}, {"10.00%", "45.00%", "45.00%"}, {true, true, true}},
        {"mismos pesos HENILAJE", s3, "HENILAJE", {10.0, 45.0, 45.0}, {"10.00%", "45.00%", "45.00%"}, {false, true, false}},
        {"borde superior", s3, "TMR 2013", {15.0, 45.0, 40.0}, {"15.00%", "45.00%", "40.00%"}, {false, true, true}},
        {"50 en SILO 1/4", s3, "SILO DE MAIZ 1/4", {2.0, 50.0, 48.0}, {"2.00%", "50.00%", "48.00%"}, {true, false, true}},
        {"14.996 redondea a 15.00%", s3, "TMR 2013", {14.996, 45.0, 40.004}, {"15.00%", "45.00%", "40.00%"}, {true, true, true}},
        {"fondo 0 deseado", s3, "SILO DE MAIZ 3/4", {15.0, 85.0, 0.0}, {"15.00%", "85.00%", "0.00%"}, {true, false, true}},
        {"tipo desconocido", s3, "tmr 2013", {10.0, 45.0, 45.0}, {"10.00%", "45.00%", "45.00%"}, {false, false, false}},
        {"peso que falta", s3, "TMR 2013", {10.0, std::nullopt, 45.0}, {"—", "—", "—"}, {false, false, false}},
        {"suma 0 con signos", s3, "TMR 2013", {-5.0, 5.0, 0.0}, {"—", "—", "—"}, {false, false, false}},
        {"cuatro TMR 2013", s4, "TMR 2013", {5.0, 40.0, 16.0, 39.0}, {"5.00%", "40.00%", "16.00%", "39.00%"},
         {true, true, true, true}},
        {"fondo en el borde", s4, "TMR 2013", {5.0, 40.0, 15.0, 40.0}, {"5.00%", "40.00%", "15.00%", "40.00%"},
         {true, true, true, false}},
        {"TMR 2020 sin tope", s4, "TMR 2020", {3.0, 80.0, 12.0, 5.0}, {"3.00%", "80.00%", "12.00%", "5.00%"},
         {true, true, true, false}},
        {"tipo de tres mallas", s4, "SILO DE MAIZ 1/4", {5.0, 40.0, 16.0, 39.0}, {"5.00%", "40.00%", "16.00%", "39.00%"},
         {false, false, false, false}},
        {"digestion 10/20/70", dg, "", {10.0, 20.0, 70.0}, {"10.00%", "20.00%", "70.00%"}, {true, true, true}},
        {"digestion bordes 10/20/50", dg, "", {10.0, 20.0, 50.0}, {"12.50%", "25.00%", "62.50%"}, {false, false, true}},
        {"digestion 0/50/50", dg, "", {0.0, 50.0, 50.0}, {"0.00%", "50.00%", "50.00%"}, {true, false, true}},
        {"digestion 30/30/40", dg, "", {30.0, 30.0, 40.0}, {"30.00%", "30.00%", "40.00%"}, {false, false, false}},
        {"digestion tercios", dg, "", {1.0, 1.0, 1.0}, {"33.33%", "33.33%", "33.33%"}, {false, false, false}},
        {"digestion nueva", dg, "", {0.0, 0.0, 0.0}, {"—", "—", "—"}, {false, false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const FigurasMallas f = figurasMallas(c.pesos);
        // The loop below indexes the percentages by the number of weights.
        ASSERT_EQ(f.porcentajes.size(), c.pesos.size());
        for (std::size_t i = 0; i < c.pesos.size(); ++i) {
            EXPECT_EQ(textoPorcentajeMalla(f.porcentajes[i]), c.textos[i]) << i;
            // Positions are not the order of the weights, hence posicion(i). With three sieves the
            // first weight goes with position 2 and the last, the bottom, with position 0.
            EXPECT_EQ(mallaValor(c.tabla, c.tipo, c.tabla.posicion(i), f.porcentajes[i]), c.deseados[i]) << i;
        }
    }
}

// Calls the rule directly at its limits. For the separator an upper limit is outside the range, so
// 15.0 fails where 14.996 passes. For digestion the limits are inside: 10, 20 and 50 all pass. A
// position off the table, a type with a trailing space and NaN give false, and digestion ignores
// the type altogether.
TEST(MallaValor, bordesPosicionesYTipos) {
    const auto& s3 = tablaSeparador3();
    const auto& dg = tablaDigestion();
    EXPECT_FALSE(mallaValor(s3, "TMR 2013", 2, 15.0));
    EXPECT_TRUE(mallaValor(s3, "TMR 2013", 2, 14.996));
    EXPECT_FALSE(mallaValor(s3, "TMR 2013", 3, 10.0));
    EXPECT_FALSE(mallaValor(s3, "TMR 2013", -1, 10.0));
    EXPECT_FALSE(mallaValor(s3, "TMR 2013 ", 2, 10.0));
    EXPECT_FALSE(mallaValor(s3, "TMR 2013", 0, std::nan("")));
    EXPECT_TRUE(mallaValor(dg, "cualquiera", 2, 10.0));
    EXPECT_TRUE(mallaValor(dg, "", 1, 20.0));
    EXPECT_TRUE(mallaValor(dg, "", 0, 50.0));
    EXPECT_FALSE(mallaValor(dg, "", 0, 49.99));
    EXPECT_FALSE(mallaValor(dg, "", 0, std::nan("")));
}

// The texts are compared to the letter, spacing included: the four-sieve table has both "10-20 %"
// and "10-20%". A type that the table lacks gives "Error".
TEST(TablaDeMallas, textosDeseadoYTipos) {
    const auto& s3 = tablaSeparador3();
    const auto& s4 = tablaSeparador4();
    const auto& dg = tablaDigestion();
    EXPECT_EQ(textoDeseado(s3, "TMR 2013", 2), "5-15%");
    EXPECT_EQ(textoDeseado(s3, "SILO DE MAIZ 1/4", 1), ">50%");
    EXPECT_EQ(textoDeseado(s3, "SILO DE MAIZ 3/4", 0), "<30%");
    EXPECT_EQ(textoDeseado(s3, "otra", 0), "Error");
    EXPECT_EQ(textoDeseado(s4, "TMR 2020", 1), "10-20 %");
    EXPECT_EQ(textoDeseado(s4, "SILO DE MAIZ", 0), "< 5 %");
    EXPECT_EQ(textoDeseado(s4, "HENILAJE", 3), "10-20%");
    EXPECT_EQ(textoDeseado(dg, "", 2), "<10%");
    EXPECT_EQ(textoDeseado(dg, "", 0), ">50%");
    // The order is part of the check. The two separators share some types but not all, so a type
    // is only meaningful together with its table.
    EXPECT_EQ(s3.tiposDeMuestra(), (std::vector<std::string>{"TMR 2013", "SILO DE MAIZ 1/4", "SILO DE MAIZ 3/4", "HENILAJE"}));
    EXPECT_EQ(s4.tiposDeMuestra(), (std::vector<std::string>{"TMR 2013", "TMR 2020", "SILO DE MAIZ", "HENILAJE"}));
    EXPECT_TRUE(dg.tiposDeMuestra().empty());
}

// A whole weight keeps one decimal and the unit follows with no space. A missing weight gives
// empty text, without even the unit, and a single missing weight leaves the total missing as well.
TEST(TextoPeso, formaCortaConFraccion) {
    EXPECT_EQ(textoPeso(250.0, "g"), "250.0g");
    EXPECT_EQ(textoPeso(12.5, ""), "12.5");
    EXPECT_EQ(textoPeso(-5.0, "g"), "-5.0g");
    EXPECT_EQ(textoPeso(std::nullopt, "g"), "");
    EXPECT_EQ(figurasMallas({1.0, std::nullopt}).total, std::nullopt);
    EXPECT_EQ(figurasMallas({1.5, 2.0}).total, 3.5);
}

// A pen with the texts expected for its total, its ruminating share and its mean of chews.
struct CasoRumia {
    const char* nombre;
    CorralRumia corral;
    const char* total;
    const char* porcentaje;
    const char* promedio;
};

// The parameters are optional because a stored pen can lack any of them, and a missing value is
// not treated as 0 or as an empty list.
CorralRumia corralRumia(std::optional<std::int64_t> si, std::optional<std::int64_t> no,
                        std::optional<std::vector<std::int64_t>> masticando) {
    CorralRumia c;
    c.nombre = "C";
    c.siRumia = si;
    c.noRumia = no;
    c.masticando = std::move(masticando);
    return c;
}

TEST(FigurasRumia, cifrasDeUnCorral) {
    const std::int64_t maximo = std::numeric_limits<std::int64_t>::max();
    // With 3 yes and 1 no, the share is 3 / 4 = 75.0%. The chews 55, 60 and 61 add up to 176, and
    // 176 / 3 is shown with all its digits, not rounded. Counts of 0 and 0 give 0.0%, but 1 and -1
    // also add up to 0 and give a dash. An empty chew list has mean 0.0 and a missing one a dash.
    // The last row needs sums wider than 64 signed bits.
    const CasoRumia casos[] = {
        {"nuevo de 4", corralRumiaNuevo("C", 4), "0", "0.0%", "0.0"},
        {"3 y 1", corralRumia(3, 1, std::vector<std::int64_t>{}), "4", "75.0%", "0.0"},
        {"55 60 61", corralRumia(0, 0, std::vector<std::int64_t>{55, 60, 61}), "0", "0.0%", "58.666666666666664"},
        {"55 60 62", corralRumia(0, 0, std::vector<std::int64_t>{55, 60, 62}), "0", "0.0%", "59.0"},
        {"60", corralRumia(0, 0, std::vector<std::int64_t>{60}), "0", "0.0%", "60.0"},
        {"suma 0 con si", corralRumia(1, -1, std::vector<std::int64_t>{}), "0", "—", "0.0"},
        {"cuentas que faltan", corralRumia(std::nullopt, 2, std::nullopt), "", "—", "—"},
        {"masticando enorme sin desbordar", corralRumia(maximo, maximo, std::vector<std::int64_t>{maximo, maximo}),
         "18446744073709551614", "50.0%", "9223372036854776000.0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const FigurasRumia f = figurasRumia(c.corral);
        EXPECT_EQ(f.textoTotal, c.total);
        EXPECT_EQ(f.textoPorcentaje, c.porcentaje);
        EXPECT_EQ(f.textoPromedio, c.promedio);
    }
    // The numeric fields hold the plain figures behind the texts, for use without parsing them
    // back.
    EXPECT_EQ(figurasRumia(corralRumia(3, 1, std::vector<std::int64_t>{})).porcentaje, 75.0);
    EXPECT_EQ(figurasRumia(corralRumia(0, 0, std::vector<std::int64_t>{55, 60, 61})).promedio, 176.0 / 3.0);
}

TEST(CalculoRumia, columnasMuestraYEje) {
    // The left column takes the extra entry of an odd sample: 5 splits into 3 and 2.
    const std::pair<std::size_t, std::size_t> columnas[] = {{0, 0}, {1, 1}, {4, 2}, {5, 3}, {1000, 500}};
    for (auto [muestra, izquierda] : columnas) EXPECT_EQ(masticandoIzquierda(muestra), izquierda) << muestra;
    EXPECT_TRUE(muestraRumiaValida(0));
    EXPECT_TRUE(muestraRumiaValida(1000));
    // A sample may hold from 0 to 1000 animals, both included.
    EXPECT_FALSE(muestraRumiaValida(1001));
    EXPECT_EQ(corralRumiaNuevo("C", 5).masticando->size(), 5u);
    // The axis reaches at least 70. Above that it ends at a multiple of 5 strictly beyond the
    // highest value, so 71 gives 75 but 75 gives 80. NaN and infinity are passed over.
    EXPECT_EQ(maximoEjeRumia({}), 70.0);
    EXPECT_EQ(maximoEjeRumia({70.0, 12.0}), 70.0);
    EXPECT_EQ(maximoEjeRumia({75.0}), 80.0);
    EXPECT_EQ(maximoEjeRumia({71.0, std::nan("")}), 75.0);
    EXPECT_EQ(maximoEjeRumia({std::numeric_limits<double>::infinity()}), 70.0);
}

// A pen found again after another version of its record: by name and place among the
// pens of that name, whatever moved around it; gone when renamed, removed or one short.
TEST(IdentidadCorral, elCorralSeEncuentraPorNombreYOcurrencia) {
    // Builds pens with just a name, as finding them depends on nothing else here.
    auto corrales = [](std::vector<std::optional<std::string>> nombres) {
        std::vector<CorralRumia> c;
        for (auto& n : nombres) c.push_back(CorralRumia{n, {}, {}, {}});
        return c;
    };
    // Two pens share the name "A" and one has no name, the two situations where a name alone is
    // not enough.
    const auto antes = corrales({"A", "B", "A", std::nullopt});
    struct Caso {
        const char* nombre;
        std::size_t indice;  // the pen in `antes`
        std::vector<CorralRumia> despues;
        std::optional<std::size_t> encontrado;
    };
    // The pen at index 2 is the second "A". In B, A, C, A the second "A" is at index 3, so that is
    // where it is found; in A, B there is no second one and the result is none, not the remaining
    // "A". A pen without a name matches one whose name is empty.
    const Caso casos[] = {
        {"sin cambios", 1, antes, 1},
        {"reordenados", 1, corrales({"B", "A", "A", std::nullopt}), 0},
        {"el segundo de su nombre", 2, corrales({"B", "A", "C", "A"}), 3},
        {"sin nombre es el nombre vacío", 3, corrales({"", "A"}), 0},
        {"renombrado", 1, corrales({"A", "B2", "A"}), std::nullopt},
        {"quitado", 0, corrales({"B"}), std::nullopt},
        {"queda uno solo de su nombre", 2, corrales({"A", "B"}), std::nullopt},
        {"registro vacío", 0, {}, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ubicarCorral(c.despues, identidadCorral(antes, c.indice)), c.encontrado) << c.nombre;
    // Occurrences count from 0, so the second "A" is number 1.
    EXPECT_EQ(identidadCorral(antes, 2), (IdentidadCorral{"A", 1}));
}

}  // namespace
}  // namespace ralvenix
