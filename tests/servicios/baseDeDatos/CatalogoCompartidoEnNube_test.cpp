// Asking the shared catalogue in the cloud whether it holds feeds this machine lacks: one
// query for the set, answers kept, a failed query asked again, the screens told when it
// holds one.
#include <gtest/gtest.h>

#include "apoyo/EsperarTarea.h"
#include "comunNube/ErrorNube.h"
#include "servicios/NubeEmbebida.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"
#include "servicios/baseDeDatos/CatalogoDePrueba.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class CatalogoEnNubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* uid : {"soya", "caliza"})
            nube.escribirComoAdmin(std::string("databaseAlimentos/") + uid, alimentoDeCatalogo(uid, 1).toMap());
        nube.usarComoPredeterminada();
        oyente = CambiosDeRegistros::delProceso().alCambiar([this](const CambiosDeRegistros::Cambio& c) {
            if (c.toca("alimentos")) ++avisos;
        });
    }

    // Each query reaches for the cloud once; `fallar` makes the next one fail.
    CatalogoCompartidoEnNube catalogo{[this] {
        ++consultas;
        if (std::exchange(fallar, false)) throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "");
        return baseDatosNube();
    }};
    NubeEmbebida nube;
    OyenteCambios oyente;
    int consultas = 0;
    int avisos = 0;
    bool fallar = false;
};

TEST_F(CatalogoEnNubeTest, UnaConsultaPorElConjuntoYLasRespuestasSeGuardan) {
    EXPECT_EQ(catalogo.loTiene("soya"), std::nullopt);
    catalogo.preguntar({"soya", "propio", "caliza", "soya"});
    catalogo.preguntar({"soya"});  // being asked: not again
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(catalogo.loTiene("soya"), true);
    EXPECT_EQ(catalogo.loTiene("caliza"), true);
    EXPECT_EQ(catalogo.loTiene("propio"), false);  // an own feed: never a catalogue document
    EXPECT_EQ(avisos, 1);

    // Answered: not asked again; an answer of none held tells the screens nothing.
    catalogo.preguntar({"soya", "propio"});
    catalogo.preguntar({"otroPropio"});
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(catalogo.loTiene("otroPropio"), false);
    EXPECT_EQ(avisos, 1);
}

TEST_F(CatalogoEnNubeTest, UnaConsultaFallidaSeOlvidaYSeVuelveAPreguntar) {
    fallar = true;
    catalogo.preguntar({"soya"});
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(catalogo.loTiene("soya"), std::nullopt);
    EXPECT_EQ(avisos, 0);
    catalogo.preguntar({"soya"});
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(catalogo.loTiene("soya"), true);
    EXPECT_EQ(avisos, 1);
}

// Past what one query of the cloud takes, the set is split.
TEST_F(CatalogoEnNubeTest, MuchosAlimentosSeReparten) {
    std::vector<std::string> uids{"soya"};
    for (int i = 0; i < 10; ++i) uids.push_back("propio" + std::to_string(i));
    catalogo.preguntar(uids);
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(catalogo.loTiene("soya"), true);
    EXPECT_EQ(catalogo.loTiene("propio9"), false);
}

}  // namespace
