// The full catalogue download and applied changes through the store service, with the
// shared catalogue on an embedded cloud backend.
#include <gtest/gtest.h>

#include <algorithm>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "servicios/NubeEmbebida.h"
#include "servicios/baseDeDatos/CatalogoDePrueba.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class IsarServiceCatalogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        apertura.configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                             [this] { return carpeta.ruta().string(); }});
        UserConfig sesion;
        sesion.id = UserConfig::kIdSesion;
        sesion.fechaActualizacionAlimentos = diaDeCatalogo(1);
        esperarTarea(servicio().createUserConfig(sesion));
        // On this machine: an old shared feed and the user's own feed.
        for (ModeloAlimentoBase a : {alimentoDeCatalogo("viejo", 1), alimentoDeCatalogo("propio", 1, false, true)})
            ASSERT_TRUE(esperarTarea(servicio().guardarAlimentoBase(a)));
    }

    IsarService servicio() { return IsarService(apertura); }

    void sembrar(ModeloAlimentoBase a) {
        Mapa m = a.toMap();
        m.poner("uid", "otro-" + a.uid);  // the document id wins over the map's uid
        nube.escribirComoAdmin("databaseAlimentos/" + a.uid, std::move(m));
    }

    // With the feed "a" and the requirement "r1" in the cloud, the full download replaces
    // the catalogue and keeps the user's own feed.
    void descargarYComprobar() {
        sembrar(alimentoDeCatalogo("a", 3));
        Mapa r = requerimientoDeCatalogo("r1", 4).toMap();
        nube.escribirComoAdmin("databaseRequerimientos/r1", std::move(r));
        nube.usarComoPredeterminada();

        Mapa resultado = esperarTarea(servicio().TraerAlimentosYReq());

        EXPECT_TRUE(resultado["bool"].comoBooleano());
        EXPECT_EQ(uidsAlimentos(), (std::vector<std::string>{"a", "propio"}));
        EXPECT_EQ(esperarTarea(servicio().obtenerRequerimientoPorUid("r1")).uid, "r1");
    }

    std::vector<std::string> uidsAlimentos() {
        std::vector<std::string> r;
        for (const auto& a : esperarTarea(servicio().cargarAlimentosBase())) r.push_back(a.uid);
        std::sort(r.begin(), r.end());
        return r;
    }
    std::int64_t fechaAlimentos() {
        return esperarTarea(servicio().getUserConfig())->fechaActualizacionAlimentos->microsegundosDesdeEpoca();
    }

    CarpetaTemporal carpeta;
    AperturaCompartida apertura;
    pruebas::NubeEmbebida nube;
};

TEST_F(IsarServiceCatalogoTest, LaDescargaCompletaReemplazaElCatalogoYConservaLosAlimentosPropios) {
    sembrar(alimentoDeCatalogo("retirado", 9, true));
    descargarYComprobar();
    EXPECT_EQ(fechaAlimentos(), diaDeCatalogo(9).microsegundosDesdeEpoca());
}

// One malformed shared document must not block every user's sign-in: it is left out.
TEST_F(IsarServiceCatalogoTest, UnDocumentoCompartidoMalFormadoSeOmiteYLaDescargaTermina) {
    nube.escribirComoAdmin("databaseAlimentos/mala", Mapa{{"nombre", 5}, {"tipos", "forraje"}});
    nube.escribirComoAdmin("databaseRequerimientos/malo", Mapa{{"nombre", Lista{}}});
    descargarYComprobar();
}

TEST_F(IsarServiceCatalogoTest, UnaDescargaQueNoTerminaATiempoDejaTodoComoEstaba) {
    nube.usarSinRespuesta();
    Mapa resultado = esperarTarea(servicio().TraerAlimentosYReq(std::chrono::milliseconds(50)));
    EXPECT_FALSE(resultado["bool"].comoBooleano());
    EXPECT_EQ(uidsAlimentos(), (std::vector<std::string>{"propio", "viejo"}));
    EXPECT_EQ(fechaAlimentos(), diaDeCatalogo(1).microsegundosDesdeEpoca());
}

TEST_F(IsarServiceCatalogoTest, UnaDescargaFallidaDejaTodoComoEstaba) {
    nube.usarSinRespuesta();
    auto tarea = servicio().TraerAlimentosYReq();
    nube.liberar();  // the reads fail
    Mapa resultado = esperarTarea(std::move(tarea));
    EXPECT_FALSE(resultado["bool"].comoBooleano());
    EXPECT_EQ(uidsAlimentos(), (std::vector<std::string>{"propio", "viejo"}));
}

TEST_F(IsarServiceCatalogoTest, AplicarCambiosDaElResultadoDeExitoYLaFechaSoloSube) {
    ModeloRespuestaProceso r = esperarTarea(servicio().actualizarAlimentosYReq(
        {alimentoDeCatalogo("viejo", 1, true), alimentoDeCatalogo("nuevo", 7)}, {}));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.mensaje, "Datos actualizados correctamente");
    EXPECT_EQ(r.estado, enumEstadoRespuesta::aceptada);
    EXPECT_EQ(uidsAlimentos(), (std::vector<std::string>{"nuevo", "propio"}));
    EXPECT_EQ(fechaAlimentos(), diaDeCatalogo(7).microsegundosDesdeEpoca());

    esperarTarea(servicio().actualizarAlimentosYReq({alimentoDeCatalogo("nuevo", 2)}, {}));
    EXPECT_EQ(fechaAlimentos(), diaDeCatalogo(7).microsegundosDesdeEpoca());
}

}  // namespace
