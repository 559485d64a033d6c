// Start-up after an account's deletion: a stored session whose account the cloud no longer
// has is cleared, with the account's records on this machine, and the start goes to sign-in;
// and the deletion, once the screen says it is done, has already cleared them, so a
// program killed in the pause after it starts on sign-in too. The killed program is this
// test program run again as a child process, which then runs only the disabled case below.
#include "main/arranque/ArranqueConPlugins.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QPointer>
#include <QProcessEnvironment>
#include <QWidget>

#include <filesystem>

#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/FilasDeLaCuenta.h"
#include "autenticacion/AutenticacionPredeterminada.h"
#include "main/arranque/PrimeraPantalla.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "pantallas/pantalla_eliminarUsuario.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix::pruebas {
namespace {

// What the parent hands the child.
constexpr const char* kVariableCarpeta = "RALVENIX_PRUEBA_CARPETA";  // the machine's files
constexpr const char* kVariableHecho = "RALVENIX_PRUEBA_HECHO";      // made once the screen says it is done
constexpr const char* kCasoEliminar = "ArranqueConPlugins.DISABLED_EliminaLaCuentaYEsperaSerCerrado";

using ArranqueTrasEliminar = ArranqueConPlugins;

TEST_F(ArranqueTrasEliminar, UnaSesionCuyaCuentaYaNoExisteSeBorraYVaAIniciarSesion) {
    const std::string uid = crearAnaEnLaNube(almacen);
    sesionConUnProductor(uid);
    ASSERT_GT(filasDeLaCuenta(archivoLocal(), uid), 0);
    {
        // The account is deleted on another machine.
        plugins::ClienteNube otra = anaEnOtroEquipo();
        const std::string token = esperarTarea(otra.autenticacion->tokenIdentidad());
        ASSERT_EQ(esperarTarea(otra.funcionesCuenta().deleteUser(uid, token)).estado, 200);
    }

    conEspejo = true;
    arrancarProceso();
    EXPECT_EQ(primeraPantalla, PantallaInicial::pantalla_inicarSesion);
    EXPECT_FALSE(guardada()->isLogin.value_or(false));
    EXPECT_EQ(guardada()->idFirebase.value_or(""), "");
    EXPECT_FALSE(sesion->userConfig.isLogin.value_or(false));
    EXPECT_EQ(filasDeLaCuenta(archivoLocal(), uid), 0);
    EXPECT_TRUE(espejos.empty() || espejos == std::vector<std::string>{""});
}

// A session that ended for another reason (the password changed on another machine) names
// no deleted account: the start keeps the account and its records.
TEST_F(ArranqueTrasEliminar, UnaSesionTerminadaConLaCuentaVivaNoBorraNada) {
    const std::string uid = crearAnaEnLaNube(almacen);
    sesionConUnProductor(uid);
    esperarTarea(anaEnOtroEquipo().autenticacion->cambiarContrasena("Nueva1234"));
    arrancarProceso();
    EXPECT_EQ(primeraPantalla, PantallaInicial::menuScreen);
    EXPECT_EQ(guardada()->idFirebase, uid);
    EXPECT_GT(filasDeLaCuenta(archivoLocal(), uid), 0);
}

// The child: starts on the parent's files, signs in again as the account screens ask, deletes
// the account, says so once the screen does, and waits to be killed in the pause.
TEST_F(ArranqueConPlugins, DISABLED_EliminaLaCuentaYEsperaSerCerrado) {
    const QString raiz = qEnvironmentVariable(kVariableCarpeta);
    if (raiz.isEmpty()) GTEST_SKIP() << "solo como proceso hijo de UnProgramaCerradoEnLaPausaArrancaEnInicioDeSesion";
    ajustes.archivoBackendEmbebido = (raiz + "/nube.sqlite").toStdString();
    ajustes.urlFuncionesCuenta.clear();  // the backend's own account functions
    carpetaDocumentos = (raiz + "/Documentos").toStdString();
    conEspejo = true;
    arrancarProceso();
    ASSERT_EQ(primeraPantalla, PantallaInicial::menuScreen);
    auto dietaClasica = std::make_shared<ProviderDieta>(std::make_shared<IsarService>(*apertura));
    QWidget vista;
    vista.resize(1280, 720);
    vista.show();  // the success panel shows only in a shown window
    mostrarPrimeraPantalla(&vista, primeraPantalla, *sesion, dietaClasica, tablaPlugins(almacen), ajustes, QString());
    puertosPantallas().apertura = apertura.get();
    const plugins::UsuarioNube ana =
        esperarTarea(plugins::autenticacionPredeterminada()->iniciarSesion(kCorreoAna, kClaveAna));
    auto p = std::make_unique<pantalla_eliminarUsuario>(ana);
    QPointer<pantalla_eliminarUsuario> pantalla = p.get();
    Marco::principal()->abrirEncima(std::move(p));
    auto tarea = pantalla->eliminar();
    ASSERT_TRUE(esperarHasta([&] { return !pantalla || pantalla->hecho(); }));
    ASSERT_TRUE(pantalla);
    QFile hecho(qEnvironmentVariable(kVariableHecho));
    ASSERT_TRUE(hecho.open(QIODevice::WriteOnly));
    hecho.close();
    // Killed here, in the pause; bounded, should the parent never kill.
    esperarHasta([] { return false; });
}

// The parent: the deletion in the child, killed once its screen says the account is gone;
// the next start finds the session signed out and nothing of the account in the store.
TEST_F(ArranqueTrasEliminar, UnProgramaCerradoEnLaPausaArrancaEnInicioDeSesion) {
    const std::string uid = crearAnaEnLaNube(nullptr);
    sesionConUnProductor(uid);
    cerrarProceso();
    apertura = std::make_unique<AperturaCompartida>();

    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(kVariableCarpeta, QString::fromStdString(carpeta.ruta().string()));
    const QString hecho = QString::fromStdString(carpeta.archivo("hecho"));
    entorno.insert(kVariableHecho, hecho);
    // What the killed child leaves in its temporary folders goes with this test's folder.
    const std::string temporal = carpeta.archivo("tmp-hijo");
    std::filesystem::create_directories(temporal);
    entorno.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temporal));
    hijo.setProcessEnvironment(entorno);
    hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hijo.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + kCasoEliminar});
    ASSERT_TRUE(hijo.waitForStarted());
    ASSERT_TRUE(esperarHasta([&] { return QFile::exists(hecho) || hijo.state() == QProcess::NotRunning; }));
    ASSERT_TRUE(QFile::exists(hecho)) << hijo.readAllStandardOutput().toStdString();
    hijo.kill();
    hijo.waitForFinished();

    arrancarProceso();
    EXPECT_EQ(primeraPantalla, PantallaInicial::pantalla_inicarSesion);
    EXPECT_FALSE(guardada()->isLogin.value_or(false));
    EXPECT_EQ(filasDeLaCuenta(archivoLocal(), uid), 0);
}

}  // namespace
}  // namespace ralvenix::pruebas
