#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasDatosDieta.h"

#include "calculoDieta/ConsumoYEconomia.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditoresDatoDieta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ralvenix::editorDieta {
namespace {

std::vector<std::string> etiquetasDe(const std::vector<FilaDato>& filas) {
    std::vector<std::string> e;
    for (const FilaDato& f : filas) e.push_back(f.etiqueta);
    return e;
}

const FilaDato& filaLlamada(const std::vector<FilaDato>& filas, const std::string& etiqueta) {
    for (const FilaDato& f : filas)
        if (f.etiqueta == etiqueta) return f;
    throw std::runtime_error("sin fila " + etiqueta);
}

TEST(FilasDatosDieta, TarjetaLecheraFrenteALaDeEngordaYOvinos) {
    ModeloDieta leche;
    leche.tipoGanado = EnumTipoGanado::GanadoLechero;
    leche.precioLeche = 7.5;
    leche.numeroDeAnimales = 30;
    ResultadosDieta r;
    r.cms = 20;
    r.porcentajeMS = 50;
    r.costoKgBH = 3;
    const auto filasLeche = filasEconomicas(leche, r);
    EXPECT_EQ(etiquetasDe(filasLeche), (std::vector<std::string>{"Producción de leche", "Precio de la Leche ($)",
                                                                 "Número de Animales", "Punto de Equilibrio"}));
    EXPECT_EQ(filaLlamada(filasLeche, "Precio de la Leche ($)").valor, "$7.50");
    EXPECT_EQ(filaLlamada(filasLeche, "Punto de Equilibrio").valor, "16.00");  // 40 kg as fed × 3 / 7.5
    EXPECT_TRUE(filaLlamada(filasLeche, "Punto de Equilibrio").imprimeEquilibrio);

    for (EnumTipoGanado tipo : {EnumTipoGanado::GanadoEngorda, EnumTipoGanado::Ovinos}) {
        ModeloDieta engorda;
        engorda.tipoGanado = tipo;
        engorda.mermaVenta = 3;
        engorda.diasEnFase = 90;
        const auto filas = filasEconomicas(engorda, r);
        EXPECT_EQ(filas.size(), 21u);  // three groups and eighteen rows
        EXPECT_EQ(filas.front().etiqueta, "Compra y lote");
        EXPECT_EQ(filaLlamada(filas, "Merma venta %").valor, "3.00 %");
        EXPECT_EQ(filaLlamada(filas, "Merma venta %").editor, DatoDieta::mermaVenta);
        EXPECT_EQ(filaLlamada(filas, "Dias Fase").valor, "90");
        EXPECT_EQ(filaLlamada(filas, "Consumo Esperado Promedio").valor, "20.00 kg");
        EXPECT_EQ(filas.back().etiqueta, "Utilidad");
    }
}

TEST(FilasDatosDieta, UtilidadRojaSoloBajoCero) {
    ModeloDieta d;
    d.tipoGanado = EnumTipoGanado::GanadoEngorda;
    for (const auto& [utilidad, negativo] : {std::pair{-0.01, true}, std::pair{0.0, false}, std::pair{5.0, false}}) {
        ResultadosDieta r;
        r.utilidad = utilidad;
        const FilaDato f = filasEconomicas(d, r).back();
        EXPECT_TRUE(f.destacado);
        EXPECT_EQ(f.negativo, negativo) << utilidad;
    }
}

TEST(FilasDatosDieta, DietaSinLineasMuestraNaNEInfinity) {
    ModeloDieta d;
    d.tipoGanado = EnumTipoGanado::GanadoLechero;
    d.precioLeche = 7;
    d.pesoVivo = 600;
    ResultadosDieta r;
    r.porcentajeMS = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(filaLlamada(filasEconomicas(d, r), "Punto de Equilibrio").valor, "NaN");
    const auto racion = filasInformacionRacion(d, r, ModeloRequerimiento{});
    EXPECT_EQ(filaLlamada(racion, "MS (%)").valor, "NaN %");
    EXPECT_EQ(filaLlamada(racion, "Costo KG Ración ($)").valor, "NaN $");
    EXPECT_EQ(filaLlamada(racion, "CMS e x NDF").valor, "Infinity");
    EXPECT_EQ(filaLlamada(racion, "Forraje (%)").valor, "0.00 %");
    EXPECT_EQ(etiquetasDe(racion).size(), 7u);  // no beef break-even on a dairy diet

    d.precioLeche = 0;
    r.porcentajeMS = 50;
    r.cms = 20;
    r.costoKgBH = 3;
    EXPECT_EQ(filaLlamada(filasEconomicas(d, r), "Punto de Equilibrio").valor, "Infinity");
}

// A diet stored without its head count or phase days shows the dash in those rows and in
// the figures computed from them, and its dialogs open empty.
TEST(FilasDatosDieta, DietaSinAnimalesNiDiasMuestraGuiones) {
    ModeloDieta d;
    d.tipoGanado = EnumTipoGanado::GanadoEngorda;
    d.precioCompraKg = 50;
    d.pesoVivoDeEntrada = 300;
    d.gdpEsperado = 1.5;
    d.precioDeVenta = 40;
    d.numeroDeAnimales = std::numeric_limits<std::int64_t>::min();
    d.diasEnFase = std::numeric_limits<std::int64_t>::min();
    ResultadosDieta r;
    r.cms = 10;
    r.porcentajeMS = 100;
    r.costoKgBH = 2;
    calcularAnalisisEconomico(d, r);
    const auto filas = filasEconomicas(d, r);
    for (const char* etiqueta : {"Número de Animales", "Dias Fase", "Compra Total", "Peso final (KG)",
                                 "Costo Toda la etapa", "Costo por lote", "Ingreso x venta", "Utilidad"})
        EXPECT_EQ(filaLlamada(filas, etiqueta).valor, "-") << etiqueta;
    EXPECT_FALSE(filas.back().negativo);
    EXPECT_EQ(filaLlamada(filas, "Costo Real X KG ($)").valor, "$50.00");
    EXPECT_EQ(textoInicialDato(d, DatoDieta::numeroDeAnimales), "");
    EXPECT_EQ(textoInicialDato(d, DatoDieta::diasEnFase), "");
    d.tipoGanado = EnumTipoGanado::GanadoLechero;
    EXPECT_EQ(filaLlamada(filasEconomicas(d, r), "Número de Animales").valor, "-");
}

TEST(FilasDatosDieta, DatosDelAnimalSegunTipo) {
    ModeloDieta leche;
    leche.promedioLitrosAnimalLeche = 28;
    ResultadosDieta r;
    EXPECT_EQ(etiquetasDe(filasDatosAnimal(leche, r)),
              (std::vector<std::string>{"Datos del animal", "Peso vivo", "Promedio litros animal/leche", "CMS"}));
    EXPECT_EQ(filaLlamada(filasDatosAnimal(leche, r), "Promedio litros animal/leche").valor, "28.00   L ");

    ModeloDieta ovinos;
    ovinos.tipoGanado = EnumTipoGanado::Ovinos;
    ovinos.precioDeVenta = 0;
    r.costoRacion = 5;
    EXPECT_EQ(etiquetasDe(filasDatosAnimal(ovinos, r)),
              (std::vector<std::string>{"Datos del animal", "Peso vivo", "CMS", "Precios de compra y venta",
                                        "Costo de compra", "Precio de venta"}));
    const auto racion = filasInformacionRacion(ovinos, r, ModeloRequerimiento{});
    EXPECT_EQ(racion.back().etiqueta, "Punto de equilibrio (kg/día)");
    EXPECT_EQ(racion.back().valor, "Infinity");
}

}  // namespace
}  // namespace ralvenix::editorDieta
