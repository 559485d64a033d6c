// Asking the shared catalogue in the cloud whether it holds feeds this machine lacks: one
// query for the set, answers kept, a withdrawn document not held, a failed query asked
// again (at the next question, or when the mirror reaches the cloud again), the screens
// told when it holds one.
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
        nube.escribirComoAdmin("databaseAlimentos/viejo", alimentoDeCatalogo("viejo", 1, true).toMap());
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

// A withdrawn document stays in the collection: the catalogue does not hold that feed (the
// download cannot bring it), it withdrew it; the screens hear that too, and the name.
TEST_F(CatalogoEnNubeTest, UnDocumentoRetiradoNoSeTieneSeSabeRetirado) {
    catalogo.preguntar({"viejo", "soya", "propio"});
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(catalogo.loTiene("viejo"), false);
    EXPECT_EQ(catalogo.retirado("viejo"), "Alimento viejo");
    EXPECT_EQ(catalogo.retirado("soya"), std::nullopt);
    EXPECT_EQ(catalogo.retirado("propio"), std::nullopt);
    EXPECT_EQ(catalogo.tenidos(), std::vector<std::string>{"soya"});
    EXPECT_EQ(avisos, 1);

    catalogo.preguntar({"viejo"});
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(avisos, 1);
}

// The cloud out of reach: the question fails, and is asked again as soon as the mirror
// reaches the cloud again, with nothing else asking it; the screens hear the answer.
TEST_F(CatalogoEnNubeTest, UnaConsultaFallidaSeVuelveAPreguntarAlVolverLaNube) {
    CambiosDeRegistros& cambios = CambiosDeRegistros::delProceso();
    cambios.anunciarConexion(true);
    fallar = true;
    catalogo.preguntar({"soya", "propio"});
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(catalogo.loTiene("soya"), std::nullopt);
    EXPECT_EQ(avisos, 0);
    cambios.anunciarConexion(false);
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 2);
    EXPECT_EQ(catalogo.loTiene("soya"), true);
    EXPECT_EQ(catalogo.loTiene("propio"), false);
    EXPECT_EQ(avisos, 1);

    // Nothing failed since: the cloud coming back again asks nothing.
    cambios.anunciarConexion(true);
    cambios.anunciarConexion(false);
    esperarTarea(catalogo.esperarRespuestas());
    EXPECT_EQ(consultas, 2);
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
