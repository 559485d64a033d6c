// The sign-in screen on an embedded backend: refused fields send nothing; each failure
// shows its one dialog and keeps both fields; success reaches the shell for good.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "UI/Entradas/CampoTexto.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/apoyo/DocumentosInertes.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Answers every sign-in after a delay (for the time limit).
class AutenticacionLenta : public plugins::IAutenticacion {
public:
    // The wrapper shares ownership of the real backend and delays nothing but iniciarSesion. The
    // other calls go straight through, so usuarioActual gives the same answer here as on the
    // wrapped object.
    explicit AutenticacionLenta(std::shared_ptr<plugins::IAutenticacion> base) : base_(std::move(base)) {}
    QCoro::Task<plugins::UsuarioNube> iniciarSesion(std::string c, std::string p) override {
        // The wait comes before the backend is asked: for the first 300 ms this call has signed
        // nobody in, and that is the window the tests use to run out of time or to close the
        // screen.
        co_await esperarDurante(std::chrono::milliseconds(300));
        auto r = co_await base_->iniciarSesion(std::move(c), std::move(p));
        co_return r;
    }
    // A plain function, not a coroutine: it returns the backend's own task, and the strings are
    // moved into that call, which takes them by value, so nothing refers back to these parameters.
    QCoro::Task<plugins::UsuarioNube> reautenticar(std::string c, std::string p) override {
        return base_->reautenticar(std::move(c), std::move(p));
    }
    std::optional<plugins::UsuarioNube> usuarioActual() const override { return base_->usuarioActual(); }
    QCoro::Task<std::string> tokenIdentidad() override { return base_->tokenIdentidad(); }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string c) override {
        return base_->enviarCorreoRestablecimiento(c);
    }
    QCoro::Task<> cambiarContrasena(std::string n) override { return base_->cambiarContrasena(n); }
    QCoro::Task<std::string> eliminarUsuario() override { return base_->eliminarUsuario(); }
    QCoro::Task<> cerrarSesion() override { return base_->cerrarSesion(); }

private:
    std::shared_ptr<plugins::IAutenticacion> base_;
};

// A cloud where no document exists.
using DocumentosVacios = DocumentosInertes;

class InicioSesionTest : public ::testing::Test {
protected:
    EntornoPantallas e;
    // Not owned: the frame takes the screen in SetUp, so this pointer dangles once a test makes
    // the frame replace its screens.
    pantalla_inicarSesion* pantalla = nullptr;

    // The account exists before the test types anything; UnCampoRechazadoNoEnviaNada also counts
    // on its creation leaving nobody signed in.
    void SetUp() override {
        e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana Lopez");
        auto p = std::make_unique<pantalla_inicarSesion>();
        // Taken before the move below, which leaves p null.
        pantalla = p.get();
        e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
    }
    // Sends key presses, which add to what a field already holds, so a second call would append to
    // the first text.
    void escribir(const QString& correo, const QString& contrasena) {
        QTest::keyClicks(pantalla->campoCorreo()->edicion(), correo);
        QTest::keyClicks(pantalla->campoContrasena()->edicion(), contrasena);
    }
    // The one dialog shown, its title and message; it is then closed.
    QStringList cerrarDialogo() {
        // Pending events run first so that a dialog just opened can be found, and again after the
        // click so that it is gone before the next lookup. The texts are copied before the click,
        // as closing may destroy the dialog. With no dialog the list is empty, so a caller's
        // contains check fails instead of crashing.
        VentanaPrueba::procesar();
        DialogoEnVentana* d = dialogoSuperior(e.marco());
        if (!d) return {};
        QStringList t = textosDe(d);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        VentanaPrueba::procesar();
        return t;
    }
    // Compares the raw text, so spaces typed around the address must still be there.
    void comprobarCamposIntactos(const QString& correo, const QString& contrasena) {
        EXPECT_FALSE(pantalla->ocupado());
        EXPECT_EQ(pantalla->campoCorreo()->edicion()->text(), correo);
        EXPECT_EQ(pantalla->campoContrasena()->edicion()->text(), contrasena);
    }
};

TEST_F(InicioSesionTest, UnCampoRechazadoNoEnviaNada) {
    // "Clav1" has five characters, one below the minimum of six, so the password alone stops the
    // sign-in.
    escribir(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Clav1"));
    esperarTarea(pantalla->iniciarSesion());
    EXPECT_EQ(pantalla->campoContrasena()->mensaje(), QStringLiteral("La contraseña no debe ser menor a 6 caracteres"));
    EXPECT_FALSE(e.cliente.autenticacion->usuarioActual().has_value());
    EXPECT_EQ(dialogoSuperior(e.marco()), nullptr);
}

TEST_F(InicioSesionTest, ContrasenaEquivocadaYSextoIntento) {
    // Eight characters pass the length rule, so the refusal has to come from the backend.
    const QString correo = QStringLiteral("ana@ejemplo.com"), mala = QStringLiteral("Otra1234");
    escribir(correo, mala);
    // The fields are typed once, before the loop, so each later attempt sends what the screen
    // kept. Attempts 1 to 5 expect the credentials message; at 6 the condition intento <= 5 is
    // false and the limit message is due.
    for (int intento = 1; intento <= 6; ++intento) {
        esperarTarea(pantalla->iniciarSesion());
        const QStringList t = cerrarDialogo();
        ASSERT_TRUE(t.contains(QStringLiteral("ERROR"))) << intento;
        const QString esperado =
            intento <= 5
                ? QStringLiteral(
                      "Credenciales invalidas por favor de revisar que su usuario y contraseña sean correctos.")
                : QStringLiteral(
                      "Se han superado los intentos de inicio de sesión del dispositivo inténtelo mas tarde o "
                      "restablezca su contraseña.");
        EXPECT_TRUE(t.contains(esperado)) << intento << " " << t.join('|').toStdString();
        comprobarCamposIntactos(correo, mala);
    }
}

TEST_F(InicioSesionTest, TiempoAgotadoConLimiteInyectado) {
    // The screen is already open from SetUp, so the swap takes effect only because the sign-in
    // reads the port when it runs.
    puertosPantallas().autenticacion = std::make_shared<AutenticacionLenta>(e.cliente.autenticacion);
    // 50 ms against a delay of 300 ms: the limit ends the wait about 250 ms before the backend is
    // even asked.
    puertosPantallas().limites.inicioSesion = std::chrono::milliseconds(50);
    escribir(QStringLiteral(" ana@ejemplo.com "), QStringLiteral("Clave123"));
    esperarTarea(pantalla->iniciarSesion());
    EXPECT_TRUE(cerrarDialogo().contains(QStringLiteral("Tiempo de espera excedido al iniciar sesión.")));
    comprobarCamposIntactos(QStringLiteral(" ana@ejemplo.com "), QStringLiteral("Clave123"));
    // This ends some 450 ms after the start, well past the 300 ms delay, so a late sign-in has had
    // time to act.
    QTest::qWait(400);  // the late answer changes nothing
    EXPECT_EQ(e.marco()->pantallaActual(), pantalla);
}

TEST_F(InicioSesionTest, SinPerfilAvisaYNoGuardaNada) {
    // Authentication stays real and accepts the password, so the failure comes from the missing
    // profile. The capture creates the documents once, and every call of the port shares them.
    puertosPantallas().nube = [docs = std::make_shared<DocumentosVacios>()] { return plugins::BaseDatosNube(docs); };
    escribir(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Clave123"));
    esperarTarea(pantalla->iniciarSesion());
    const QStringList t = cerrarDialogo();
    EXPECT_TRUE(t.contains(QStringLiteral("ERROR DE BASE DE DATOS")));
    EXPECT_TRUE(t.contains(
        QStringLiteral("Ha ocurrido un error al intentar traer la información del usuario de la base de datos")));
    comprobarCamposIntactos(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Clave123"));
    const auto guardado = esperarTarea(puertosPantallas().isar().getUserConfig());
    EXPECT_EQ(guardado->status, kEstadoUserNotLogin);
    EXPECT_TRUE(e.espejosIniciados().empty() || e.espejosIniciados().back().empty());
}

TEST_F(InicioSesionTest, ExitoLlegaAlMenuConEspejoYRegistroSinVuelta) {
    // The padded address must still match the account, so the spaces have to be dropped before it
    // is sent.
    escribir(QStringLiteral("  ana@ejemplo.com "), QStringLiteral("Clave123"));
    esperarTarea(pantalla->iniciarSesion());
    VentanaPrueba::procesar();
    // Flushes the deferred deletes, so the sign-in screen that the menu replaced is destroyed by
    // now; pantalla must not be used below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(dynamic_cast<menuScreen*>(e.marco()->pantallaActual()), nullptr);
    // A depth of one means the menu has nothing beneath it to go back to.
    EXPECT_EQ(e.marco()->profundidad(), 1);
    const std::string uid = e.cliente.autenticacion->usuarioActual()->uid;
    // The mirror turns to the account once the switches asked before it (the start's, for
    // nobody) are done: on a loaded machine, after the menu shows.
    EXPECT_TRUE(esperarQue([&] { return !e.espejosIniciados().empty() && e.espejosIniciados().back() == uid; }))
        << (e.espejosIniciados().empty() ? std::string("ninguno") : e.espejosIniciados().back());
    EXPECT_TRUE(e.sistema().escuchandoPerfil());
    const auto guardado = esperarTarea(puertosPantallas().isar().getUserConfig());
    EXPECT_EQ(guardado->status, kEstadoUserLogin);
    EXPECT_EQ(guardado->idFirebase, uid);
    EXPECT_EQ(guardado->name, "Ana Lopez");
    EXPECT_EQ(guardado->espInteres, "Ovinos");
    EXPECT_EQ(guardado->dietasRecibidas, 0);
    EXPECT_EQ(guardado->isLogin, true);
}

TEST_F(InicioSesionTest, UnaPantallaCerradaDuranteLaEsperaNoSeToca) {
    puertosPantallas().autenticacion = std::make_shared<AutenticacionLenta>(e.cliente.autenticacion);
    escribir(QStringLiteral("ana@ejemplo.com"), QStringLiteral("Clave123"));
    // QCoro runs a task at once up to its first real wait, so the sign-in is already suspended in
    // the delay when the screen is taken away.
    auto t = pantalla->iniciarSesion();
    // Replacing the stack and flushing the deferred deletes destroys the screen before the answer
    // comes; the task then resumes without it.
    e.marco()->reemplazarPila(std::make_unique<QWidget>());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    esperarTarea(std::move(t));
    EXPECT_EQ(e.marco()->profundidad(), 1);
    // A continuation that still opened the menu would show up here, or as a second level in the
    // depth above.
    EXPECT_EQ(dynamic_cast<menuScreen*>(e.marco()->pantallaActual()), nullptr);
}

}  // namespace
