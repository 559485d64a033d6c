#include "ventana/EngineWindow.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include "host/AppFalsa.h"

using namespace ralvenix::host;
using ralvenix::host::prueba::AppFalsa;
using ralvenix::host::prueba::procesarEventos;

namespace {

const std::vector<std::string> kOrdenPlugins = {
    "PluginDocumentosNube", "PluginAutenticacion", "PluginNucleoNube",
    "PluginAlmacenSeguro",  "PluginBaseDatosLocal", "PluginImpresion",
    "PluginCompartir",      "PluginRenderizadorPdf", "PluginLanzadorUrl"};

// A main window whose engine runs `app` instead of the app library.
struct VentanaConApp {
    AppFalsa app;
    int controladores = 0;
    QSize tamanoPedido;
    EngineWindow ventana;

    explicit VentanaConApp(std::vector<std::string> argumentos = {})
        : ventana(proyecto(std::move(argumentos)), [this](QSize tamano, const ProyectoMotor& p) {
              ++controladores;
              tamanoPedido = tamano;
              return std::make_unique<ControladorVista>(tamano, p, app.puntoEntrada(), "/opt/ralvenix");
          }) {}

    static ProyectoMotor proyecto(std::vector<std::string> argumentos) {
        ProyectoMotor p = proyectoEnCarpeta("data");
        p.argumentosPuntoEntrada = std::move(argumentos);
        return p;
    }
};

}  // namespace

TEST(EngineWindow, RegistraLosPluginsAntesDeArrancarLaAppYSeMuestraConSuPrimerCuadro) {
    VentanaConApp v({"--demo"});
    ASSERT_TRUE(v.ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    EXPECT_EQ(v.tamanoPedido, QSize(1280, 720)) << "the view gets the client area";
    EXPECT_FALSE(v.ventana.GetHandle()->isVisible());

    procesarEventos();
    EXPECT_EQ(v.app.arranques, 1);
    EXPECT_EQ(v.app.pluginsAlArrancar, kOrdenPlugins);
    EXPECT_EQ(v.app.argumentos, std::vector<std::string>{"--demo"});
    EXPECT_EQ(v.app.carpetaRecursos, "/opt/ralvenix/data/recursos");
    ASSERT_NE(v.app.vista, nullptr);
    EXPECT_EQ(v.app.vista->parentWidget(), v.ventana.GetHandle());
    EXPECT_EQ(v.app.vista->geometry(), v.ventana.ClientBounds());
    EXPECT_TRUE(v.ventana.GetHandle()->isVisible());
    EXPECT_GE(v.app.pinturas, 1);
}

TEST(EngineWindow, SinPrimerCuadroLaVentanaSigueOculta) {
    VentanaConApp v;
    v.app.anunciaPrimeraPantalla = false;
    ASSERT_TRUE(v.ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    procesarEventos();
    EXPECT_EQ(v.app.arranques, 1);
    EXPECT_FALSE(v.ventana.GetHandle()->isVisible());

    v.app.primeraPantallaLista();  // e.g. after an asynchronous start-up
    procesarEventos();
    EXPECT_TRUE(v.ventana.GetHandle()->isVisible());
}

TEST(EngineWindow, SinControladorNoSeAbre) {
    EngineWindow ventana(proyectoEnCarpeta("data"), [](QSize, const ProyectoMotor&) { return nullptr; });
    EXPECT_FALSE(ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    EXPECT_EQ(ventana.motor(), nullptr);
}

TEST(EngineWindow, ConLaVentanaNativaSeVanLaVistaYElMotor) {
    VentanaConApp v;
    ASSERT_TRUE(v.ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    procesarEventos();
    QPointer<QWidget> vista = v.app.vista;
    QPointer<Motor> motor = v.ventana.motor();
    ASSERT_TRUE(vista && motor);

    v.ventana.GetHandle()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v.ventana.GetHandle(), nullptr);
    EXPECT_TRUE(vista.isNull());
    EXPECT_TRUE(motor.isNull());
    EXPECT_EQ(v.ventana.motor(), nullptr);
}

TEST(EngineWindow, ElMotorSeEnteraDeQueCambianLasFuentes) {
    VentanaConApp v;
    ASSERT_TRUE(v.ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    procesarEventos();
    const int pinturas = v.app.pinturas;
    emit qGuiApp->fontDatabaseChanged();
    procesarEventos();
    EXPECT_GT(v.app.pinturas, pinturas) << "the view is drawn again";
}

TEST(EngineWindow, AbrirDeNuevoCambiaElControladorPorUnoNuevo) {
    VentanaConApp v;
    ASSERT_TRUE(v.ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    QPointer<Motor> primero = v.ventana.motor();
    ASSERT_TRUE(v.ventana.OpenWindow("Ralvenix", {10, 10}, {1280, 720}));
    EXPECT_TRUE(primero.isNull());
    EXPECT_NE(v.ventana.motor(), nullptr);
    EXPECT_EQ(v.controladores, 2);
}
