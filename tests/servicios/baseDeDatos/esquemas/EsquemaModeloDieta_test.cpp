// How a current-system diet is stored and read back, old records included.
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"

#include <gtest/gtest.h>

#include <cmath>

#include "servicios/baseDeDatos/BaseDatosTemporal.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Checks how a diet maps to its stored document and back, against the test database. A diet goes
// in either through the collection's poner, which does the mapping, or through sembrar, which
// writes a hand-built document as it stands. Both come back through leer, so the first way covers
// the round trip and the second what absent, null or NaN properties turn into. The last test
// covers the uid, which two ids may not share.
class EsquemaModeloDietaTest : public BaseDatosTemporal {
protected:
    std::int64_t sembrar(Mapa documento) {
        std::int64_t id = 0;
        bd()->escribir([&](plugins::IEscritura& e) { id = e.poner("ModeloDieta", documento); });
        return id;
    }
    // The result of obtener is dereferenced unchecked, so the id must belong to a stored diet.
    ModeloDieta leer(std::int64_t id) { return *coleccionModeloDieta().obtener(*bd(), id); }
};

TEST_F(EsquemaModeloDietaTest, UnaDietaCompletaSeLeeIgualConLasFechasEnHoraLocal) {
    ModeloDieta d;
    d.uid = "d-1";
    d.nombre = "Engorda";
    d.fechaCreacion = FechaHora::local(2024, 5, 6, 7, 8, 9, 10);
    // Given in UTC on purpose: it must come back as the same instant in local time, while
    // fechaCreacion, already local, comes back unchanged.
    d.fechaActualizacion = FechaHora::utc(2024, 5, 7);
    d.uidProductor = "p-1";
    d.tipoGanado = EnumTipoGanado::Ovinos;
    d.ingredientes = {std::make_shared<IngredienteDieta>(IngredienteDieta{"a-1", 10, 2.5, 8.8}),
                      std::make_shared<IngredienteDieta>(IngredienteDieta{"a-2", 1, 0, 0.9})};
    d.numeroDeAnimales = 40;
    d.lactosa = std::nan("");  // held as NaN, stored as NaN
    bd()->escribir([&](plugins::IEscritura& e) { coleccionModeloDieta().poner(e, d); });

    const ModeloDieta leida = leer(d.id);
    EXPECT_EQ(leida.fechaCreacion, d.fechaCreacion);
    EXPECT_EQ(leida.fechaActualizacion, d.fechaActualizacion.aLocal());
    EXPECT_EQ(leida.tipoGanado, EnumTipoGanado::Ovinos);
    ASSERT_EQ(leida.ingredientes.size(), 2u);
    // The lines are held by shared_ptr, so both sides are dereferenced; comparing the pointers
    // would compare addresses.
    EXPECT_EQ(*leida.ingredientes[0], *d.ingredientes[0]);
    EXPECT_EQ(*leida.ingredientes[1], *d.ingredientes[1]);
    EXPECT_EQ(leida.numeroDeAnimales, 40);
    EXPECT_TRUE(std::isnan(leida.lactosa));
}

TEST_F(EsquemaModeloDietaTest, UnaDietaAntiguaLeeNaNYElEnteroAusenteYSusLineasCero) {
    Mapa linea;
    linea.poner("uidAlimento", "a-1");
    linea.poner("kgBH", 3.0);
    linea.poner("costoKg", std::nan(""));
    Mapa doc;
    doc.poner("uid", "d-1");
    // The null second entry is not dropped: it reads as a default line, so the list keeps its two
    // places.
    doc.poner("ingredientes", Lista{Valor(linea), Valor()});
    doc.poner("tipoGanado", std::int64_t{3});
    const ModeloDieta d = leer(sembrar(doc));
    EXPECT_TRUE(std::isnan(d.lactosa));
    EXPECT_TRUE(std::isnan(d.pesoVivo));
    EXPECT_EQ(d.diasEnFase, kEnteroAusente);
    EXPECT_EQ(d.numeroDeAnimales, kEnteroAusente);
    EXPECT_EQ(d.tipoGanado, EnumTipoGanado::GanadoLechero);
    EXPECT_EQ(d.fechaActualizacion, FechaHora::utc(1970, 1, 1).aLocal());
    ASSERT_EQ(d.ingredientes.size(), 2u);
    EXPECT_EQ(*d.ingredientes[0], (IngredienteDieta{"a-1", 3, 0, 0}));  // NaN and absent read 0
    EXPECT_EQ(*d.ingredientes[1], IngredienteDieta{});
}

TEST_F(EsquemaModeloDietaTest, LaBaseDeDatosRechazaUnSegundoUidBajoOtroId) {
    ModeloDieta a, b;
    a.uid = b.uid = "d-1";
    bd()->escribir([&](plugins::IEscritura& e) { coleccionModeloDieta().poner(e, a); });
    // Both diets are new and share only the uid, so the refusal comes from the database; the count
    // of 1 shows that the failed write left nothing behind.
    EXPECT_THROW(bd()->escribir([&](plugins::IEscritura& e) { coleccionModeloDieta().poner(e, b); }),
                 plugins::ErrorBaseDatos);
    EXPECT_EQ(coleccionModeloDieta().contar(*bd()), 1);
}

}  // namespace
