// The store service's opening: one database per process, in "<documents>/Ralvenix", with
// every collection.
#include "servicios/baseDeDatos/IsarService.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "servicios/baseDeDatos/BaseDatosTemporal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

using IsarServiceTest = BaseDatosTemporal;

TEST_F(IsarServiceTest, ElPrimerInicioCreaLaCarpetaYAbreLasColeccionesVaciasSinImprimir) {
    // Capturing starts before bd(), which triggers the first opening. That one prints nothing,
    // unlike the constructions that come after it.
    testing::internal::CaptureStdout();
    auto base = bd();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(std::filesystem::is_directory(documentos + "/Ralvenix"));
    for (const plugins::EsquemaColeccion& c : coleccionesLocales()) EXPECT_EQ(base->contar(c.nombre), 0) << c.nombre;
}

TEST_F(IsarServiceTest, LasColeccionesVanEnElOrdenDeApertura) {
    std::vector<std::string> nombres;
    for (const plugins::EsquemaColeccion& c : coleccionesLocales()) nombres.push_back(c.nombre);
    // An ASSERT, not an EXPECT, because the test must stop here if the list is short: end() - 3
    // below is undefined with fewer than three names. Four leaves the first name outside the last
    // three.
    ASSERT_GE(nombres.size(), 4u);
    EXPECT_EQ(nombres.front(), "UserConfig");
    EXPECT_EQ(std::vector<std::string>(nombres.end() - 3, nombres.end()),
              (std::vector<std::string>{"ModeloAlimentoBase", "ModeloRequerimiento", "ModeloDieta"}));
}

TEST_F(IsarServiceTest, DosConstruccionesSolapadasDanLaMismaBaseDeDatos) {
    IsarService primero(*apertura);
    // The result is held without waiting for it, so the second service is built while this opening
    // may still be running. Both must end with the same database object, not two on one file.
    auto esperaPrimera = primero.openDB();
    IsarService segundo(*apertura);  // before the first opening has completed
    auto base = esperarTarea(std::move(esperaPrimera));
    EXPECT_EQ(esperarTarea(segundo.openDB()), base);
}

TEST_F(IsarServiceTest, CadaConstruccionPosteriorImprimeLaCarpetaYNoAbreOtra) {
    auto base = bd();
    testing::internal::CaptureStdout();
    // Capturing covers both the construction and a completed operation, so the folder is seen
    // whichever of them prints it, and printing it twice would fail the comparison.
    IsarService otro(*apertura);
    EXPECT_EQ(esperarTarea(otro.getUserConfig()), std::nullopt);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), documentos + "/Ralvenix\n");
    EXPECT_EQ(bd(), base);
}

TEST_F(IsarServiceTest, UnaOperacionRecienConstruidaEsperaLaApertura) {
    // The service is a temporary, destroyed at the end of this statement, while its task is
    // awaited on the next line. An operation must therefore hold what it needs and not refer back
    // to the service object.
    auto lectura = IsarService(*apertura).cargarRequerimientosNuevos();  // opening still under way
    EXPECT_TRUE(esperarTarea(std::move(lectura)).empty());
}

TEST_F(IsarServiceTest, UnaAperturaFallidaFallaLasOperacionesHastaLaSiguienteBuena) {
    romperApertura();
    EXPECT_THROW(esperarTarea(servicio().getUserConfig()), plugins::ErrorBaseDatos);
    // Once the folder is available again the next operation opens the database. A failed opening
    // must not be remembered as the final result.
    sinDocumentos = false;
    EXPECT_EQ(esperarTarea(servicio().getUserConfig()), std::nullopt);
}

TEST_F(IsarServiceTest, LosDatosSobrevivenAUnNuevoProceso) {
    ModeloDieta dieta;
    dieta.uid = "d-1";
    dieta.nombre = "Vacas en producción";
    ASSERT_EQ(esperarTarea(servicio().guardarModeloDieta(dieta)), std::nullopt);
    UserConfig config;
    config.id = UserConfig::kIdSesion;
    config.status = kEstadoFirstIntoApp;
    esperarTarea(servicio().createUserConfig(config));

    // Everything above went through the earlier opening, so the reads below can only succeed from
    // what was written to disk.
    reabrirProceso();
    auto leida = esperarTarea(servicio().obtenerModeloDietaPorproductorFiltro("", std::nullopt));
    ASSERT_EQ(leida.size(), 1u);
    EXPECT_EQ(leida[0].nombre, "Vacas en producción");
    EXPECT_EQ(esperarTarea(servicio().getUserConfig())->status, "firstIntoApp");
}

TEST_F(IsarServiceTest, UnRegistroSinIdRecibeElSiguienteLibreYGuardadoOtraVezSeReemplaza) {
    ModeloDieta dieta;
    dieta.uid = "d-1";
    esperarTarea(servicio().actualizarModeloDieta(dieta));
    // The save takes the record by reference and fills in its id. The second save therefore
    // carries id 1 and replaces the record, where an id still automatic would have added another.
    EXPECT_EQ(dieta.id, 1);
    esperarTarea(servicio().actualizarModeloDieta(dieta));
    EXPECT_EQ(dieta.id, 1);
    EXPECT_EQ(coleccionModeloDieta().contar(*bd()), 1);
}

}  // namespace

namespace {

// The documents folder may come from a function that holds state of its own (a path text):
// the opening must keep that function intact while it runs.
TEST_F(IsarServiceTest, LaCarpetaDeDocumentosPuedeVenirDeUnaFuncionConEstado) {
    AperturaCompartida propia;
    // The path is long so that the text lies outside the std::string object, in memory the lambda
    // owns. If the opening let the lambda be destroyed while using it, it would read freed memory.
    propia.configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                       [ruta = documentos + "/con un nombre largo que no cabe en el objeto"] { return ruta; }});
    auto base = esperarTarea(IsarService(propia).openDB());
    EXPECT_EQ(base->ruta(), documentos + "/con un nombre largo que no cabe en el objeto/Ralvenix/default.sqlite");
    // The handle is dropped and pending work finished while propia still exists, since it is a
    // local that goes away at the end of the test.
    base.reset();
    terminarPendientes();
}

}  // namespace

namespace {

// Two stores in one process: the process's own and a second one on an opening of its own,
// each in its own documents folder (as the mirror's tests simulate two machines).
class DosAlmacenesTest : public BaseDatosTemporal {
protected:
    void SetUp() override {
        BaseDatosTemporal::SetUp();
        // The process's opening is global state that outlives a test. It is replaced by a new one
        // before being configured, so that no earlier database or folder carries over.
        AperturaCompartida::delProceso() = AperturaCompartida();
        AperturaCompartida::delProceso().configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(),
                                                     coleccionesLocales(),
                                                     [ruta = delProceso.ruta().string()] { return ruta; }});
        bdDelProceso = esperarTarea(IsarService().openDB());
    }
    // The order matters: release the handle, let pending work end, and only then discard the
    // opening that work may be using.
    void TearDown() override {
        bdDelProceso.reset();
        terminarPendientes();
        AperturaCompartida::delProceso() = AperturaCompartida();
    }

    // Declared before the handle, so it is destroyed after it and the folder outlasts the database
    // opened inside it.
    CarpetaTemporal delProceso;
    std::shared_ptr<plugins::IBaseDatos> bdDelProceso;
};

// servicio() works on the second store and a default-constructed IsarService on the process's own.
// An operation that fell back to the process's opening halfway would leave its record in the wrong
// one.
TEST_F(DosAlmacenesTest, LoQueSeGuardaConElServicioDelSegundoAlmacenSoloLlegaAlSegundo) {
    Productor nuevo;
    nuevo.nombre = "Rancho B";
    const Productor productor = esperarTarea(servicio().createProductor(nuevo));
    Rumia rumia;
    rumia.idProductor = productor.id;
    esperarTarea(servicio().createRumia(rumia));
    UserDieta dieta;
    dieta.idProductor = productor.id;
    dieta.fechaMod = FechaHora::ahora();
    esperarTarea(servicio().createUserDieta(dieta));

    // Read back through each store's own service, and counted in each database.
    auto leidos = [&](IsarService s) {
        return std::vector<std::size_t>{esperarTarea(s.getAllProductores()).size(),
                                        esperarTarea(s.getAllRumiasProductor(productor.id)).size(),
                                        esperarTarea(s.getAllDietasByProductorAndFilter(productor.id)).size()};
    };
    EXPECT_EQ(leidos(servicio()), (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(leidos(IsarService()), (std::vector<std::size_t>{0, 0, 0}));
    // The lists above filter by the producer's id, so a stray record under another id would escape
    // them. Counting whole collections catches it.
    for (const char* coleccion : {"Productor", "Rumia", "UserDieta"}) {
        EXPECT_EQ(bd()->contar(coleccion), 1) << coleccion;
        EXPECT_EQ(bdDelProceso->contar(coleccion), 0) << coleccion;
    }

    // The producer delete, with its farm records and classic diets, works there too.
    esperarTarea(servicio().deleteProductor(productor.id));
    EXPECT_EQ(leidos(servicio()), (std::vector<std::size_t>{0, 0, 0}));
}

}  // namespace
