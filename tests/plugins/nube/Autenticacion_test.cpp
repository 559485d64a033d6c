// Sign-in: accounts, refusals with their codes, the brake on failed tries, reset e-mails,
// password change, deletion, re-authentication and the session kept between runs.
#include <map>
#include <set>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

// One minute in microseconds: 60 * 1,000,000 = 60,000,000.
constexpr std::int64_t kMinuto = 60LL * 1'000'000;

class Autenticacion : public ContratoNube {
protected:
    void SetUp() override {
        ContratoNube::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the account would be created in a skipped test.
        if (IsSkipped()) return;
        ana = crearCuenta("ana");
        cliente = fabrica->cliente();
    }

    IAutenticacion& auth() { return *cliente.autenticacion; }
    // Gives the error code of a sign-in, or an empty string when it succeeds.
    std::string entrar(const std::string& correo, const std::string& contrasena) {
        return codigoDe(auth().iniciarSesion(correo, contrasena));
    }

    Cuenta ana;
    ClienteNube cliente;
};

TEST_P(Autenticacion, EntraConCorreoYContrasena) {
    EXPECT_FALSE(auth().usuarioActual());
    // Without a session the token is empty; asking for it is not an error.
    EXPECT_EQ(esperar(auth().tokenIdentidad()), "");
    // Blanks around the address and its capitals do not matter: the user comes back with the
    // address in its trimmed, lower-case form.
    const UsuarioNube u = esperar(auth().iniciarSesion("  ANA@ejemplo.com ", ana.contrasena));
    EXPECT_EQ(u, (UsuarioNube{ana.uid, "ana@ejemplo.com"}));
    EXPECT_EQ(auth().usuarioActual(), u);
    EXPECT_FALSE(esperar(auth().tokenIdentidad()).empty());
}

TEST_P(Autenticacion, RechazosConSuCodigo) {
    const struct {
        const char* correo;
        const char* contrasena;
        const char* codigo;
    } casos[] = {
        {"ana@ejemplo.com", "otra-clave", "invalid-credential"},
        {"nadie@ejemplo.com", "clave-ana", "invalid-credential"},
        {"no-es-correo", "clave-ana", "invalid-email"},
    };
    // A refusal must also leave no half-open session behind.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.correo);
        EXPECT_EQ(entrar(c.correo, c.contrasena), c.codigo);
        EXPECT_FALSE(auth().usuarioActual());
    }
}

TEST_P(Autenticacion, DemasiadosIntentosFrenanAunConLaClaveBuena) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::frenoDeIntentos);
    RALVENIX_EXIGIR_O_SALTAR(Requisito::moverReloj);
    // Five failures use up the allowance, so the sixth try is refused although its password is
    // right.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(entrar(ana.correo, "mala"), "invalid-credential");
    EXPECT_EQ(entrar(ana.correo, ana.contrasena), "too-many-requests");
    EXPECT_EQ(crearCuenta("beto").correo, "beto@ejemplo.com");  // other accounts are not held up
    // Sixteen minutes later the brake must have let go, and the same password works again.
    fabrica->adelantarReloj(16 * kMinuto);
    EXPECT_EQ(entrar(ana.correo, ana.contrasena), "");
}

TEST_P(Autenticacion, IntentosALaVezFrenanComoIntentosSeguidos) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::frenoDeIntentos);
    // Forty wrong passwords sent at once, then the right one: the slow password check must
    // not let them all through before the first failure counts.
    std::vector<ClienteNube> clientes;
    // A QCoro task starts running as soon as it is called, so all 41 tries are under way before
    // the loop further down waits for the first. Each try has its own client, and clientes keeps
    // them alive until then.
    std::vector<QCoro::Task<UsuarioNube>> intentos;
    for (int i = 0; i <= 40; ++i) {
        clientes.push_back(fabrica->cliente());
        intentos.push_back(clientes.back().autenticacion->iniciarSesion(
            ana.correo, i < 40 ? "mala-" + std::to_string(i) : ana.contrasena));
    }
    std::map<std::string, int> codigos;
    for (auto& t : intentos) ++codigos[codigoDe(std::move(t))];
    // 41 tries are 5 + 36: five wrong passwords are really checked, and the other 35 are turned
    // away together with the right one. Had the right one got in, the map would hold an entry
    // under the empty code.
    EXPECT_EQ(codigos, (std::map<std::string, int>{{"invalid-credential", 5}, {"too-many-requests", 36}}));
    EXPECT_EQ(entrar(ana.correo, ana.contrasena), "too-many-requests");
}

TEST_P(Autenticacion, CorreoDeRestablecimiento) {
    esperar(auth().enviarCorreoRestablecimiento(" Ana@Ejemplo.com"));
    esperar(auth().enviarCorreoRestablecimiento("nadie@ejemplo.com"));  // not told apart
    const auto correos = fabrica->correosEnviados();
    // Both requests ended without an error, but only the address with an account got an e-mail.
    ASSERT_EQ(correos.size(), 1u);
    EXPECT_NE(correos[0].find("To: ana@ejemplo.com"), std::string::npos);
    EXPECT_EQ(correos[0].find(ana.contrasena), std::string::npos);
}

TEST_P(Autenticacion, CambioDeContrasena) {
    // With no session there is no account to change, and this is reported ahead of anything else.
    EXPECT_EQ(codigoDe(auth().cambiarContrasena("nueva-clave")), "no-current-user");
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    EXPECT_EQ(codigoDe(auth().cambiarContrasena("corta")), "weak-password");
    esperar(auth().cambiarContrasena("nueva-clave"));
    EXPECT_EQ(auth().usuarioActual()->uid, ana.uid);  // still signed in
    // A second client has no session of its own, so its sign-ins show which password the service
    // now holds.
    ClienteNube otro = fabrica->cliente();
    EXPECT_EQ(codigoDe(otro.autenticacion->iniciarSesion(ana.correo, ana.contrasena)), "invalid-credential");
    EXPECT_EQ(codigoDe(otro.autenticacion->iniciarSesion(ana.correo, "nueva-clave")), "");
}

TEST_P(Autenticacion, LoDelicadoPideHaberEntradoHacePoco) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::moverReloj);
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    // Six minutes after signing in the session still exists but is too old for these two
    // operations.
    fabrica->adelantarReloj(6 * kMinuto);
    EXPECT_EQ(codigoDe(auth().cambiarContrasena("nueva-clave")), "requires-recent-login");
    EXPECT_EQ(codigoDe(auth().eliminarUsuario()), "requires-recent-login");
    // Proving the password again renews the sign-in time, so the change refused above now goes
    // through with the clock untouched.
    esperar(auth().reautenticar(ana.correo, ana.contrasena));
    esperar(auth().cambiarContrasena("nueva-clave"));
}

TEST_P(Autenticacion, ReautenticarNoCambiaDeCuenta) {
    const Cuenta beto = crearCuenta("beto");
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    // The credentials are right but belong to another account; accepting them would swap the user
    // under the running session.
    EXPECT_EQ(codigoDe(auth().reautenticar(beto.correo, beto.contrasena)), "user-mismatch");
    EXPECT_EQ(codigoDe(auth().reautenticar(ana.correo, "mala")), "invalid-credential");
    // Neither refusal may disturb the open session.
    EXPECT_EQ(auth().usuarioActual()->uid, ana.uid);
    EXPECT_EQ(esperar(auth().reautenticar(ana.correo, ana.contrasena)).uid, ana.uid);
}

TEST_P(Autenticacion, EliminarLaCuenta) {
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    EXPECT_FALSE(esperar(auth().eliminarUsuario()).empty());
    EXPECT_FALSE(auth().usuarioActual());
    // A deleted account answers just as an address that never had one.
    EXPECT_EQ(entrar(ana.correo, ana.contrasena), "invalid-credential");
}

// The deleted account's session leaves the machine's secret store with it.
TEST_P(Autenticacion, EliminarLaCuentaNoDejaSecretosSuyos) {
    // Keeps the set of keys now held in the store: a write adds its key, a delete takes it out,
    // and the base class does the real work. What remains in claves is what the client left
    // behind.
    class AlmacenQueCuenta : public AlmacenSeguroMemoria {
    public:
        QCoro::Task<> escribir(std::string clave, std::string valor) override {
            // The key is noted before it is moved into the base call, after which clave can no
            // longer be relied on.
            claves.insert(clave);
            return AlmacenSeguroMemoria::escribir(std::move(clave), std::move(valor));
        }
        QCoro::Task<> borrar(std::string clave) override {
            claves.erase(clave);
            return AlmacenSeguroMemoria::borrar(std::move(clave));
        }
        std::set<std::string> claves;
    };
    auto almacen = std::make_shared<AlmacenQueCuenta>();
    ClienteNube propio = fabrica->clienteCon(almacen);
    esperar(propio.autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    // Without this the later check for an empty set would prove nothing, as a client that never
    // stored its session would pass it too.
    ASSERT_FALSE(almacen->claves.empty());
    esperar(propio.autenticacion->eliminarUsuario());
    EXPECT_TRUE(almacen->claves.empty());
    EXPECT_FALSE(fabrica->clienteCon(almacen).autenticacion->usuarioActual());
}

TEST_P(Autenticacion, ElTokenDeUnaCuentaEliminadaNoSirveParaNada) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::tokenRevocadoAlBorrar);
    ClienteNube otro = fabrica->cliente();
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    // Two clients hold sessions of the same account: auth() deletes it, while otro keeps a token
    // issued before the deletion.
    esperar(otro.autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    const std::string propio = "user/" + ana.uid + "/datosSincronizados/dietas/registros/d1";
    const BaseDatosNube db = otro.baseDatos();
    // Written while the account exists, so the refusals below come from the token and not from a
    // missing document.
    esperar(db.documento(propio).establecer({{"nombre", "Dieta"}}));
    std::string fallo;
    Suscripcion escucha = db.documento(propio).escuchar([](const InstantaneaDocumento&) {},
                                                        [&](const ErrorNube& e) { fallo = e.codigo(); });
    esperar(auth().eliminarUsuario());  // the other client's token is still within its life

    const auto leer = [](const RefDocumento& r) -> QCoro::Task<> { co_await r.obtener(); };
    const auto listar = [](const ConsultaNube& q) -> QCoro::Task<> { co_await q.obtener(); };
    const struct {
        const char* nombre;
        // A function rather than a task, because a task would start while the table is being built
        // instead of when its turn comes in the loop.
        std::function<QCoro::Task<>()> pedido;
    } pedidos[] = {
        {"leer", [&] { return leer(db.documento(propio)); }},
        {"listar", [&] { return listar(db.coleccion(rutaNube::padre(propio))); }},
        {"escribir", [&] { return db.documento(propio).establecer({{"nombre", "otra"}}); }},
        {"crear datos en su carpeta", [&] { return db.documento(propio + "x").establecer({{"x", 1}}); }},
        {"cambiar la contraseña", [&] { return otro.autenticacion->cambiarContrasena("nueva-clave"); }},
    };
    for (const auto& p : pedidos) {
        SCOPED_TRACE(p.nombre);
        EXPECT_EQ(codigoDe(p.pedido()), "unauthenticated");
    }
    // Account functions answer with a status instead of raising an error, so the refusal shows as
    // anything other than 200.
    const RespuestaFuncion cambio = esperar(otro.funcionesCuenta().changeUsername("otra", ana.uid));
    EXPECT_NE(cambio.estado, 200);
    // The listener is told on its own time, not as part of a call made here, so the test waits for
    // its error.
    EXPECT_TRUE(esperarQue([&] { return !fallo.empty(); }));
    EXPECT_EQ(fallo, "unauthenticated");
}

TEST_P(Autenticacion, LaSesionSeGuardaHastaCerrarla) {
    auto almacen = std::make_shared<AlmacenSeguroMemoria>();
    ClienteNube primero = fabrica->clienteCon(almacen);
    esperar(primero.autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    // A new client on the same store takes up the session without a password, as the program does
    // when it starts again.
    EXPECT_EQ(fabrica->clienteCon(almacen).autenticacion->usuarioActual()->uid, ana.uid);

    // The session is closed from a client that only took it up, and the store must forget it all
    // the same.
    ClienteNube segundo = fabrica->clienteCon(almacen);
    esperar(segundo.autenticacion->cerrarSesion());
    EXPECT_FALSE(segundo.autenticacion->usuarioActual());
    EXPECT_FALSE(fabrica->clienteCon(almacen).autenticacion->usuarioActual());
}

TEST_P(Autenticacion, ElTokenSeRenuevaSolo) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::moverReloj);
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    const RefDocumento propio = cliente.baseDatos().documento("user/" + ana.uid);
    // Three hours on, the read must still succeed without a new sign-in, so the client has to
    // renew the token by itself.
    fabrica->adelantarReloj(3 * 60 * kMinuto);  // past the identity token's life
    EXPECT_TRUE(esperar(propio.obtener()).existe);
}

TEST_P(Autenticacion, UnCambioDeContrasenaCierraLasOtrasSesiones) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::cierreDeOtrasSesiones);
    auto almacen = std::make_shared<AlmacenSeguroMemoria>();
    // The client is a temporary and is gone after this statement; only almacen still holds its
    // session.
    esperar(fabrica->clienteCon(almacen).autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    esperar(auth().cambiarContrasena("nueva-clave"));
    ClienteNube retomado = fabrica->clienteCon(almacen);
    EXPECT_FALSE(retomado.autenticacion->usuarioActual());
    // A lost session alone does not mean a deleted account. Callers that clear local data must
    // look at cuentaEliminada, which stays empty here.
    EXPECT_EQ(retomado.autenticacion->cuentaEliminada(), std::nullopt);  // the account lives on
}

// A session kept on this machine, taken up after the account was deleted on another, names
// the account as gone: what this machine keeps of it can go too.
TEST_P(Autenticacion, UnaSesionRetomadaTrasEliminarLaCuentaLaNombraEliminada) {
    RALVENIX_EXIGIR_O_SALTAR(Requisito::cuentaEliminadaAlRenovar);
    auto almacen = std::make_shared<AlmacenSeguroMemoria>();
    esperar(fabrica->clienteCon(almacen).autenticacion->iniciarSesion(ana.correo, ana.contrasena));
    ASSERT_EQ(entrar(ana.correo, ana.contrasena), "");
    esperar(auth().eliminarUsuario());
    ClienteNube retomado = fabrica->clienteCon(almacen);
    EXPECT_FALSE(retomado.autenticacion->usuarioActual());
    // The session is lost just as after a password change, but here the uid says whose local data
    // can go.
    EXPECT_EQ(retomado.autenticacion->cuentaEliminada(), ana.uid);
}

INSTANTIATE_TEST_SUITE_P(Nube, Autenticacion, ::testing::ValuesIn(fabricasNube()), nombreFabrica);

}  // namespace
}  // namespace ralvenix::plugins::pruebas
