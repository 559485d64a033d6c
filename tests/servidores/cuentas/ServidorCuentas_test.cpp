// The account service over HTTP, reached by the program's own account-functions client:
// what the program sends is what the service reads, and the service's answers are what
// the program shows. Other methods and oversized bodies are refused.
#include "cuentas/ServidorCuentas.h"

#include <httplib.h>
#include <gtest/gtest.h>

#include <thread>

#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "base/Json.h"
#include "cuentas/ClavesPublicadas.h"
#include "nucleoNube/FuncionesCuentaHttp.h"
#include "servidores/cuentas/AdminEmbebido_apoyo.h"
#include "servidores/cuentas/ClavesPrueba_apoyo.h"

namespace ralvenix::pruebas {
namespace {

using namespace std::chrono_literals;

// The program's sign-in as the account functions see it: a fixed token.
struct TokenFijo : plugins::IAutenticacion {
    std::string token;
    QCoro::Task<plugins::UsuarioNube> iniciarSesion(std::string, std::string) override { co_return plugins::UsuarioNube{}; }
    QCoro::Task<plugins::UsuarioNube> reautenticar(std::string, std::string) override { co_return plugins::UsuarioNube{}; }
    std::optional<plugins::UsuarioNube> usuarioActual() const override { return std::nullopt; }
    QCoro::Task<std::string> tokenIdentidad() override {
        std::string t = token;
        co_return t;
    }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string) override { co_return; }
    QCoro::Task<> cambiarContrasena(std::string) override { co_return; }
    QCoro::Task<std::string> eliminarUsuario() override { co_return std::string(); }
    QCoro::Task<> cerrarSesion() override { co_return; }
};

class ServidorCuentasTest : public ::testing::Test {
protected:
    ServidorCuentasTest() : claves(ClavesPrueba::crear()), publicador({{"k1", claves.certificadoPem}}) {
        plugins::embebido::OpcionesBackend o;
        o.archivo = carpeta.archivo("nube.sqlite");
        backend = plugins::embebido::BackendEmbebido::abrir(o);
        admin = std::make_shared<AdminEmbebido>(o.archivo);
        cuentas::ConfiguracionServicio config;
        config.version = {"1.0.0", "1.2.0", "", "", 3};
        servidor = std::make_unique<cuentas::ServidorCuentas>(
            servidores::EscuchaHttp{"127.0.0.1", 0, "", ""},
            std::make_shared<cuentas::ServicioCuentas>(
                config, admin, admin,
                std::make_shared<cuentas::VerificadorTokens>(
                    "demo", std::make_shared<cuentas::ClavesPublicadas>(publicador.url()), false)));
        puerto = servidor->escuchar();
        hilo = std::thread([this] { servidor->atender(); });
    }
    ~ServidorCuentasTest() override {
        servidor->detener();
        hilo.join();
    }

    plugins::FuncionesCuenta funciones() {
        return plugins::FuncionesCuenta(
            std::make_shared<plugins::FuncionesCuentaHttp>("http://127.0.0.1:" + std::to_string(puerto) + "/cuentas/", 5s),
            sesion);
    }

    ClavesPrueba claves;
    PublicadorClaves publicador;
    CarpetaTemporal carpeta;
    std::shared_ptr<plugins::embebido::BackendEmbebido> backend;
    std::shared_ptr<AdminEmbebido> admin;
    std::shared_ptr<TokenFijo> sesion = std::make_shared<TokenFijo>();
    std::unique_ptr<cuentas::ServidorCuentas> servidor;
    int puerto = 0;
    std::thread hilo;
};

TEST_F(ServidorCuentasTest, ElProgramaCreaYCambiaSuCuenta) {
    const auto version = esperarTarea(funciones().getVersion());
    EXPECT_EQ(version.estado, 200);
    EXPECT_EQ(leerJson(version.cuerpo).comoMapa().buscar("appVersion")->comoTexto(), "1.2.0");

    const auto alta = esperarTarea(funciones().createUser("ana@ejemplo.com", "clave-ana", "Ana", "555", "Bovino"));
    ASSERT_EQ(alta.estado, 200) << alta.cuerpo;
    const std::string uid = alta.cuerpo;
    EXPECT_EQ(admin->leer("user/" + uid)->buscar("nombre")->comoTexto(), "Ana");

    const auto repetida = esperarTarea(funciones().createUser("ana@ejemplo.com", "clave-ana", "Ana", "555", "Bovino"));
    EXPECT_EQ(repetida.estado, 409);
    EXPECT_EQ(repetida.cuerpo, "El correo ya está registrado en otra cuenta.");

    const auto sinToken = esperarTarea(funciones().changeUsername("Ana María", uid));
    EXPECT_EQ(sinToken.estado, 401);
    EXPECT_EQ(sinToken.cuerpo, "Inicia sesión de nuevo para hacer este cambio.");

    using std::chrono::duration_cast;
    const std::int64_t ahora =
        duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    sesion->token = tokenFirmado(claves, "k1", cargaToken("demo", uid, ahora));
    EXPECT_EQ(esperarTarea(funciones().changeUsername("Ana María", uid)).estado, 200);
    EXPECT_EQ(admin->leer("user/" + uid)->buscar("nombre")->comoTexto(), "Ana María");
}

TEST_F(ServidorCuentasTest, OtrosMetodosYCuerposEnormesSeRechazan) {
    httplib::Client c("127.0.0.1", puerto);
    EXPECT_EQ(c.Get("/cuentas/createUser")->status, 405);
    EXPECT_EQ(c.Post("/cuentas/getVersion", "{}", "application/json")->status, 405);
    EXPECT_EQ(c.Put("/cuentas/createUser", "{}", "application/json")->status, 405);
    EXPECT_EQ(c.Delete("/cuentas/deleteUser")->status, 405);
    const std::string enorme(cuentas::ServidorCuentas::kCuerpoMaximo + 1, ' ');
    EXPECT_EQ(c.Post("/cuentas/createUser", enorme, "application/json")->status, 413);
    EXPECT_EQ(c.Post("/cuentas/otraCosa", "{}", "application/json")->status, 404);
}

}  // namespace
}  // namespace ralvenix::pruebas
