/*
 * Feeds a history of stamped diet versions to a VersionesTenidas, oldest first, and checks which
 * one baseDe returns as the base of a save. Each table case gives the local copy and perhaps a
 * starting stamp; the result is compared by content with the expected entry. A separate test
 * overfills the history, to show what happens to a stamp whose version is gone.
 */
#include "servicios/sincronizacion/VersionesTenidas.h"

#include <gtest/gtest.h>

namespace ralvenix::espejo {
namespace {

FechaHora sello(int minuto) { return FechaHora::utc(2025, 3, 1, 10, minuto); }
Valor linea(const char* uid, double kg) { return Mapa{{"uidAlimento", uid}, {"kgBH", kg}}; }
// A diet's lines: the first version, one with a concentrate, and one with the concentrate
// dissolved, which holds exactly the first version's lines again.
const Mapa kPrimera{{"ingredientes", Lista{linea("maiz", 6), linea("soya", 4)}}};
const Mapa kConConcentrado{{"ingredientes", Lista{linea("conc", 10)}}};
// Has the same lines as kPrimera; the name alone makes the two unequal, so a case can tell which
// was returned.
const Mapa kNombrada{{"ingredientes", Lista{linea("maiz", 6), linea("soya", 4)}}, {"nombre", "b"}};

struct Tenida {
    int minuto;
    Mapa datos;
};

struct CasoBase {
    const char* nombre;
    std::vector<Tenida> tenidas;  // recorded oldest first
    Mapa local;
    std::optional<int> versionInicial;  // the minute of the stamp the save started from
    int esperada;                       // index into tenidas; -1: none
};

class VersionesTenidasTest : public ::testing::TestWithParam<CasoBase> {};

TEST_P(VersionesTenidasTest, LaBaseEsLaVersionDeLaQueParteElGuardado) {
    const CasoBase& c = GetParam();
    VersionesTenidas versiones;
    for (const Tenida& t : c.tenidas) versiones.recordar(sello(t.minuto), t.datos);
    std::optional<FechaHora> inicial;
    if (c.versionInicial) inicial = sello(*c.versionInicial);
    const Mapa* base = versiones.baseDe(c.local, inicial);
    if (c.esperada < 0) {
        EXPECT_EQ(base, nullptr);
    } else {
        // Stops the case here on null, before the next line dereferences it.
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(*base, c.tenidas[static_cast<std::size_t>(c.esperada)].datos);
    }
}

// A held stamp beats likeness: with local kPrimera and stamp 2, the answer is index 1,
// kConConcentrado, though index 0 equals the local copy.
const CasoBase kCasosDeVersiones[] = {
    {"ningunaTenida", {}, kPrimera, 1, -1},
    {"laDelSelloAunqueOtraSeParezcaMas",
     {{1, kPrimera}, {2, kConConcentrado}},
     kPrimera,
     2,
     1},
    {"laDelSelloEntreVarias",
     {{1, kPrimera}, {2, kConConcentrado}, {3, kNombrada}},
     kConConcentrado,
     3,
     2},
    {"sinSelloLaMasParecida", {{1, kPrimera}, {2, kConConcentrado}}, kPrimera, std::nullopt, 0},
    {"unSelloQueNoSeTieneCaeEnLaMasParecida",
     {{1, kPrimera}, {2, kConConcentrado}},
     kConConcentrado,
     9,
     1},
    {"unSelloRepetidoTomaLaMasNueva",
     {{1, kPrimera}, {1, kNombrada}},
     kPrimera,
     1,
     1},
};

INSTANTIATE_TEST_SUITE_P(Casos, VersionesTenidasTest, ::testing::ValuesIn(kCasosDeVersiones),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(VersionesTenidas, UnaVersionQueYaNoSeTieneCaeEnLaMasParecida) {
    VersionesTenidas versiones;
    versiones.recordar(sello(0), kConConcentrado);
    // Records kVersiones more after minute 0, one above the limit, so the exact match for the
    // local copy is no longer there to be found.
    for (int i = 1; i <= static_cast<int>(VersionesTenidas::kVersiones); ++i)
        versiones.recordar(sello(i), Mapa{{"ingredientes", Lista{linea("maiz", i)}}});
    const Mapa* base = versiones.baseDe(kConConcentrado, sello(0));
    ASSERT_NE(base, nullptr);
    EXPECT_NE(*base, kConConcentrado) << "the oldest version went when the ninth came";
}

}  // namespace
}  // namespace ralvenix::espejo
