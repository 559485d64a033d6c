// Start-up's view: the published interfaces refuse until the cloud is initialised, then
// reach the embedded backend named in the settings, or the hosted project's services.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "almacenSeguro/RegistroAlmacenSeguro.h"
#include "apoyo/PeerHttp.h"
#include "autenticacion/AutenticacionPredeterminada.h"
#include "autenticacion/RegistroAutenticacion.h"
#include "base/Json.h"
#include "documentosNube/BaseDatosNube.h"
#include "documentosNube/DocumentosPredeterminados.h"
#include "documentosNube/RegistroDocumentosNube.h"
#include "nucleoNube/NucleoNube.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "comunNube/ErrorNube.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// What the sign-in, documents and cloud core plug-ins publish, as the host registers them.
struct PublicadoPorLosPlugins {
    PublicadoPorLosPlugins() {
        RegistradorPlugin nucleo(tabla, kIdPluginNucleoNube), auth(tabla, kIdPluginAutenticacion),
            docs(tabla, kIdPluginDocumentosNube);
        registrarPluginNucleoNube(nucleo);
        registrarPluginAutenticacion(auth);
        registrarPluginDocumentosNube(docs);
        autenticacion = tabla.obtener<IAutenticacion>(kIdPluginAutenticacion);
        documentos = tabla.obtener<IDocumentosNube>(kIdPluginDocumentosNube);
        funciones = tabla.obtener<IFuncionesCuenta>(kIdPluginNucleoNube);
    }
    std::shared_ptr<IAutenticacion> autenticacion;
    std::shared_ptr<IDocumentosNube> documentos;
    std::shared_ptr<IFuncionesCuenta> funciones;
    TablaPlugins tabla;
};

TEST(NucleoNube, InicializaLaNubeEmbebidaDeLosAjustes) {
    const PublicadoPorLosPlugins publicado;
    auto autenticacion = publicado.autenticacion;
    auto documentos = publicado.documentos;
    auto funciones = publicado.funciones;
    ASSERT_TRUE(autenticacion && documentos && funciones && publicado.tabla.obtener<INucleoNube>(kIdPluginNucleoNube));
    EXPECT_EQ(codigoDe(autenticacion->iniciarSesion("a@b.com", "123456")), "failed-precondition");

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

// A backend file that cannot be opened does not stop start-up: the cloud is initialised
// without it, start-up is told why in Spanish (the file, the setting that gives it, what
// the user can do), and every call is refused as unavailable with the same words, never
// SQLite's. Once the file can be opened, the next call opens it and goes through.
TEST(NucleoNube, UnArchivoDeLaNubeEmbebidaQueNoAbreDejaSeguirYDiceCualYQueHacer) {
    const PublicadoPorLosPlugins publicado;
    auto autenticacion = publicado.autenticacion;
    auto documentos = publicado.documentos;
    auto funciones = publicado.funciones;

    QTemporaryDir carpeta;
    AjustesDespliegue ajustes;
    ajustes.archivoBackendEmbebido = carpeta.filePath("nube.sqlite").toStdString();
    ASSERT_TRUE(QDir().mkpath(carpeta.filePath("nube.sqlite")));  // a folder where the file goes
    NucleoNube nube(std::make_shared<AlmacenSeguroMemoria>());
    esperar(nube.inicializar(ajustes));
    EXPECT_TRUE(nube.inicializado());
    ASSERT_TRUE(nube.sinNube());
    const std::string mensaje = *nube.sinNube();
    EXPECT_NE(mensaje.find("No se pueden alcanzar los datos de la nube: no se pudo abrir su archivo \"" +
                           ajustes.archivoBackendEmbebido + "\""),
              std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("Ralvenix trabaja con los datos de este equipo y volverá a intentarlo."), std::string::npos)
        << mensaje;
    EXPECT_NE(mensaje.find("el ajuste \"archivoBackendEmbebido\" del archivo de ajustes"), std::string::npos) << mensaje;
    for (const char* ingles : {"unable to open", "Cannot open", "Statement failed", "database"})
        EXPECT_EQ(mensaje.find(ingles), std::string::npos) << mensaje;
    EXPECT_FALSE(autenticacion->usuarioActual());
    const FuncionesCuenta f(funciones, autenticacion);
    const std::function<QCoro::Task<>()> llamadas[] = {
        [&]() -> QCoro::Task<> { co_await autenticacion->iniciarSesion("ana@ejemplo.com", "secreto"); },
        [&]() -> QCoro::Task<> { co_await BaseDatosNube(documentos).documento("user/x").obtener(); },
        [&]() -> QCoro::Task<> { co_await f.getVersion(); },
    };
    for (const auto& llamada : llamadas) {
        try {
            esperar(llamada());
            ADD_FAILURE() << "sin rechazo";
        } catch (const ErrorNube& e) {
            EXPECT_EQ(e.codigo(), codigoNube::kNoDisponible);
            EXPECT_EQ(std::string(e.what()), mensaje);
        }
    }
    std::optional<std::string> escuchaRechazada;
    Suscripcion escucha = documentos->escucharDocumento(
        "user/x", [](const InstantaneaDocumento&) {}, [&](const ErrorNube& e) { escuchaRechazada = e.codigo(); });
    EXPECT_TRUE(esperarQue([&] { return escuchaRechazada.has_value(); }));
    EXPECT_EQ(escuchaRechazada, codigoNube::kNoDisponible);

    // The file can be opened now: the next call opens it and goes through.
    ASSERT_TRUE(QDir(carpeta.filePath("nube.sqlite")).removeRecursively());
    ASSERT_EQ(esperar(f.createUser("ana@ejemplo.com", "secreto", "Ana", "1", "Bovino")).estado, 200);
    EXPECT_FALSE(nube.sinNube());
    const UsuarioNube ana = esperar(autenticacion->iniciarSesion("ana@ejemplo.com", "secreto"));
    EXPECT_EQ(esperar(BaseDatosNube(documentos).documento("user/" + ana.uid).obtener()).datos.buscar("nombre")->comoTexto(),
              "Ana");
    esperar(autenticacion->cerrarSesion());
    autenticacionPredeterminada()->vincular(nullptr);
    documentosPredeterminados()->vincular(nullptr);
    funcionesCuentaPredeterminadas()->vincular(nullptr);
}

AjustesDespliegue ajustesAlojados(const std::string& servicios) {
    AjustesDespliegue a;
    a.proyectoNube = OpcionesProyectoNube{};
    a.proyectoNube->projectId = "demo-alojado";
    a.proyectoNube->apiKey = "clave-api";
    a.proyectoNube->emuladorDocumentos = "127.0.0.1:9";
    a.proyectoNube->emuladorAutenticacion = servicios;
    a.urlFuncionesCuenta = "http://" + servicios + "/funciones";
    a.segundosEsperaRed = 3;
    return a;
}

// A hosted project that lacks what it needs stops start-up, saying what; nothing is bound.
TEST(NucleoNubeAlojado, SinLoQueNecesitaNoArranca) {
    const struct {
        const char* caso;
        std::function<void(AjustesDespliegue&)> cambio;
        const char* codigo;
        const char* dice;
    } casos[] = {
        {"sin servicio de cuentas", [](AjustesDespliegue& a) { a.urlFuncionesCuenta.clear(); }, "failed-precondition",
         "\"urlFuncionesCuenta\""},
        {"sin proyecto", [](AjustesDespliegue& a) { a.proyectoNube->projectId.clear(); }, "failed-precondition",
         "\"proyectoNube.projectId\""},
        {"sin clave de API", [](AjustesDespliegue& a) { a.proyectoNube->apiKey.clear(); }, "failed-precondition",
         "\"proyectoNube.apiKey\""},
        {"emulador ajeno", [](AjustesDespliegue& a) { a.proyectoNube->emuladorDocumentos = "10.0.0.5:8080"; },
         "invalid-argument", "10.0.0.5:8080"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AjustesDespliegue a = ajustesAlojados("127.0.0.1:9");
        c.cambio(a);
        NucleoNube nube(std::make_shared<AlmacenSeguroMemoria>());
        try {
            esperar(nube.inicializar(a));
            ADD_FAILURE() << "arrancó";
        } catch (const ErrorNube& e) {
            EXPECT_EQ(e.codigo(), c.codigo);
            EXPECT_NE(std::string(e.what()).find(c.dice), std::string::npos) << e.what();
        }
        EXPECT_FALSE(nube.inicializado());
    }
}

// The published sign-in and account functions reach the hosted services of the settings;
// the session goes to the secure storage the plug-in was given.
TEST(NucleoNubeAlojado, VinculaLosServiciosDelProyecto) {
    ralvenix::pruebas::PeerHttp servicios;
    const std::string direccion = "127.0.0.1:" + std::to_string(servicios.url().port());
    auto almacen = std::make_shared<AlmacenSeguroMemoria>();
    NucleoNube nube(almacen);
    esperar(nube.inicializar(ajustesAlojados(direccion)));
    ASSERT_TRUE(nube.inicializado());
    EXPECT_TRUE(servicios.peticiones().empty());  // no session kept: nothing to renew

    TablaPlugins tabla;
    RegistradorPlugin nucleo(tabla, kIdPluginNucleoNube), auth(tabla, kIdPluginAutenticacion);
    registrarPluginNucleoNube(nucleo);
    registrarPluginAutenticacion(auth);
    auto autenticacion = tabla.obtener<IAutenticacion>(kIdPluginAutenticacion);
    servicios.encolar({200, escribirJson(Valor(Mapa{{"localId", "uid-ana"}, {"email", "ana@ejemplo.com"},
                                                    {"idToken", "token-ana"}, {"refreshToken", "refresco-ana"},
                                                    {"expiresIn", "3600"}}))});
    EXPECT_EQ(esperar(autenticacion->iniciarSesion("ana@ejemplo.com", "clave-ana")).uid, "uid-ana");
    EXPECT_EQ(servicios.peticiones().back().ruta,
              "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=clave-api");
    EXPECT_NE(esperar(almacen->leer("sesionNubeAlojada:demo-alojado")).value_or("").find("refresco-ana"),
              std::string::npos);

    servicios.encolar({200, ""});
    const FuncionesCuenta f(tabla.obtener<IFuncionesCuenta>(kIdPluginNucleoNube), autenticacion);
    EXPECT_EQ(esperar(f.changeUsername("Ana María", "uid-ana")).estado, 200);
    EXPECT_EQ(servicios.peticiones().back().ruta, "/funciones/changeUsername");
    EXPECT_EQ(servicios.peticiones().back().cabeceras.at("authorization"), "Bearer token-ana");
    esperar(autenticacion->cerrarSesion());
    EXPECT_FALSE(esperar(almacen->leer("sesionNubeAlojada:demo-alojado")));
    // The program's clients go with the test, while the application still runs.
    autenticacionPredeterminada()->vincular(nullptr);
    documentosPredeterminados()->vincular(nullptr);
    funcionesCuentaPredeterminadas()->vincular(nullptr);
}

}  // namespace
}  // namespace ralvenix::plugins::pruebas
