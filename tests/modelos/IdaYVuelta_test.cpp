// Every map that travels to other accounts reads into its records and writes back to
// exactly the same JSON text: keys, order, value kinds and number and date forms.

#include <gtest/gtest.h>

#include <functional>

#include "base/Json.h"
#include "modelos/MapasDePrueba.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "modelos/Productores/copiaProductor.h"
#include "modelos/alimentos.h"

namespace ralvenix {
namespace {

// Pairs a fixture with the function that reads its map and writes it back. The function is
// type-erased, so a plain record and the two copy formats can share one parameterised test.
struct CasoIdaYVuelta {
    const char* fixture;
    std::function<Mapa(const Mapa&)> leerYEscribir;
};

// R needs a default constructor, fromMap and toMap. The record starts from its defaults, so a key
// that fromMap skips comes back as a default and shows up as a text difference.
template <class R>
Mapa registroIdaYVuelta(const Mapa& mapa) {
    R registro;
    registro.fromMap(mapa);
    return registro.toMap();
}

Mapa copiaDietaIdaYVuelta(const UserDietaResult& leida) {
    return CopiaUserDieta::toCopyFirestore(leida.dieta, leida.alimentos, leida.requerimiento);
}

// toFirestore takes diets already turned into maps, so each one read is written here first, in its
// original order. The producer and the records go back as they were read.
Mapa copiaProductorIdaYVuelta(const Mapa& mapa) {
    const auto leida = CopiaProductor::leer(mapa);
    std::vector<Mapa> dietas;
    for (const auto& d : leida.dietas) dietas.push_back(copiaDietaIdaYVuelta(d));
    return CopiaProductor::toFirestore(leida.productor, dietas, leida.registros);
}

class IdaYVuelta : public testing::TestWithParam<CasoIdaYVuelta> {};

// The comparison is on text, not on maps, so key order and the form of numbers count too. A
// fixture must therefore use an indent of 2 and end in exactly one newline.
TEST_P(IdaYVuelta, reescribeElMismoTexto) {
    const std::string texto = pruebas::textoFixture(std::string("modelos/") + GetParam().fixture);
    const Mapa escrito = GetParam().leerYEscribir(leerJson(texto).comoMapa());
    EXPECT_EQ(escribirJson(Valor(escrito), 2) + "\n", texto);
}

INSTANTIATE_TEST_SUITE_P(
    Mapas, IdaYVuelta,
    testing::Values(CasoIdaYVuelta{"copiaUserDieta.json",
                                   [](const Mapa& m) {
                                       // The producer id is supplied by the caller, not found in
                                       // the map, and ends up in dieta.idProductor.
                                       return copiaDietaIdaYVuelta(CopiaUserDieta::fromCopyFirestore(m, 7));
                                   }},
                    CasoIdaYVuelta{"copiaProductor.json", copiaProductorIdaYVuelta},
                    CasoIdaYVuelta{"alimentos.json", registroIdaYVuelta<Alimentos>},
                    CasoIdaYVuelta{"analisisDeDigestion.json", registroIdaYVuelta<AnalisisDeDigestion>},
                    CasoIdaYVuelta{"separadorDeParticulas3.json", registroIdaYVuelta<SeparadorDeParticulas3>},
                    CasoIdaYVuelta{"separadorDeParticulas4.json", registroIdaYVuelta<SeparadorDeParticulas4>},
                    CasoIdaYVuelta{"rumia.json", registroIdaYVuelta<Rumia>},
                    CasoIdaYVuelta{"scoreHeces.json", registroIdaYVuelta<ScoreHeces>},
                    CasoIdaYVuelta{"condicionCorporal.json", registroIdaYVuelta<CondicionCorporal>}),
    [](const testing::TestParamInfo<CasoIdaYVuelta>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. Cutting at the first dot turns "rumia.json" into "rumia".
        std::string nombre = info.param.fixture;
        return nombre.substr(0, nombre.find('.'));
    });

TEST(CopiaProductorLeida, guardaLoQueLaCopiaDice) {
    const auto leida = CopiaProductor::leer(pruebas::mapaFixture("modelos/copiaProductor.json"));
    EXPECT_EQ(leida.productor.nombre, "Rancho El Sauz");
    EXPECT_EQ(leida.productor.imagen, "");
    EXPECT_EQ(leida.productor.uid, std::nullopt);
    EXPECT_EQ(leida.productor.id, kIdAutomatico);
    // Stops the test here on a wrong size, because dietas[0] is indexed next.
    ASSERT_EQ(leida.dietas.size(), 2u);
    EXPECT_EQ(leida.dietas[0].alimentos.size(), 3u);
    EXPECT_EQ(leida.dietas[0].dieta.idProductor, std::nullopt);
    EXPECT_EQ(leida.registros.separadorP3.size(), 2u);
    EXPECT_EQ(leida.registros.separadorP4.size(), 1u);
    EXPECT_EQ(leida.registros.rumia.size(), 2u);
    EXPECT_EQ(leida.registros.scoreDeHeces.size(), 1u);
    EXPECT_EQ(leida.registros.digestion.size(), 2u);
    EXPECT_EQ(leida.registros.condicionCorporal.size(), 1u);
    // The records keep their cloud ids; the producer's local id comes when stored.
    EXPECT_EQ(leida.registros.digestion[1].uid, "dig0002");
    // A record marked as deleted still travels with the copy and is counted among the two
    // digestion records.
    EXPECT_TRUE(leida.registros.digestion[1].eliminado);
    EXPECT_EQ(leida.registros.digestion[1].idProductor, std::nullopt);
}

}  // namespace
}  // namespace ralvenix
