// "Actualizar Alimentos" on every backend of the cloud contract: besides the changes since
// the last download, it stores the withdrawals this machine kept no mark of and the shared
// feeds the lines asked the catalogue about that it lacks, and says what it brought.
#include <gtest/gtest.h>

#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "pantallas/Productores/apoyo/BackendDelCaso.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/baseDeDatos/CatalogoCompartidoEnNube.h"
#include "servicios/baseDeDatos/IsarService.h"

namespace ralvenix::pruebas {
namespace {

class DescargaCatalogo : protected BackendDelCaso,
                         public ::testing::TestWithParam<plugins::pruebas::HacerFabrica> {
protected:
    void SetUp() override {
        if (!fabrica) GTEST_SKIP() << GetParam().nombre << ": sin emuladores";
        e.emplace(QSize(1280, 720), false, false, nullptr, std::vector<plugins::DocumentoInicialNube>{}, fabrica.get());
    }
    static ModeloAlimentoBase deCatalogo(const std::string& nombre, bool retirado) {
        ModeloAlimentoBase a;
        a.nombre = nombre;
        a.eliminado = retirado;
        a.componentesNutricionales = {{1, 90}};
        a.fechaActualizacion = FechaHora::utc(2024, 3, 1);
        return a;
    }
    std::optional<EntornoPantallas> e;
};

TEST_P(DescargaCatalogo, GuardaLoQueSusCambiosNoTraenYLoDice) {
    CatalogoCompartidoDePrueba catalogo(*e);
    catalogo.publicarAlimento("retirado", deCatalogo("Harinolina", true));
    catalogo.publicarAlimento("perdido", deCatalogo("Pasta de soya", false));
    catalogo.publicarAlimento("otro", deCatalogo("Sorgo", false));
    catalogo.entrarComoUsuario();
    // Last downloaded after all of them: their changes bring none.
    IsarService isar(*e->apertura);
    UserConfig sesion = *esperarTarea(isar.getUserConfig());
    sesion.fechaActualizacionAlimentos = FechaHora::utc(2025, 1, 1);
    esperarTarea(isar.saveUserConfiguration(sesion));
    // A line asked the catalogue about the lost one.
    CatalogoCompartidoEnNube::delProceso().preguntar({"perdido"});
    esperarTarea(CatalogoCompartidoEnNube::delProceso().esperarRespuestas());
    ASSERT_EQ(CatalogoCompartidoEnNube::delProceso().loTiene("perdido"), true);

    const ModeloRespuestaProceso r = esperarTarea(catalogos::descargarCambiosCatalogo(catalogos::CatalogoCompartido::alimentos));
    ASSERT_EQ(r.estado, enumEstadoRespuesta::aceptada) << r.detalle;
    EXPECT_EQ(r.mensaje,
              "Datos actualizados correctamente: 1 alimento descargado y 1 alimento retirado del catálogo.");
    const auto retirado = esperarTarea(isar.obtenerAlimentoPorUid("retirado"));
    ASSERT_TRUE(retirado.has_value());
    EXPECT_TRUE(retirado->eliminado);
    EXPECT_EQ(retirado->nombre, "Harinolina");
    const auto perdido = esperarTarea(isar.obtenerAlimentoPorUid("perdido"));
    ASSERT_TRUE(perdido.has_value());
    EXPECT_FALSE(perdido->eliminado);
    EXPECT_FALSE(esperarTarea(isar.obtenerAlimentoPorUid("otro")).has_value());

    // Again: all of it is here.
    const ModeloRespuestaProceso otraVez =
        esperarTarea(catalogos::descargarCambiosCatalogo(catalogos::CatalogoCompartido::alimentos));
    EXPECT_EQ(otraVez.mensaje, "El catálogo compartido no tiene alimentos nuevos.");
}

INSTANTIATE_TEST_SUITE_P(Nube, DescargaCatalogo, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
}  // namespace ralvenix::pruebas
