#include "servicios/baseDeDatos/FusionTresVias.h"

#include <gtest/gtest.h>

namespace ralvenix::espejo {
namespace {

Valor lineaDeDieta(const char* uid, double kg) { return Mapa{{"uidAlimento", uid}, {"kgBH", kg}, {"costoKg", 2.0}}; }
Valor corralDeRumia(const char* nombre, int siRumia) { return Mapa{{"nombre", nombre}, {"siRumia", siRumia}}; }
Valor lineaDeReceta(const char* uid, double porcentaje, double costo = 3.0) {
    return Mapa{{"uidAlimento", uid}, {"porcentajeBH", porcentaje}, {"costoKg", costo}};
}
Valor valorNutriente(int id, double valor) { return Mapa{{"idComponente", id}, {"valor", valor}}; }

// A concentrate: its recipe and the values computed from it (dry matter, protein).
Mapa concentrado(Lista receta, double ms, double pc, const char* nombre = "Mezcla") {
    return {{"nombre", nombre},
            {"ingredientesConcentrado", std::move(receta)},
            {"componentesNutricionales", Lista{valorNutriente(1, ms), valorNutriente(202, pc)}}};
}
const Lista kRecetaBase{lineaDeReceta("maiz", 50), lineaDeReceta("soya", 50)};
// One machine adds a line and rescales every share; the other rewrites every share.
const Lista kRecetaConHeno{lineaDeReceta("maiz", 40), lineaDeReceta("soya", 40), lineaDeReceta("heno", 20)};
const Lista kRecetaReescrita{lineaDeReceta("maiz", 70), lineaDeReceta("soya", 30)};

// Four lines: one machine moves 5 points maiz→soya, the other heno→urea.
const Lista kRecetaDeCuatro{lineaDeReceta("heno", 20), lineaDeReceta("maiz", 40), lineaDeReceta("soya", 30),
                            lineaDeReceta("urea", 10)};
const Lista kMaizASoya{lineaDeReceta("heno", 20), lineaDeReceta("maiz", 35), lineaDeReceta("soya", 35),
                       lineaDeReceta("urea", 10)};
const Lista kHenoAUrea{lineaDeReceta("heno", 15), lineaDeReceta("maiz", 40), lineaDeReceta("soya", 30),
                       lineaDeReceta("urea", 15)};
const Lista kAmbosCambios{lineaDeReceta("heno", 15), lineaDeReceta("maiz", 35), lineaDeReceta("soya", 35),
                          lineaDeReceta("urea", 15)};

// The values the caller computes from a recipe here: dry matter 89, protein the soya's
// share; a feed not held ("desconocido") leaves them unknown.
std::optional<Valor> valoresDePrueba(const Valor& receta) {
    double pc = 0;
    for (const Valor& linea : receta.comoLista()) {
        const std::string& uid = linea.comoMapa().buscar("uidAlimento")->comoTexto();
        if (uid == "desconocido") return std::nullopt;
        if (uid == "soya") pc = linea.comoMapa().buscar("porcentajeBH")->comoDecimal();
    }
    return Valor(Lista{valorNutriente(1, 89), valorNutriente(202, pc)});
}

// The recipe with its heno line naming a feed the caller does not hold.
Lista sinHeno(Lista receta) {
    for (Valor& linea : receta)
        if (linea.comoMapa().buscar("uidAlimento")->comoTexto() == "heno")
            linea = lineaDeReceta("desconocido", linea.comoMapa().buscar("porcentajeBH")->comoDecimal());
    return receta;
}

struct CasoFusion {
    const char* nombre;
    Mapa base, local, remoto;
    bool localEsPosterior;
    Mapa esperado;
    std::vector<std::string> enConflicto;
    bool sinValoresDeReceta = false;  // the caller cannot compute a recipe's values
};

class FusionTresViasTest : public ::testing::TestWithParam<CasoFusion> {};

TEST_P(FusionTresViasTest, FusionaClavePorClaveContraLaBase) {
    const CasoFusion& c = GetParam();
    const ResultadoFusion r = fusionarTresVias(c.base, c.local, c.remoto, c.localEsPosterior,
                                               c.sinValoresDeReceta ? ValoresDeReceta{} : valoresDePrueba);
    EXPECT_EQ(r.fusionado, c.esperado);
    EXPECT_EQ(r.enConflicto, c.enConflicto);
}

const CasoFusion kCasosFusion[] = {
    {"cadaLadoCambiaSuClave",
     {{"pesoVivo", 0.0}, {"descripcion", "a"}},
     {{"pesoVivo", 650.0}, {"descripcion", "a"}},
     {{"pesoVivo", 0.0}, {"descripcion", "nueva"}},
     false,
     {{"pesoVivo", 650.0}, {"descripcion", "nueva"}},
     {}},
    {"elMismoCambioEnAmbosNoEsConflicto",
     {{"nombre", "a"}},
     {{"nombre", "b"}},
     {{"nombre", "b"}},
     false,
     {{"nombre", "b"}},
     {}},
    {"conflictoGanaLocalPosterior",
     {{"nombre", "a"}, {"correo", "x"}},
     {{"nombre", "local"}, {"correo", "x"}},
     {{"nombre", "remoto"}, {"correo", "x"}},
     true,
     {{"nombre", "local"}, {"correo", "x"}},
     {"nombre"}},
    {"conflictoGanaRemotoPosterior",
     {{"nombre", "a"}, {"correo", "x"}},
     {{"nombre", "local"}, {"correo", "y"}},
     {{"nombre", "remoto"}, {"correo", "x"}},
     false,
     {{"nombre", "remoto"}, {"correo", "y"}},
     {"nombre"}},
    {"claveQueSoloTieneLaNubeSeQueda",
     {{"a", 1}},
     {{"a", 2}},
     {{"a", 1}, {"b", true}},
     true,
     {{"a", 2}, {"b", true}},
     {}},
    {"claveQuitadaDeUnLadoSinCambioDelOtroSeVa",
     {{"a", 1}, {"b", 1}},
     {{"a", 1}},
     {{"a", 1}, {"b", 1}},
     false,
     {{"a", 1}},
     {}},
    {"unaLineaAnadidaYOtraCambiadaDeKg",
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 2)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 2), lineaDeDieta("heno", 5)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 12), lineaDeDieta("soya", 2)}}},
     false,
     {{"ingredientes", Lista{lineaDeDieta("maiz", 12), lineaDeDieta("soya", 2), lineaDeDieta("heno", 5)}}},
     {}},
    {"lineaQuitadaAquiYCambiadaAllaLaDecideElPosterior",
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 2)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 3)}}},
     false,
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 3)}}},
     {"ingredientes"}},
    {"lineaQuitadaAquiSinCambioAllaSeVa",
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 2)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 11), lineaDeDieta("soya", 2)}}},
     false,
     {{"ingredientes", Lista{lineaDeDieta("maiz", 11)}}},
     {}},
    {"unMismoAlimentoDosVecesSeDistinguePorSuOrden",
     {{"ingredientes", Lista{lineaDeDieta("maiz", 1), lineaDeDieta("maiz", 2)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 5), lineaDeDieta("maiz", 2)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 1), lineaDeDieta("maiz", 7)}}},
     true,
     {{"ingredientes", Lista{lineaDeDieta("maiz", 5), lineaDeDieta("maiz", 7)}}},
     {}},
    {"laMismaClaveDeUnaLineaCambiadaEnAmbos",
     {{"ingredientes", Lista{lineaDeDieta("maiz", 1)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 4)}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 9)}}},
     true,
     {{"ingredientes", Lista{lineaDeDieta("maiz", 4)}}},
     {"ingredientes"}},
    {"corralesDistintosCambiadosEnCadaMaquina",
     {{"corrales", Lista{corralDeRumia("C1", 1), corralDeRumia("C2", 1)}}},
     {{"corrales", Lista{corralDeRumia("C1", 5), corralDeRumia("C2", 1)}}},
     {{"corrales", Lista{corralDeRumia("C1", 1), corralDeRumia("C2", 8)}}},
     true,
     {{"corrales", Lista{corralDeRumia("C1", 5), corralDeRumia("C2", 8)}}},
     {}},
    {"unaListaQueNoEsDeFilasSeTomaEntera",
     {{"ingredientes", Lista{1, 2}}},
     {{"ingredientes", Lista{1, 3}}},
     {{"ingredientes", Lista{4, 2}}},
     true,
     {{"ingredientes", Lista{1, 3}}},
     {"ingredientes"}},
    {"otraListaSeTomaEntera",
     {{"tipos", Lista{"a"}}},
     {{"tipos", Lista{"a", "b"}}},
     {{"tipos", Lista{"c"}}},
     false,
     {{"tipos", Lista{"c"}}},
     {"tipos"}},
    {"recetaReescritaEnAmbosQuedaEnteraLaPosteriorConSusValores",
     concentrado(kRecetaBase, 89, 25),
     concentrado(kRecetaConHeno, 88, 21),
     concentrado(kRecetaReescrita, 89, 20),
     false,
     concentrado(kRecetaReescrita, 89, 20),
     {"ingredientesConcentrado"}},
    {"recetaReescritaEnAmbosGanaLaLocalPosterior",
     concentrado(kRecetaBase, 89, 25),
     concentrado(kRecetaConHeno, 88, 21),
     concentrado(kRecetaReescrita, 89, 20),
     true,
     concentrado(kRecetaConHeno, 88, 21),
     {"ingredientesConcentrado"}},
    // Shares moved between different lines on each side: merged by line they still add to
    // 100 %, and the values are the merged recipe's.
    {"partesDeLineasDistintasSeFusionanPorLinea",
     concentrado(kRecetaDeCuatro, 89, 30),
     concentrado(kMaizASoya, 89, 35),
     concentrado(kHenoAUrea, 89, 30),
     false,
     concentrado(kAmbosCambios, 89, 35),
     {}},
    {"partesDeLineasDistintasConLaLocalPosterior",
     concentrado(kRecetaDeCuatro, 89, 30),
     concentrado(kHenoAUrea, 89, 30),
     concentrado(kMaizASoya, 89, 35),
     true,
     concentrado(kAmbosCambios, 89, 35),
     {}},
    // The same moves, but the merged recipe's values cannot be computed: the later recipe
    // stays whole.
    {"partesDeLineasDistintasSinValoresQuedaEnteraLaPosterior",
     concentrado(kRecetaDeCuatro, 89, 30),
     concentrado(kMaizASoya, 89, 35),
     concentrado(kHenoAUrea, 89, 30),
     false,
     concentrado(kHenoAUrea, 89, 30),
     {"ingredientesConcentrado"},
     true},
    {"partesDeLineasDistintasConUnAlimentoQueNoEstaQuedaEntera",
     concentrado(sinHeno(kRecetaDeCuatro), 89, 30),
     concentrado(sinHeno(kMaizASoya), 89, 35),
     concentrado(sinHeno(kHenoAUrea), 89, 30),
     true,
     concentrado(sinHeno(kMaizASoya), 89, 35),
     {"ingredientesConcentrado"}},
    // One line moved on both sides, each to another: merged by line they add to 105 %.
    {"partesQueFusionadasNoSumanCienQuedaEntera",
     concentrado(kRecetaDeCuatro, 89, 30),
     concentrado(kMaizASoya, 89, 35),
     concentrado(Lista{lineaDeReceta("heno", 25), lineaDeReceta("maiz", 35), lineaDeReceta("soya", 30),
                       lineaDeReceta("urea", 10)},
                 89, 30),
     true,
     concentrado(kMaizASoya, 89, 35),
     {"ingredientesConcentrado"}},
    // The other side's values, computed from the recipe it did not change, give way too;
    // its name stays.
    {"recetaCambiadaDeUnLadoLlevaSusValores",
     concentrado(kRecetaBase, 89, 25),
     concentrado(kRecetaBase, 89, 24, "Mezcla nueva"),
     concentrado(kRecetaConHeno, 88, 21),
     true,
     concentrado(kRecetaConHeno, 88, 21, "Mezcla nueva"),
     {}},
    {"recetaLocalCambiadaLlevaSusValores",
     concentrado(kRecetaBase, 89, 25),
     concentrado(kRecetaReescrita, 89, 20),
     concentrado(kRecetaBase, 89, 25, "Mezcla nueva"),
     false,
     concentrado(kRecetaReescrita, 89, 20, "Mezcla nueva"),
     {}},
    // A line's price is no share: it merges by line beside the other side's new shares.
    {"partesDeUnLadoYUnPrecioDelOtro",
     concentrado(kRecetaBase, 89, 25),
     concentrado(kRecetaReescrita, 89, 20),
     concentrado(Lista{lineaDeReceta("maiz", 50, 4), lineaDeReceta("soya", 50)}, 89, 25),
     false,
     concentrado(Lista{lineaDeReceta("maiz", 70, 4), lineaDeReceta("soya", 30)}, 89, 20),
     {}},
    {"preciosDeLineasDistintasEnCadaLado",
     concentrado(kRecetaBase, 89, 25),
     concentrado(Lista{lineaDeReceta("maiz", 50, 4), lineaDeReceta("soya", 50)}, 89, 25),
     concentrado(Lista{lineaDeReceta("maiz", 50), lineaDeReceta("soya", 50, 6)}, 89, 25),
     true,
     concentrado(Lista{lineaDeReceta("maiz", 50, 4), lineaDeReceta("soya", 50, 6)}, 89, 25),
     {}},
    {"sinBaseCadaDiferenciaEsConflicto",
     {},
     {{"a", 1}, {"b", 2}},
     {{"a", 1}, {"b", 3}},
     false,
     {{"a", 1}, {"b", 3}},
     {"b"}},
};

INSTANTIATE_TEST_SUITE_P(Casos, FusionTresViasTest, ::testing::ValuesIn(kCasosFusion),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoOrigen {
    const char* nombre;
    std::vector<Mapa> versiones;
    Mapa local;
    int esperada;  // index into versiones; -1: none
};

class VersionDeOrigenTest : public ::testing::TestWithParam<CasoOrigen> {};

TEST_P(VersionDeOrigenTest, EligeLaVersionMasCercanaALaCopiaGuardada) {
    const CasoOrigen& c = GetParam();
    const Mapa* origen = versionDeOrigen(c.versiones, c.local);
    if (c.esperada < 0) {
        EXPECT_EQ(origen, nullptr);
    } else {
        EXPECT_EQ(origen, &c.versiones[static_cast<std::size_t>(c.esperada)]);
    }
}

const CasoOrigen kOrigenes[] = {
    {"ninguna", {}, {{"a", 1}}, -1},
    {"unaCopiaViejaEditada",
     {{{"pesoVivo", 0.0}, {"descripcion", "a"}}, {{"pesoVivo", 650.0}, {"descripcion", "a"}}},
     {{"pesoVivo", 0.0}, {"descripcion", "nueva"}},
     0},
    {"unaCopiaAlDiaEditada",
     {{{"pesoVivo", 0.0}, {"descripcion", "a"}}, {{"pesoVivo", 650.0}, {"descripcion", "a"}}},
     {{"pesoVivo", 650.0}, {"descripcion", "nueva"}},
     1},
    {"laFechaNoCuenta",
     {{{"n", 1}, {"fechaActualizacion", 1}}, {{"n", 2}, {"fechaActualizacion", 2}}},
     {{"n", 1}, {"fechaActualizacion", 2}},
     0},
    {"lasFilasCuentanUnaAUna",
     {{{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 2)}}},
      {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 2), lineaDeDieta("heno", 5)}}}},
     {{"ingredientes", Lista{lineaDeDieta("maiz", 10), lineaDeDieta("soya", 3)}}},
     0},
    {"enEmpateLaMasNueva", {{{"a", 1}}, {{"a", 2}}}, {{"a", 3}}, 1},
};

INSTANTIATE_TEST_SUITE_P(Casos, VersionDeOrigenTest, ::testing::ValuesIn(kOrigenes),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace ralvenix::espejo
