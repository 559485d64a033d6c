// How a requirement set is stored and read back with its restrictions and bounds.
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"

#include <gtest/gtest.h>

#include <cmath>

#include "servicios/baseDeDatos/BaseDatosTemporal.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Checks how a requirement set and its nested restrictions survive storage. One path writes a full
// set through the collection and compares what returns; the other seeds a bare document, with
// properties missing or enum numbers of no known value, and checks the fallback for each. Both end
// in the collection's obtener, so the same mapping from document to record is under test each
// time.
class EsquemaModeloRequerimientoTest : public BaseDatosTemporal {
protected:
    const ColeccionLocal<ModeloRequerimiento>& coleccion = coleccionModeloRequerimiento();
    // Takes the set by value: poner puts the new id in this copy, which the reading then uses, and
    // the caller's set stays as it was.
    ModeloRequerimiento guardarYLeer(ModeloRequerimiento r) {
        bd()->escribir([&](plugins::IEscritura& e) { coleccion.poner(e, r); });
        return *coleccion.obtener(*bd(), r.id);
    }
    ModeloRequerimiento leerSembrado(Mapa documento) {
        std::int64_t id = 0;
        bd()->escribir([&](plugins::IEscritura& e) { id = e.poner("ModeloRequerimiento", documento); });
        return *coleccion.obtener(*bd(), id);
    }
};

// Leaves the four bounds empty; the caller fills the one that matches the condition. The two
// solver flags get different values so that one cannot pass for the other.
RestriccionNutricional restriccion(std::int64_t nutriente, EnumCondicionRestriccion condicion) {
    RestriccionNutricional r;
    r.idNutriente = nutriente;
    r.condicion = condicion;
    r.usarEnSolver = false;
    r.usoSolverConfigurado = true;
    return r;
}

TEST_F(EsquemaModeloRequerimientoTest, CuatroRestriccionesSeLeenIgualesYEnOrden) {
    ModeloRequerimiento r;
    r.uid = "r-1";
    r.nombre = "Vaca 30 L";
    r.tipoGanado = EnumTipoGanado::Ovinos;
    r.tipoModelo = EnumTipoModeloRestriccion::torvial;
    r.fechaCreacion = FechaHora::utc(2024, 1, 1, 8);
    r.fechaActualizacion = FechaHora::local(2024, 6, 1, 9, 30, 0, 5);
    auto minimo = restriccion(1, EnumCondicionRestriccion::minimo);
    // NaN in the quantity and no penalty: the first must return as NaN, the second as absent, so
    // the two kinds of missing value are kept apart.
    minimo.minimo = ConfiguracionRestriccionSimple{std::nan(""), EnumTipoRestriccion::dura, std::nullopt};
    minimo.color = "0xFF00FF00";
    auto maximo = restriccion(2, EnumCondicionRestriccion::maximo);
    maximo.maximo = ConfiguracionRestriccionSimple{40, EnumTipoRestriccion::flexible, 2.5};
    maximo.observaciones = "tope";
    auto rango = restriccion(3, EnumCondicionRestriccion::rango);
    rango.rango = ConfiguracionRango{{1, EnumTipoRestriccion::dura, std::nullopt}, {2, EnumTipoRestriccion::flexible, 3}};
    auto limite = restriccion(4, EnumCondicionRestriccion::rangoLimite);
    // Mixes absent and present parts: the last two range values and the first limit are left out,
    // the second limit is 5, and each must return in its own place.
    limite.rangoLimite = ConfiguracionRangoLimite{{1, 2, std::nullopt, std::nullopt}, std::nullopt, ConfiguracionLimiteDuro{5}};
    r.restricciones = {minimo, maximo, rango, limite};

    const ModeloRequerimiento leido = guardarYLeer(r);
    EXPECT_EQ(leido.nombre, r.nombre);
    EXPECT_EQ(leido.tipoGanado, EnumTipoGanado::Ovinos);
    EXPECT_EQ(leido.tipoModelo, EnumTipoModeloRestriccion::torvial);
    EXPECT_EQ(leido.fechaCreacion, r.fechaCreacion.aLocal());
    EXPECT_EQ(leido.fechaActualizacion, r.fechaActualizacion);
    ASSERT_EQ(leido.restricciones.size(), 4u);
    EXPECT_TRUE(std::isnan(leido.restricciones[0].minimo->cantidad));  // a required NaN stays
    EXPECT_EQ(leido.restricciones[0].minimo->penalizacion, std::nullopt);
    EXPECT_EQ(leido.restricciones[0].color, "0xFF00FF00");
    EXPECT_FALSE(leido.restricciones[0].maximo);
    // Starts at 1 because restriction 0 holds a NaN, which equals nothing, itself included; that
    // one is checked field by field above.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(leido.restricciones[i], r.restricciones[i]) << i;
}

TEST_F(EsquemaModeloRequerimientoTest, UnConjuntoAntiguoLeeLosValoresDeAusencia) {
    Mapa antigua;  // a restriction stored before the solver flags existed
    antigua.poner("idNutriente", std::int64_t{7});
    // No condition has the number 9, so it reads as minimo instead of being refused; the 7 in
    // tipoGanado falls back to GanadoLechero in the same way.
    antigua.poner("condicion", std::int64_t{9});
    Mapa doc;
    doc.poner("uid", "r-1");
    doc.poner("tipoGanado", std::int64_t{7});
    doc.poner("restricciones", Lista{Valor(antigua)});
    const ModeloRequerimiento r = leerSembrado(doc);
    EXPECT_EQ(r.tipoGanado, EnumTipoGanado::GanadoLechero);
    // Not in the document at all, so this is the value for an absent property, not for an unknown
    // number.
    EXPECT_EQ(r.tipoModelo, EnumTipoModeloRestriccion::torvial);
    EXPECT_EQ(r.fechaCreacion, FechaHora::utc(1970, 1, 1).aLocal());
    ASSERT_EQ(r.restricciones.size(), 1u);
    const RestriccionNutricional& leida = r.restricciones[0];
    EXPECT_EQ(leida.condicion, EnumCondicionRestriccion::minimo);
    EXPECT_FALSE(leida.usarEnSolver);
    EXPECT_FALSE(leida.usoSolverConfigurado);
    EXPECT_FALSE(leida.activo);
    EXPECT_EQ(leida.color, std::nullopt);
}

}  // namespace
