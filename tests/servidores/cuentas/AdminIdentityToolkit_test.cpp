// The account service's admin access to the sign-in accounts, on the sign-in emulator
// (RALVENIX_EMULADOR_AUTENTICACION), each case in a tenant of its own: an account it
// creates signs in, its lookup, its change of address, its deletion, and the refusals
// with our codes.
#include "cuentas/AdminIdentityToolkit.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "comunNube/ErrorNube.h"
#include "cuentas/ClienteSaliente.h"
#include "servidores/cuentas/Emuladores_apoyo.h"

namespace ralvenix::pruebas {
namespace {

// gtest builds a new fixture for each test, so the tenant name is made anew before SetUp uses it.
class AdminIdentityToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        emulador = emuladorDe("RALVENIX_EMULADOR_AUTENTICACION");
        // A skip in SetUp also keeps the test body from running, so no test meets a null admin.
        if (!emulador) GTEST_SKIP() << "sin emulador de inicio de sesión (RALVENIX_EMULADOR_AUTENTICACION)";
        admin = std::make_unique<cuentas::AdminIdentityToolkit>(proyectoAutenticacion(), *emulador,
                                                                cuentas::CredencialAdmin::deEmulador(), inquilino);
    }

    // Signs in as the program does (the API key's project, this tenant): the uid, or the
    // error the service gave.
    std::string entrar(const std::string& correo, const std::string& contrasena) {
        cuentas::PeticionSaliente p;
        p.metodo = "POST";
        // The emulator takes the real service's host name as the first segment of the path, after
        // its own address.
        p.url = "http://" + *emulador + "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=clave";
        // tenantId confines the sign-in to this tenant's accounts; without it the project's own
        // accounts would be searched.
        p.cuerpo = escribirJson(Valor(Mapa{{"email", correo}, {"password", contrasena}, {"tenantId", inquilino},
                                           {"returnSecureToken", true}}));
        const cuentas::RespuestaSaliente r = cuentas::enviarSaliente(p);
        const Valor v = leerJson(r.cuerpo);
        // Success gives the bare uid, and a refusal gives text starting with "error ", so one
        // comparison with the uid tells them apart.
        if (r.estado == 200) return v.comoMapa().buscar("localId")->comoTexto();
        return "error " + v.comoMapa().buscar("error")->comoMapa().buscar("message")->comoTexto();
    }

    // Returns "" when the call completes. Other exception types pass through and fail the test.
    static std::string codigoDe(const std::function<void()>& f) {
        try {
            f();
            return "";
        } catch (const plugins::ErrorNube& e) {
            return e.codigo();
        }
    }

    std::optional<std::string> emulador;
    std::string inquilino = nombreDePrueba("admin");
    std::unique_ptr<cuentas::AdminIdentityToolkit> admin;
};

// The steps build on one account: the uid and password must survive the change of address, and the
// old address must stop working. After deletion, both the lookup and the sign-in must fail.
TEST_F(AdminIdentityToolkitTest, CreaConsultaCambiaYBorra) {
    const std::string uid = admin->crear("ana@ejemplo.com", "clave-ana");
    ASSERT_FALSE(uid.empty());
    EXPECT_TRUE(admin->existe(uid));
    EXPECT_FALSE(admin->existe("nadie"));
    EXPECT_EQ(entrar("ana@ejemplo.com", "clave-ana"), uid);

    admin->cambiarCorreo(uid, "ana.maria@ejemplo.com");
    EXPECT_EQ(entrar("ana.maria@ejemplo.com", "clave-ana"), uid);
    EXPECT_NE(entrar("ana@ejemplo.com", "clave-ana"), uid);

    admin->eliminar(uid);
    EXPECT_FALSE(admin->existe(uid));
    EXPECT_NE(entrar("ana.maria@ejemplo.com", "clave-ana"), uid);
    EXPECT_EQ(codigoDe([&] { admin->eliminar(uid); }), "") << "an account already gone is no error";
}

TEST_F(AdminIdentityToolkitTest, RechazosConNuestrosCodigos) {
    // This account must exist before the table runs, since both address-in-use cases collide with
    // it.
    const std::string beto = admin->crear("beto@ejemplo.com", "clave-beto");
    // The lambdas run in the loop below, not while the table is built, so each refusal is caught
    // under its own trace.
    const struct {
        const char* caso;
        std::function<void()> llamada;
        const char* codigo;
    } casos[] = {
        {"correo en uso", [&] { admin->crear("beto@ejemplo.com", "otra-clave"); }, "email-already-in-use"},
        {"correo en uso al cambiar",
         [&] {
             // Needs a second account, because the clash only arises when a different account asks
             // for beto's address.
             const std::string ana = admin->crear("ana@ejemplo.com", "clave-ana");
             admin->cambiarCorreo(ana, "beto@ejemplo.com");
         },
         "email-already-in-use"},
        {"correo mal formado", [&] { admin->crear("beto-ejemplo.com", "clave-beto"); }, "invalid-email"},
        {"contraseña corta", [&] { admin->crear("carla@ejemplo.com", "123"); }, "weak-password"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(codigoDe(c.llamada), c.codigo);
    }
    // The refused creation used another password; signing in with the first one and getting the
    // same uid shows it replaced nothing.
    EXPECT_EQ(entrar("beto@ejemplo.com", "clave-beto"), beto);
}

TEST_F(AdminIdentityToolkitTest, LasCuentasDeUnInquilinoNoEntranEnOtro) {
    const std::string uid = admin->crear("ana@ejemplo.com", "clave-ana");
    // Same project and emulator, differing only in the tenant, so the results below come from the
    // tenant boundary.
    cuentas::AdminIdentityToolkit otro(proyectoAutenticacion(), *emulador, cuentas::CredencialAdmin::deEmulador(),
                                       nombreDePrueba("otro"));
    EXPECT_FALSE(otro.existe(uid));
    EXPECT_FALSE(otro.crear("ana@ejemplo.com", "clave-ana").empty());  // the address is free there
}

}  // namespace
}  // namespace ralvenix::pruebas
