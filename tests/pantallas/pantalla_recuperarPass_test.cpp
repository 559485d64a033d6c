// Recovery: the e-mail lands in the outbox, the code resets the password here, and the new
// password signs in; a failed request shows one dialog and no panel.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/pantalla_recuperarPass.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class RecuperacionTest : public ::testing::Test {
protected:
    EntornoPantallas e;
    pantalla_recuperarPass* pantalla = nullptr;

    // Called by each test instead of SetUp, so that an account or a replaced port can be in place
    // before the screen exists.
    void abrir() {
        auto p = std::make_unique<pantalla_recuperarPass>();
        pantalla = p.get();
        e.marco()->abrirEncima(std::move(p));
        VentanaPrueba::procesar();
    }
};

TEST_F(RecuperacionTest, CorreoCodigoYNuevaContrasena) {
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
    abrir();
    // The field is still empty, so this first request ends at the field's own message.
    esperarTarea(pantalla->solicitar());
    EXPECT_EQ(pantalla->campoCorreo()->mensaje(), QStringLiteral("El campo no puede quedar vacío"));
    // The spaces are typed on purpose: a code can arrive only if the address is trimmed before the
    // request.
    QTest::keyClicks(pantalla->campoCorreo()->edicion(), QStringLiteral(" ana@ejemplo.com "));
    esperarTarea(pantalla->solicitar());
    ASSERT_TRUE(pantalla->enviado());
    const std::string codigo = e.ultimoCodigoRestablecimiento();
    ASSERT_FALSE(codigo.empty());
    ASSERT_NE(pantalla->botonCodigo(), nullptr);

    // The task stays pending while its dialog is open, so it is kept and awaited only after the
    // second Accept. Waiting for it here would block on a dialog that nobody answers.
    auto t = pantalla->restablecerConCodigo();
    VentanaPrueba::procesar();
    DialogoEnVentana* d = dialogoSuperior(e.marco());
    ASSERT_NE(d, nullptr);
    auto campos = hijosDeTipo<CampoTexto>(d);
    // Guards the indexes below, which follow the dialog's order: code, new password, repetition.
    ASSERT_EQ(campos.size(), 3u);
    QTest::keyClicks(campos[0]->edicion(), QString::fromStdString(" " + codigo + " "));
    QTest::keyClicks(campos[1]->edicion(), QStringLiteral("Nueva1234"));
    // One character short of "Nueva1234", so the first Accept must leave the dialog open; the
    // message appears on the password field, campos[1], not on the repetition.
    QTest::keyClicks(campos[2]->edicion(), QStringLiteral("Nueva123"));
    botonCon(d, QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(campos[1]->mensaje(), QStringLiteral("La contraseña no coincide"));
    // Key presses add to the text, so "Nueva123" plus "4" now equals the password and the second
    // Accept can finish the task.
    QTest::keyClicks(campos[2]->edicion(), QStringLiteral("4"));
    botonCon(d, QStringLiteral("Aceptar"))->click();
    esperarTarea(std::move(t));
    VentanaPrueba::procesar();
    EXPECT_EQ(e.marco()->alertas().textoVisible(),
              QStringLiteral("Contraseña restablecida; inicia sesión con la nueva."));
    // Both directions matter: the new password has to work and the old one has to stop working.
    EXPECT_NO_THROW(esperarTarea(e.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Nueva1234")));
    EXPECT_THROW(esperarTarea(e.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123")),
                 plugins::ErrorNube);
}

TEST_F(RecuperacionTest, DireccionDesconocidaIgualQueConocida) {
    abrir();
    // No account is created in this test, so the address is unknown. The screen still reports the
    // request as sent, the same as for a known address, and only the absent code shows the
    // difference.
    QTest::keyClicks(pantalla->campoCorreo()->edicion(), QStringLiteral("nadie@ejemplo.com"));
    esperarTarea(pantalla->solicitar());
    EXPECT_TRUE(pantalla->enviado());
    EXPECT_EQ(e.ultimoCodigoRestablecimiento(), "");
}

TEST_F(RecuperacionTest, UnaSolicitudFallidaMuestraErrorYConservaElCampo) {
    // Only the reset request fails; the other calls complete with empty results, so the error on
    // screen can have no other source.
    class SinServicio : public plugins::IAutenticacion {
    public:
        QCoro::Task<plugins::UsuarioNube> iniciarSesion(std::string, std::string) override { co_return {}; }
        QCoro::Task<plugins::UsuarioNube> reautenticar(std::string, std::string) override { co_return {}; }
        std::optional<plugins::UsuarioNube> usuarioActual() const override { return std::nullopt; }
        QCoro::Task<std::string> tokenIdentidad() override { co_return std::string(); }
        QCoro::Task<> enviarCorreoRestablecimiento(std::string) override {
            throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin conexión");
            // Never reached, but its presence makes the function a coroutine: the exception is
            // stored in the task and surfaces where the task is awaited, not at the call itself.
            co_return;
        }
        QCoro::Task<> cambiarContrasena(std::string) override { co_return; }
        QCoro::Task<std::string> eliminarUsuario() override { co_return std::string(); }
        QCoro::Task<> cerrarSesion() override { co_return; }
    };
    // Replaced before abrir, so the screen meets the failing service from the moment it is
    // created.
    puertosPantallas().autenticacion = std::make_shared<SinServicio>();
    abrir();
    QTest::keyClicks(pantalla->campoCorreo()->edicion(), QStringLiteral("ana@ejemplo.com"));
    esperarTarea(pantalla->solicitar());
    VentanaPrueba::procesar();
    EXPECT_FALSE(pantalla->enviado());
    // The failure path must clear the busy state too, or the user could not try again.
    EXPECT_FALSE(pantalla->ocupado());
    DialogoEnVentana* d = dialogoSuperior(e.marco());
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(textosDe(d).contains(QStringLiteral("ERROR")));
    EXPECT_TRUE(textosDe(d).contains(QStringLiteral("No se pueden alcanzar los datos de la nube en este momento; inténtalo más tarde.")));
    EXPECT_EQ(pantalla->campoCorreo()->edicion()->text(), QStringLiteral("ana@ejemplo.com"));
}

}  // namespace
