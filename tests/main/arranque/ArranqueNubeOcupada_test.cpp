// Start-up while the embedded backend's file cannot be opened (another program holds its
// write lock): the program starts on this machine's data, as with a hosted project out of
// reach, says in Spanish why the cloud's data cannot be reached, and the mirror's retries
// open the file once it is free.
#include "main/arranque/ArranqueConPlugins.h"

#include <stdexcept>

#include "apoyo/EsperarTarea.h"
#include "autenticacion/AutenticacionPredeterminada.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"
#include "sqlite/ConexionSqlite.h"

namespace ralvenix::pruebas {
namespace {

TEST_F(ArranqueConPlugins, ConElArchivoDeLaNubeOcupadoArrancaConLosDatosDeEsteEquipo) {
    const std::string uid = crearAnaEnLaNube(almacen);
    sesionConUnProductor(uid);
    // Another program holds the backend file's write lock.
    auto otroPrograma = std::make_unique<plugins::ConexionSqlite>(
        ajustes.archivoBackendEmbebido, [](const plugins::FalloSqlite& f) { throw std::runtime_error(f.mensaje); });
    otroPrograma->ejecutar("BEGIN EXCLUSIVE");

    conEspejo = true;
    arrancarProceso();
    EXPECT_EQ(primeraPantalla, PantallaInicial::menuScreen);
    EXPECT_EQ(sesion->userConfig.idFirebase, uid);
    ASSERT_TRUE(avisoSinNube);
    EXPECT_NE(avisoSinNube->find("No se pueden alcanzar los datos de la nube: no se pudo abrir su archivo \"" +
                                 ajustes.archivoBackendEmbebido + "\" (otro programa"),
              std::string::npos)
        << *avisoSinNube;
    EXPECT_NE(avisoSinNube->find("Ralvenix trabaja con los datos de este equipo"), std::string::npos) << *avisoSinNube;
    for (const char* ingles : {"locked", "Statement", "BEGIN"})
        EXPECT_EQ(avisoSinNube->find(ingles), std::string::npos) << *avisoSinNube;
    // This machine's records are there.
    EXPECT_TRUE(esperarHasta([&] { return esperarTarea(IsarService(*apertura).getAllProductores()).size() == 1; }));
    EXPECT_TRUE(esperarHasta(espejoSinConexion));

    // The other program lets go: the file opens, the kept session is taken up, and the mirror
    // reaches the cloud.
    otroPrograma->ejecutar("ROLLBACK");
    otroPrograma.reset();
    EXPECT_TRUE(esperarHasta([] { return plugins::autenticacionPredeterminada()->usuarioActual().has_value(); }));
    EXPECT_EQ(plugins::autenticacionPredeterminada()->usuarioActual()->uid, uid);
    EXPECT_TRUE(esperarHasta([] { return !espejoSinConexion(); }));
}

}  // namespace
}  // namespace ralvenix::pruebas
