// Account functions: what each does to the account and its profile, and that each acts
// only on the caller's own account.
#include "base/Json.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

class FuncionesCuentaNube : public ContratoNube {
protected:
    void SetUp() override {
        ContratoNube::SetUp();
        if (IsSkipped()) return;
        jefa = crearCuenta("jefa");
        fabrica->asignarTipoUsuario(jefa.uid, "superAdmin");
        cliente = fabrica->cliente();
        ana = crearYEntrar(cliente, "ana");
        funciones = std::make_unique<FuncionesCuenta>(cliente.funcionesCuenta());
    }

    Mapa perfil(const Cuenta& c) {
        ClienteNube propio = fabrica->cliente();
        esperar(propio.autenticacion->iniciarSesion(c.correo, c.contrasena));
        return esperar(propio.baseDatos().documento("user/" + c.uid).obtener()).datos;
    }

    Cuenta jefa, ana;
    ClienteNube cliente;
    std::unique_ptr<FuncionesCuenta> funciones;
};

TEST_P(FuncionesCuentaNube, GetVersionDiceLaVersion) {
    const RespuestaFuncion r = esperar(funciones->getVersion());
    ASSERT_EQ(r.estado, 200);
    const Mapa v = leerJson(r.cuerpo).comoMapa();
    for (const char* clave : {"minAppVersion", "appVersion", "appStoreLink", "playStoreLink"}) {
        SCOPED_TRACE(clave);
        ASSERT_TRUE(v.buscar(clave) && v.buscar(clave)->esTexto());
    }
    EXPECT_TRUE(v.buscar("databaseVersion")->esEntero());
    EXPECT_FALSE(v.buscar("appVersion")->comoTexto().empty());
}

TEST_P(FuncionesCuentaNube, CreateUserDejaElPerfil) {
    const Mapa p = perfil(ana);
    EXPECT_EQ(p.buscar("nombre")->comoTexto(), "ana");
    EXPECT_EQ(p.buscar("correo-electronico")->comoTexto(), "ana@ejemplo.com");
    RALVENIX_EXIGIR_O_SALTAR(Requisito::perfilPropioCompleto);
    EXPECT_EQ(p.buscar("telefono")->comoTexto(), "555-0100");
    EXPECT_EQ(p.buscar("especie")->comoTexto(), "Bovino");
}

TEST_P(FuncionesCuentaNube, CreateUserRechaza) {
    ClienteNube anonimo = fabrica->cliente();
    const FuncionesCuenta f = anonimo.funcionesCuenta();
    const struct {
        const char* nombre;
        const char* correo;
        const char* pass;
    } casos[] = {
        {"correo repetido", "ANA@ejemplo.com", "otra-clave"},
        {"correo mal formado", "ana-ejemplo.com", "otra-clave"},
        {"contraseña corta", "nuevo@ejemplo.com", "12345"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const RespuestaFuncion r = esperar(f.createUser(c.correo, c.pass, "X", "1", "Ovino"));
        EXPECT_NE(r.estado, 200);
        EXPECT_FALSE(r.cuerpo.empty());
    }
    EXPECT_EQ(esperar(anonimo.funcionesCuenta().createUser("nuevo@ejemplo.com", "123456", "X", "1", "Ovino")).estado, 200);
}

TEST_P(FuncionesCuentaNube, CambiosDelPropioPerfil) {
    EXPECT_EQ(esperar(funciones->changeUsername("  Ana María ", ana.uid)).estado, 200);
    EXPECT_EQ(esperar(funciones->changePhone("555-0199", ana.uid)).estado, 200);
    EXPECT_EQ(esperar(funciones->changeEmail("ana.maria@ejemplo.com", ana.uid)).estado, 200);
    Cuenta nueva = ana;
    nueva.correo = "ana.maria@ejemplo.com";
    const Mapa p = perfil(nueva);  // signs in with the new address
    EXPECT_EQ(p.buscar("nombre")->comoTexto(), "Ana María");
    EXPECT_EQ(p.buscar("correo-electronico")->comoTexto(), "ana.maria@ejemplo.com");
    EXPECT_EQ(codigoDe(fabrica->cliente().autenticacion->iniciarSesion(ana.correo, ana.contrasena)), "invalid-credential");
    RALVENIX_EXIGIR_O_SALTAR(Requisito::perfilPropioCompleto);
    EXPECT_EQ(p.buscar("telefono")->comoTexto(), "555-0199");
}

TEST_P(FuncionesCuentaNube, NadieCambiaLaCuentaDeOtro) {
    const Mapa antes = perfil(jefa);
    ClienteNube sinSesion = fabrica->cliente();
    const FuncionesCuenta anonimas = sinSesion.funcionesCuenta();
    const struct {
        const char* nombre;
        std::function<QCoro::Task<RespuestaFuncion>()> llamar;
    } intentos[] = {
        {"nombre ajeno", [&] { return funciones->changeUsername("intruso", jefa.uid); }},
        {"teléfono ajeno", [&] { return funciones->changePhone("000", jefa.uid); }},
        {"correo ajeno", [&] { return funciones->changeEmail("intruso@ejemplo.com", jefa.uid); }},
        {"borrar a otra con mi token", [&]() -> QCoro::Task<RespuestaFuncion> {
             const std::string token = co_await cliente.autenticacion->tokenIdentidad();
             auto resultado = co_await funciones->deleteUser(jefa.uid, token);
             co_return resultado;
         }},
        {"sin sesión", [&] { return anonimas.changeUsername("intruso", jefa.uid); }},
        {"sin token", [&] { return anonimas.deleteUser(jefa.uid, ""); }},
        {"token falso", [&] { return anonimas.deleteUser(jefa.uid, "xx.yy"); }},
    };
    for (const auto& intento : intentos) {
        SCOPED_TRACE(intento.nombre);
        const RespuestaFuncion r = esperar(intento.llamar());
        EXPECT_NE(r.estado, 200);
        EXPECT_FALSE(r.cuerpo.empty());
    }
    EXPECT_EQ(perfil(jefa), antes);
}

TEST_P(FuncionesCuentaNube, DeleteUserQuitaLoQueQuedaDeLaCuenta) {
    const std::string raiz = "user/" + ana.uid + "/datosSincronizados/dietas/registros";
    esperar(cliente.baseDatos().documento(raiz + "/d1").establecer({{"nombre", "Dieta"}}));
    const std::string prueba = esperar(cliente.autenticacion->eliminarUsuario());
    EXPECT_EQ(esperar(funciones->deleteUser(ana.uid, prueba)).estado, 200);

    ClienteNube admin = fabrica->cliente();
    esperar(admin.autenticacion->iniciarSesion(jefa.correo, jefa.contrasena));
    EXPECT_FALSE(esperar(admin.baseDatos().documento("user/" + ana.uid).obtener()).existe);
    EXPECT_TRUE(esperar(admin.baseDatos().coleccion(raiz).obtener()).documentos.empty());
}

// The deletion as the program sends it, while the account still exists: one request takes
// the sign-in account, the profile and the records.
TEST_P(FuncionesCuentaNube, DeleteUserDeUnaCuentaVivaLaQuitaEntera) {
    const std::string raiz = "user/" + ana.uid + "/datosSincronizados/dietas/registros";
    esperar(cliente.baseDatos().documento(raiz + "/d1").establecer({{"nombre", "Dieta"}}));
    const std::string token = esperar(cliente.autenticacion->tokenIdentidad());
    ASSERT_EQ(esperar(funciones->deleteUser(ana.uid, token)).estado, 200);

    EXPECT_EQ(codigoDe(fabrica->cliente().autenticacion->iniciarSesion(ana.correo, ana.contrasena)), "invalid-credential");
    ClienteNube admin = fabrica->cliente();
    esperar(admin.autenticacion->iniciarSesion(jefa.correo, jefa.contrasena));
    EXPECT_FALSE(esperar(admin.baseDatos().documento("user/" + ana.uid).obtener()).existe);
    EXPECT_TRUE(esperar(admin.baseDatos().coleccion(raiz).obtener()).documentos.empty());
}

// A deleted account's identity token outlives the account on a hosted project (up to an
// hour): with it, nothing is written under the purged area again, neither a document the
// clean-up removed nor a new one; another account still writes its own.
TEST_P(FuncionesCuentaNube, TrasDeleteUserSuTokenNoEscribeEnSuArea) {
    const std::string raiz = "user/" + ana.uid + "/datosSincronizados/dietas/registros";
    esperar(cliente.baseDatos().documento(raiz + "/d1").establecer({{"nombre", "Dieta"}}));
    ClienteNube otro = fabrica->cliente();  // another machine of ana's, its token still fresh
    esperar(otro.autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    const BaseDatosNube db = otro.baseDatos();
    const std::string prueba = esperar(cliente.autenticacion->eliminarUsuario());
    ASSERT_EQ(esperar(funciones->deleteUser(ana.uid, prueba)).estado, 200);

    const struct {
        const char* caso;
        std::string ruta;
        Mapa datos;
    } escrituras[] = {
        {"el documento purgado", raiz + "/d1", {{"nombre", "otra vez"}}},
        {"un documento nuevo", raiz + "/d2", {{"nombre", "nueva"}}},
        {"una copia de seguridad", "user/" + ana.uid + "/CopiaSeguridad/c1", {{"version", std::int64_t{1}}}},
    };
    for (const auto& e : escrituras) {
        SCOPED_TRACE(e.caso);
        EXPECT_NE(codigoDe(db.documento(e.ruta).establecer(e.datos)), "");
    }
    ClienteNube admin = fabrica->cliente();
    esperar(admin.autenticacion->iniciarSesion(jefa.correo, jefa.contrasena));
    EXPECT_TRUE(esperar(admin.baseDatos().coleccion(raiz).obtener()).documentos.empty());
    const std::string propio = "user/" + jefa.uid + "/datosSincronizados/dietas/registros/d1";
    EXPECT_EQ(codigoDe(admin.baseDatos().documento(propio).establecer({{"nombre", "de la jefa"}})), "");
}

// Deleting a live account asks for a sign-in of the last five minutes: an older one is
// refused and changes nothing.
TEST_P(FuncionesCuentaNube, DeleteUserDeUnaCuentaVivaPideHaberEntradoHacePoco) {
    const Mapa antes = perfil(ana);
    const std::string token = esperar(cliente.autenticacion->tokenIdentidad());
    fabrica->adelantarRelojDeFunciones(6 * 60 * 1'000'000LL);
    const RespuestaFuncion r = esperar(funciones->deleteUser(ana.uid, token));
    EXPECT_EQ(r.estado, 401);
    EXPECT_FALSE(r.cuerpo.empty());
    EXPECT_EQ(perfil(ana), antes);  // and ana still signs in
}

TEST_P(FuncionesCuentaNube, DeleteUserConElTokenDeUnaSesionCerradaNoHaceNada) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::sesionCerradaEnFunciones);
    const Mapa antes = perfil(ana);
    const std::string token = esperar(cliente.autenticacion->tokenIdentidad());
    esperar(cliente.autenticacion->cerrarSesion());
    EXPECT_NE(esperar(funciones->deleteUser(ana.uid, token)).estado, 200);
    EXPECT_EQ(perfil(ana), antes);
}

INSTANTIATE_TEST_SUITE_P(Nube, FuncionesCuentaNube, ::testing::ValuesIn(fabricasNube()), nombreFabrica);

}  // namespace
}  // namespace ralvenix::plugins::pruebas
