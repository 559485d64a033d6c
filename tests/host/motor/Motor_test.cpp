#include "motor/Motor.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "host/AppFalsa.h"

using namespace ralvenix::host;
using ralvenix::host::prueba::AppFalsa;
using ralvenix::host::prueba::procesarEventos;

namespace {

struct MotorConVista {
    AppFalsa app;
    std::unique_ptr<QWidget> vista = std::make_unique<QWidget>();
    std::unique_ptr<Motor> motor;

    explicit MotorConVista(std::vector<std::string> argumentos = {}) {
        vista->resize(200, 100);
        motor = std::make_unique<Motor>(app.puntoEntrada(), std::move(argumentos), "/opt/ralvenix/data/recursos",
                                        vista.get());
    }
};

}  // namespace

TEST(Motor, ArrancaLaAppDesdeElBucleConLoQueLePasaElHost) {
    MotorConVista m({"uno", "", "tres"});
    m.motor->arrancar();
    m.motor->registradorPlugin("PluginA");
    EXPECT_EQ(m.app.arranques, 0) << "the entry point runs from the loop, after the caller's next steps";

    procesarEventos();
    EXPECT_EQ(m.app.arranques, 1);
    EXPECT_EQ(m.app.argumentos, (std::vector<std::string>{"uno", "", "tres"}));
    EXPECT_EQ(m.app.pluginsAlArrancar, std::vector<std::string>{"PluginA"});
    EXPECT_EQ(m.app.vista, m.vista.get());
    EXPECT_EQ(m.app.carpetaRecursos, "/opt/ralvenix/data/recursos");
}

TEST(Motor, SinArgumentosLaAppNoRecibeLista) {
    MotorConVista m;
    m.motor->arrancar();
    procesarEventos();
    EXPECT_TRUE(m.app.argumentos.empty());
    EXPECT_TRUE(m.app.argvNulo);
}

TEST(Motor, NoDibujaCuadroHastaQueLaAppTieneSuPrimeraPantalla) {
    MotorConVista m;
    m.app.anunciaPrimeraPantalla = false;
    int cuadros = 0;
    m.motor->alSiguienteCuadro([&] { ++cuadros; });
    m.motor->arrancar();
    m.motor->programarCuadro();
    procesarEventos();
    EXPECT_EQ(cuadros, 0);
    EXPECT_EQ(m.app.pinturas, 0);

    m.app.primeraPantallaLista();
    procesarEventos();
    EXPECT_EQ(cuadros, 1);
    EXPECT_GE(m.app.pinturas, 1) << "the frame paints the app's screen, though no window shows it";

    // Each waiting callback runs once; a later announcement draws nothing new.
    m.app.primeraPantallaLista();
    m.motor->programarCuadro();
    procesarEventos();
    EXPECT_EQ(cuadros, 1);
}

TEST(Motor, LaAppPuedeAnunciarSuPantallaAunqueElMotorYaNoExista) {
    MotorConVista m;
    m.motor->arrancar();
    procesarEventos();
    m.motor.reset();
    m.app.primeraPantallaLista();  // must not touch the engine that is gone
    procesarEventos();
}

TEST(Motor, UnFalloDelPuntoDeEntradaSeInformaYNoEscapa) {
    QWidget vista;
    std::string fallo;
    Motor motor([](const ralvenix::ArranqueApp&) { throw std::runtime_error("sin base de datos"); }, {}, "", &vista);
    motor.alFallarArranque([&](const std::string& error) { fallo = error; });
    motor.arrancar();
    procesarEventos();
    EXPECT_EQ(fallo, "sin base de datos");
}

TEST(Motor, TrasCambiarLasFuentesLosWidgetsDeLaVistaSeRehacen) {
    struct Observador : QWidget {
        int cambios = 0;
        bool event(QEvent* e) override {
            if (e->type() == QEvent::FontChange) ++cambios;
            return QWidget::event(e);
        }
    };
    QWidget vista;
    auto* hijo = new Observador;
    hijo->setParent(&vista);
    Motor motor([](const ralvenix::ArranqueApp&) {}, {}, "", &vista);
    motor.recargarFuentesSistema();
    EXPECT_EQ(hijo->cambios, 1);
}
