// Start-up's view: the published interfaces refuse until the cloud is initialised, then
// reach the embedded backend named in the settings.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "almacenSeguro/RegistroAlmacenSeguro.h"
#include "autenticacion/RegistroAutenticacion.h"
#include "documentosNube/BaseDatosNube.h"
#include "documentosNube/RegistroDocumentosNube.h"
#include "nucleoNube/NucleoNube.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

TEST(NucleoNube, InicializaLaNubeEmbebidaDeLosAjustes) {
    TablaPlugins tabla;
    RegistradorPlugin nucleo(tabla, kIdPluginNucleoNube), auth(tabla, kIdPluginAutenticacion),
        docs(tabla, kIdPluginDocumentosNube);
    registrarPluginNucleoNube(nucleo);
    registrarPluginAutenticacion(auth);
    registrarPluginDocumentosNube(docs);
    auto autenticacion = tabla.obtener<IAutenticacion>(kIdPluginAutenticacion);
    auto documentos = tabla.obtener<IDocumentosNube>(kIdPluginDocumentosNube);
    auto funciones = tabla.obtener<IFuncionesCuenta>(kIdPluginNucleoNube);
    ASSERT_TRUE(autenticacion && documentos && funciones && tabla.obtener<INucleoNube>(kIdPluginNucleoNube));
    EXPECT_EQ(codigoDe(autenticacion->iniciarSesion("a@b.com", "123456")), "failed-precondition");

    NucleoNube conProyecto(std::make_shared<AlmacenSeguroMemoria>());
    AjustesDespliegue alojado;
    alojado.proyectoNube = OpcionesProyectoNube{};
    EXPECT_EQ(codigoDe(conProyecto.inicializar(alojado)), "unimplemented");

    QTemporaryDir carpeta;
    AjustesDespliegue ajustes;
    ajustes.archivoBackendEmbebido = carpeta.filePath("nube.sqlite").toStdString();
    NucleoNube nube(std::make_shared<AlmacenSeguroMemoria>());
    esperar(nube.inicializar(ajustes));
    EXPECT_TRUE(nube.inicializado());

    const FuncionesCuenta f(funciones, autenticacion);
    ASSERT_EQ(esperar(f.createUser("ana@ejemplo.com", "secreto", "Ana", "1", "Bovino")).estado, 200);
    const UsuarioNube ana = esperar(autenticacion->iniciarSesion("ana@ejemplo.com", "secreto"));
    const BaseDatosNube db(documentos);
    EXPECT_EQ(esperar(db.documento("user/" + ana.uid).obtener()).datos.buscar("nombre")->comoTexto(), "Ana");
    esperar(autenticacion->cerrarSesion());
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
