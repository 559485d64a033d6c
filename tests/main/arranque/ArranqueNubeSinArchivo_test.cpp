// Start-up while the configured embedded backend's file is not where the settings say (a
// share not mounted, a wrong path) on a machine that has used it: nothing is created in its
// place, the start says in Spanish that the file is not found and what to check, this
// machine's edits wait, and they reach the file once it is back.
#include "main/arranque/ArranqueConPlugins.h"

#include <filesystem>

#include "apoyo/EsperarTarea.h"
#include "documentosNube/BaseDatosNube.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/sincronizacion/EspejoNube.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix::pruebas {
namespace {

namespace fs = std::filesystem;

TEST_F(ArranqueConPlugins, ConLaCarpetaDeLaNubeAusenteNoCreaNadaYEnviaLosCambiosCuandoVuelve) {
    const fs::path compartida = carpeta.archivo("compartida");
    ajustes.archivoBackendEmbebido = (compartida / "nube.sqlite").string();
    const std::string uid = crearAnaEnLaNube(almacen);
    sesionConUnProductor(uid);
    // The share is not mounted: its folder is not there.
    const fs::path desmontada = carpeta.archivo("desmontada");
    fs::rename(compartida, desmontada);

    conEspejo = true;
    arrancarProceso();
    EXPECT_EQ(primeraPantalla, PantallaInicial::menuScreen);
    ASSERT_TRUE(avisoSinNube);
    EXPECT_EQ(*avisoSinNube, "No se pueden alcanzar los datos de la nube: no se encuentra su archivo \"" +
                                 ajustes.archivoBackendEmbebido +
                                 "\". Ralvenix trabaja con los datos de este equipo, guarda sus cambios y los enviará "
                                 "en cuanto vuelva a encontrarlo. Compruebe que la carpeta compartida o la unidad donde "
                                 "está ese archivo esté conectada, y que el ajuste \"archivoBackendEmbebido\" del "
                                 "archivo de ajustes \"" +
                                 AjustesDespliegue::rutaArchivo() + "\" indique bien su ruta.");
    EXPECT_TRUE(esperarHasta(espejoSinConexion));

    // An edit made meanwhile waits: the mirror's tries find no file and make none.
    Productor nuevo;
    nuevo.nombre = "Rancho nuevo";
    esperarTarea(IsarService(*apertura).createProductor(nuevo));
    const auto intentos = [&] {
        std::size_t n = 0;
        for (const std::string& linea : consola.lineas()) n += linea.find("no se encuentra su archivo") != std::string::npos;
        return n;
    };
    EXPECT_TRUE(esperarHasta([&] { return intentos() >= 3; }));
    EXPECT_FALSE(fs::exists(compartida));

    // The share is back: the file opens, and the edit reaches it.
    fs::rename(desmontada, compartida);
    EXPECT_TRUE(esperarHasta([] { return !espejoSinConexion(); }));
    plugins::BaseDatosNube otro(anaEnOtroEquipo().documentos);
    const auto productores = otro.coleccion(EspejoNube::coleccion(uid, "productores"));
    EXPECT_TRUE(esperarHasta([&] {
        for (const auto& d : esperarTarea(productores.obtener()).documentos)
            if (d.datos.buscar("nombre") && *d.datos.buscar("nombre") == Valor("Rancho nuevo")) return true;
        return false;
    }));
}

}  // namespace
}  // namespace ralvenix::pruebas
