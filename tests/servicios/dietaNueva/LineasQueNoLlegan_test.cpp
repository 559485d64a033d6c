// Lines whose feed is not counted always have a way out: a feed that may never come (an
// import whose catalogue read failed keeps another account's feed, a same-account share
// code carries a line that waited at the sender, a feed whose write the cloud refused was
// discarded on the other machine) is taken out and the diet then optimises; a feed the
// shared catalogue withdrew while this machine kept no mark reads deleted, named by the
// catalogue, and is taken out as a deleted one.
#include <gtest/gtest.h>

#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using namespace std::chrono_literals;

namespace {

class LineasQueNoLlegan : public ProviderDietaPrueba {
protected:
    void SetUp() override { almacen->catalogo.clear(); }
};

TEST_F(LineasQueNoLlegan, UnaLineaCuyoAlimentoNoLlegaraSeQuitaYLaDietaSeOptimiza) {
    struct Caso {
        const char* que;
        const char* uid;
        double kg;
        bool primera;  // the waiting line comes before the counted one
    };
    const Caso casos[] = {
        {"an import whose catalogue read failed kept another account's feed", "deOtraCuenta", 2, false},
        {"a same-account share code carried a line that waited at the sender", "esperabaAlla", 0.5, true},
        {"a feed whose write the cloud refused was discarded on the other machine", "descartado", 7, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        dieta->ingredientes.clear();
        almacen->alimentos.clear();
        almacen->dietasGuardadas.clear();
        auto espera = linea(c.uid, c.kg);
        if (c.primera) dieta->ingredientes.push_back(espera);
        lineaConAlimento(alimento("maiz", {{1, 88}}), 10, 3);
        if (!c.primera) dieta->ingredientes.push_back(espera);
        auto& estado = cargado();
        estado.usarServicioSolver(ServicioSolver::enProceso(30s));
        ASSERT_EQ(estado.lineasEnEspera().size(), 1u);
        EXPECT_EQ(estado.motivoLinea(espera), MotivoFaltante::porLlegar);

        // While it waits, "Optimizar" sends nothing and says why.
        esperar(estado.enviarDietaSolver(12));
        ASSERT_TRUE(estado.mensajeError.has_value());
        EXPECT_NE(estado.mensajeError->mensaje.find("aún no está en este equipo"), std::string::npos);
        estado.descartarMensaje();

        esperar(estado.quitarLineaFaltante(espera));
        EXPECT_TRUE(estado.lineasEnEspera().empty());
        EXPECT_EQ(estado.motivoLinea(espera), std::nullopt);
        ASSERT_EQ(dieta->ingredientes.size(), 1u);
        ASSERT_FALSE(almacen->dietasGuardadas.empty());
        ASSERT_EQ(almacen->dietasGuardadas.back().ingredientes.size(), 1u);
        EXPECT_EQ(almacen->dietasGuardadas.back().ingredientes[0]->uidAlimento, "maiz");

        esperar(estado.enviarDietaSolver(12));
        EXPECT_FALSE(estado.mensajeError.has_value()) << estado.mensajeError->mensaje;
        EXPECT_NEAR(dieta->ingredientes[0]->kgBH, 12, 1e-6);
    }
}

TEST_F(LineasQueNoLlegan, UnAlimentoRetiradoDelCatalogoSinMarcaAquiSeLeeEliminadoYSeQuita) {
    lineaConAlimento(alimento("maiz", {{1, 88}}), 10);
    auto retirada = linea("viejo", 3);
    dieta->ingredientes.push_back(retirada);
    auto sinRespuesta = linea("otro", 1);
    dieta->ingredientes.push_back(sinRespuesta);
    almacen->retiradosDelCatalogo = {{"viejo", "Harinolina vieja"}};
    auto& estado = cargado();
    ASSERT_EQ(estado.lineasFaltantes().size(), 1u);
    EXPECT_EQ(estado.lineasFaltantes()[0], retirada);
    EXPECT_EQ(estado.motivoLinea(retirada), MotivoFaltante::eliminado);
    EXPECT_EQ(estado.nombreLinea(retirada), "Harinolina vieja");
    EXPECT_EQ(estado.motivoLinea(sinRespuesta), MotivoFaltante::porLlegar);
    esperar(estado.quitarLineaFaltante(retirada));
    EXPECT_TRUE(estado.lineasFaltantes().empty());
    ASSERT_EQ(dieta->ingredientes.size(), 2u);
    EXPECT_EQ(dieta->ingredientes[1], sinRespuesta);
}

// The catalogue answers after the diet was loaded: the next look at the feeds (the change
// the answer is heard as) moves the line from waiting to deleted.
TEST_F(LineasQueNoLlegan, LaRespuestaDeRetiradoLlegaDespuesDeCargar) {
    lineaConAlimento(alimento("maiz", {{1, 88}}), 10);
    auto retirada = linea("viejo", 3);
    dieta->ingredientes.push_back(retirada);
    auto& estado = cargado();
    EXPECT_EQ(estado.motivoLinea(retirada), MotivoFaltante::porLlegar);
    EXPECT_EQ(almacen->preguntadosAlCatalogo, std::vector<std::string>{"viejo"});
    almacen->retiradosDelCatalogo = {{"viejo", ""}};
    esperar(estado.revisarAlimentos());
    EXPECT_EQ(estado.motivoLinea(retirada), MotivoFaltante::eliminado);
    EXPECT_EQ(estado.nombreLinea(retirada), "");
    EXPECT_TRUE(estado.lineasEnEspera().empty());
}

}  // namespace
