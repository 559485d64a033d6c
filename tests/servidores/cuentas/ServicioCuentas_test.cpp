// The account service's six functions on an embedded backend's file: the accounts it
// creates sign in there, profiles split into their public and private documents, every
// change acts on the verified caller's own account only, a failed profile undoes the new
// account, deleteUser clears what a deleted account left, and an eighth backup goes.
#include "cuentas/ServicioCuentas.h"

#include <gtest/gtest.h>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EsperarTarea.h"
#include "base/Json.h"
#include "cuentas/ClavesPublicadas.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "servidores/cuentas/AdminEmbebido_apoyo.h"
#include "servidores/cuentas/ClavesPrueba_apoyo.h"

namespace ralvenix::pruebas {
namespace {

using plugins::RespuestaFuncion;

std::int64_t segundosAhora() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

class ServicioCuentasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { claves = new ClavesPrueba(ClavesPrueba::crear()); }
    static void TearDownTestSuite() { delete claves; }

    void SetUp() override {
        plugins::embebido::OpcionesBackend o;
        o.archivo = carpeta.archivo("nube.sqlite");
        o.costeHash = plugins::embebido::CosteHash::minimo();
        backend = plugins::embebido::BackendEmbebido::abrir(o);
        admin = std::make_shared<AdminEmbebido>(o.archivo);
        cuentas::ConfiguracionServicio config;
        config.version = {"2.1.0", "2.3.0", "https://tienda/app", "https://tienda/play", 4};
        config.correoSuperAdministrador = " Jefa@Ejemplo.com";
        auto verificador = std::make_shared<cuentas::VerificadorTokens>(
            "demo", std::make_shared<cuentas::ClavesPublicadas>(publicador.url()), false);
        servicio = std::make_unique<cuentas::ServicioCuentas>(config, admin, admin, verificador);
    }

    RespuestaFuncion llamar(const std::string& funcion, const std::string& token, const Mapa& cuerpo) {
        return servicio->atender(funcion, token, escribirJson(Valor(cuerpo)));
    }
    std::string tokenDe(const std::string& uid) { return tokenFirmado(*claves, "k1", cargaToken("demo", uid, segundosAhora())); }

    std::string crear(const std::string& nombre, const std::string& correo) {
        const RespuestaFuncion r = llamar("createUser", "", Mapa{{"correo", correo}, {"pass", "clave-" + nombre},
                                                                 {"nombre", nombre}, {"telefono", "555-0100"},
                                                                 {"especie", "Bovino"}});
        EXPECT_EQ(r.estado, 200) << r.cuerpo;
        return r.cuerpo;
    }

    // Signs in on a client of the embedded backend: the uid, or the refusal's code.
    std::string entrar(const std::string& correo, const std::string& contrasena) {
        plugins::ClienteNube c =
            esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
        try {
            return esperarTarea(c.autenticacion->iniciarSesion(correo, contrasena)).uid;
        } catch (const plugins::ErrorNube& e) {
            return e.codigo();
        }
    }

    Mapa documento(const std::string& ruta) { return admin->leer(ruta).value_or(Mapa{{"ausente", true}}); }

    static ClavesPrueba* claves;
    CarpetaTemporal carpeta;
    PublicadorClaves publicador{{{"k1", claves->certificadoPem}}};
    std::shared_ptr<plugins::embebido::BackendEmbebido> backend;
    std::shared_ptr<AdminEmbebido> admin;
    std::unique_ptr<cuentas::ServicioCuentas> servicio;
};
ClavesPrueba* ServicioCuentasTest::claves = nullptr;

TEST_F(ServicioCuentasTest, GetVersionDiceLaDeSuConfiguracion) {
    const RespuestaFuncion r = servicio->atender("getVersion", "", std::nullopt);
    ASSERT_EQ(r.estado, 200);
    EXPECT_EQ(leerJson(r.cuerpo), Valor(Mapa{{"minAppVersion", "2.1.0"},
                                             {"appVersion", "2.3.0"},
                                             {"appStoreLink", "https://tienda/app"},
                                             {"playStoreLink", "https://tienda/play"},
                                             {"databaseVersion", 4}}));
}

TEST_F(ServicioCuentasTest, CreateUserYLuegoEntraConSuPerfilPartido) {
    const std::string uid = crear("ana", " ANA@ejemplo.com");
    EXPECT_EQ(entrar("ana@ejemplo.com", "clave-ana"), uid);
    EXPECT_EQ(documento("user/" + uid), (Mapa{{"nombre", "ana"}, {"correo-electronico", "ana@ejemplo.com"}}));
    EXPECT_EQ(documento("perfilesPrivados/" + uid), (Mapa{{"telefono", "555-0100"}, {"especie", "Bovino"}, {"dietasRecibidas", 0}}));

    // The configured super administrator's address, however written.
    const std::string jefa = crear("jefa", "jefa@ejemplo.com");
    EXPECT_EQ(documento("perfilesPrivados/" + jefa).buscar("tipoUsuario")->comoTexto(), "superAdmin");
    EXPECT_EQ(documento("user/" + jefa).buscar("tipoUsuario"), nullptr);

    const struct {
        const char* caso;
        const char* correo;
        const char* pass;
        int estado;
        const char* texto;
    } rechazos[] = {
        {"correo repetido", "Ana@Ejemplo.com", "otra-clave", 409, "El correo ya está registrado en otra cuenta."},
        {"correo mal formado", "ana-ejemplo.com", "otra-clave", 400, "El correo no es válido."},
        {"contraseña corta", "nuevo@ejemplo.com", "12345", 400, "La contraseña necesita al menos 6 caracteres."},
    };
    for (const auto& c : rechazos) {
        SCOPED_TRACE(c.caso);
        const RespuestaFuncion r = llamar("createUser", "", Mapa{{"correo", c.correo}, {"pass", c.pass}, {"nombre", "X"},
                                                                 {"telefono", "1"}, {"especie", "Ovino"}});
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(r.cuerpo, c.texto);
    }
    EXPECT_EQ(llamar("createUser", "", Mapa{{"correo", "x@ejemplo.com"}}).estado, 400);
    EXPECT_EQ(servicio->atender("createUser", "", std::string("[1]")).estado, 400);
}

// A body that names a key twice (which one would count?) or holds far more than a function
// reads is refused before anything is created.
TEST_F(ServicioCuentasTest, CuerpoConClaveRepetidaOSobranteSeRechaza) {
    const std::string alta = R"("pass":"clave-ana","nombre":"ana","telefono":"1","especie":"Bovino")";
    std::string sobrante;
    for (int i = 0; i < 5000; ++i) sobrante += ",\"x" + std::to_string(i) + "\":0";
    const std::string cuerpos[] = {
        R"({"correo":"ana@ejemplo.com",)" + alta + R"(,"correo":"eva@ejemplo.com"})",
        R"({"correo":"ana@ejemplo.com",)" + alta + sobrante + "}",
    };
    for (const std::string& cuerpo : cuerpos) {
        SCOPED_TRACE(cuerpo.substr(0, 120));
        const RespuestaFuncion r = servicio->atender("createUser", "", cuerpo);
        EXPECT_EQ(r.estado, 400) << r.cuerpo;
        EXPECT_TRUE(admin->listar("user").empty());
    }
}

TEST_F(ServicioCuentasTest, SiElPerfilNoSePuedeEscribirLaCuentaSeDeshace) {
    for (const char* prefijo : {"user/", "perfilesPrivados/"}) {
        SCOPED_TRACE(prefijo);
        admin->fallarEscriturasEn(prefijo);
        const RespuestaFuncion r = llamar("createUser", "", Mapa{{"correo", "ana@ejemplo.com"}, {"pass", "clave-ana"},
                                                                 {"nombre", "ana"}, {"telefono", "1"}, {"especie", "Bovino"}});
        EXPECT_EQ(r.estado, 500);
        EXPECT_EQ(entrar("ana@ejemplo.com", "clave-ana"), "invalid-credential");
        EXPECT_TRUE(admin->listar("perfilesPrivados").empty());
        EXPECT_TRUE(admin->listar("user").empty());
    }
    admin->fallarEscriturasEn("");
    EXPECT_FALSE(crear("ana", "ana@ejemplo.com").empty());  // the address is free again
}

TEST_F(ServicioCuentasTest, CambiosDelPropioPerfil) {
    const std::string ana = crear("ana", "ana@ejemplo.com");
    crear("beto", "beto@ejemplo.com");
    const std::string token = tokenDe(ana);
    EXPECT_EQ(llamar("changeUsername", token, Mapa{{"nombre", "  Ana María "}, {"uid", ana}}).estado, 200);
    EXPECT_EQ(llamar("changePhone", token, Mapa{{"phone", "555-0199"}, {"uid", ana}}).estado, 200);
    const RespuestaFuncion ocupado = llamar("changeEmail", token, Mapa{{"correo", "beto@ejemplo.com"}, {"uid", ana}});
    EXPECT_EQ(ocupado.estado, 409);
    EXPECT_EQ(llamar("changeEmail", token, Mapa{{"correo", "Ana.Maria@ejemplo.com"}, {"uid", ana}}).estado, 200);

    EXPECT_EQ(documento("user/" + ana), (Mapa{{"nombre", "Ana María"}, {"correo-electronico", "ana.maria@ejemplo.com"}}));
    EXPECT_EQ(documento("perfilesPrivados/" + ana).buscar("telefono")->comoTexto(), "555-0199");
    EXPECT_EQ(entrar("ana.maria@ejemplo.com", "clave-ana"), ana);
    EXPECT_EQ(entrar("ana@ejemplo.com", "clave-ana"), "invalid-credential");
}

TEST_F(ServicioCuentasTest, NadieCambiaLaCuentaDeOtro) {
    const std::string ana = crear("ana", "ana@ejemplo.com");
    const std::string beto = crear("beto", "beto@ejemplo.com");
    const Mapa publicoAntes = documento("user/" + beto), privadoAntes = documento("perfilesPrivados/" + beto);
    const std::string deAna = tokenDe(ana);
    Mapa vencida = cargaToken("demo", beto, segundosAhora() - 7200);
    const struct {
        const char* caso;
        const char* funcion;
        std::string token;
        Mapa cuerpo;
        int estado;
    } intentos[] = {
        {"nombre ajeno", "changeUsername", deAna, Mapa{{"nombre", "intruso"}, {"uid", beto}}, 403},
        {"teléfono ajeno", "changePhone", deAna, Mapa{{"phone", "000"}, {"uid", beto}}, 403},
        {"correo ajeno", "changeEmail", deAna, Mapa{{"correo", "intruso@ejemplo.com"}, {"uid", beto}}, 403},
        {"borrar a otro", "deleteUser", deAna, Mapa{{"userId", beto}}, 403},
        {"sin token", "changeUsername", "", Mapa{{"nombre", "intruso"}, {"uid", beto}}, 401},
        {"token sin firma", "changeUsername", tokenSinFirma(cargaToken("demo", beto, segundosAhora())),
         Mapa{{"nombre", "intruso"}, {"uid", beto}}, 401},
        {"token vencido", "deleteUser", tokenFirmado(*claves, "k1", vencida), Mapa{{"userId", beto}}, 401},
        {"token de otro proyecto", "deleteUser", tokenFirmado(*claves, "k1", cargaToken("otro", beto, segundosAhora())),
         Mapa{{"userId", beto}}, 401},
    };
    for (const auto& i : intentos) {
        SCOPED_TRACE(i.caso);
        const RespuestaFuncion r = llamar(i.funcion, i.token, i.cuerpo);
        EXPECT_EQ(r.estado, i.estado);
        EXPECT_FALSE(r.cuerpo.empty());
    }
    EXPECT_EQ(documento("user/" + beto), publicoAntes);
    EXPECT_EQ(documento("perfilesPrivados/" + beto), privadoAntes);
    EXPECT_EQ(entrar("beto@ejemplo.com", "clave-beto"), beto);
}

TEST_F(ServicioCuentasTest, DeleteUserQuitaLoQueQuedaDeUnaCuentaYaBorrada) {
    const std::string ana = crear("ana", "ana@ejemplo.com");
    const std::string beto = crear("beto", "beto@ejemplo.com");
    const std::string registros = "user/" + ana + "/datosSincronizados/dietas/registros";
    admin->establecer(registros + "/d1", Mapa{{"nombre", "Dieta"}});
    admin->establecer("user/" + ana + "/CopiaSeguridad/c1", Mapa{{"version", 1}});
    const std::string prueba = tokenDe(ana);
    admin->eliminar(ana);  // the sign-in account went first, as the program does it

    EXPECT_EQ(llamar("changeUsername", prueba, Mapa{{"nombre", "x"}, {"uid", ana}}).estado, 401);
    EXPECT_EQ(llamar("deleteUser", prueba, Mapa{{"userId", ana}}).estado, 200);
    EXPECT_FALSE(admin->leer("user/" + ana));
    EXPECT_FALSE(admin->leer("perfilesPrivados/" + ana));
    EXPECT_TRUE(admin->listar(registros).empty());
    EXPECT_TRUE(admin->listar("user/" + ana + "/CopiaSeguridad").empty());
    EXPECT_TRUE(admin->leer("user/" + beto));
}

// The cloud documents of the service, whose tree removals fail while `fallar` is set (the
// document service unreachable in the middle of a deletion).
class DocumentosQueFallan : public cuentas::DocumentosAdmin {
public:
    explicit DocumentosQueFallan(std::shared_ptr<cuentas::DocumentosAdmin> d) : d_(std::move(d)) {}
    std::optional<Mapa> leer(const std::string& ruta) override { return d_->leer(ruta); }
    void establecer(const std::string& ruta, const Mapa& datos) override { d_->establecer(ruta, datos); }
    void borrarArbol(const std::string& ruta) override {
        if (fallar) throw std::runtime_error("sin servicio de documentos");
        d_->borrarArbol(ruta);
    }
    std::vector<std::pair<std::string, Mapa>> listar(const std::string& coleccion) override {
        return d_->listar(coleccion);
    }
    bool fallar = true;

private:
    std::shared_ptr<cuentas::DocumentosAdmin> d_;
};

// A clean-up that fails during a deletion is finished at a later start of the service,
// tried again at each start until it succeeds; the deleted account's mark stays.
TEST_F(ServicioCuentasTest, UnaLimpiezaFallidaSeTerminaEnElSiguienteInicio) {
    const std::string ana = crear("ana", "ana@ejemplo.com");
    const std::string beto = crear("beto", "beto@ejemplo.com");
    const std::string registros = "user/" + ana + "/datosSincronizados/dietas/registros";
    admin->establecer(registros + "/d1", Mapa{{"nombre", "Dieta"}});
    const std::string prueba = tokenDe(ana);
    admin->eliminar(ana);

    auto documentos = std::make_shared<DocumentosQueFallan>(admin);
    auto verificador = std::make_shared<cuentas::VerificadorTokens>(
        "demo", std::make_shared<cuentas::ClavesPublicadas>(publicador.url()), false);
    const auto iniciar = [&] { return cuentas::ServicioCuentas({}, admin, documentos, verificador); };
    cuentas::ServicioCuentas primero = iniciar();
    EXPECT_EQ(primero.atender("deleteUser", prueba, escribirJson(Valor(Mapa{{"userId", ana}}))).estado, 500);
    EXPECT_TRUE(admin->leer("user/" + ana)) << "the failed clean-up left the profile";
    const std::string marca = std::string(cuentas::ServicioCuentas::kColeccionCuentasEliminadas) + "/" + ana;
    ASSERT_TRUE(admin->leer(marca));
    EXPECT_EQ(*documento(marca).buscar("limpiezaPendiente"), Valor(true));
    const Valor eliminadaEn = *documento(marca).buscar("eliminadaEn");
    EXPECT_TRUE(eliminadaEn.esMarcaTiempo());

    EXPECT_EQ(iniciar().reanudarLimpiezas(), 1u) << "still failing: left for the next start";
    EXPECT_TRUE(admin->leer("user/" + ana));

    documentos->fallar = false;
    EXPECT_EQ(iniciar().reanudarLimpiezas(), 0u);
    EXPECT_FALSE(admin->leer("user/" + ana));
    EXPECT_FALSE(admin->leer("perfilesPrivados/" + ana));
    EXPECT_TRUE(admin->listar(registros).empty());
    EXPECT_EQ(documento(marca), (Mapa{{"eliminadaEn", eliminadaEn}, {"limpiezaPendiente", false}}));
    EXPECT_TRUE(admin->leer("user/" + beto));
    EXPECT_EQ(iniciar().reanudarLimpiezas(), 0u) << "nothing pending: nothing done";
}

// A live account is deleted only with a sign-in of the last five minutes; a token renewed
// since (a fresh "iat") does not make an old sign-in recent.
TEST_F(ServicioCuentasTest, DeleteUserDeUnaCuentaVivaPideHaberEntradoHacePoco) {
    const std::string ana = crear("ana", "ana@ejemplo.com");
    const Mapa perfilAntes = documento("user/" + ana);
    Mapa renovado = cargaToken("demo", ana, segundosAhora());
    renovado.poner("auth_time", segundosAhora() - 6 * 60);
    const RespuestaFuncion vieja = llamar("deleteUser", tokenFirmado(*claves, "k1", renovado), Mapa{{"userId", ana}});
    EXPECT_EQ(vieja.estado, 401);
    EXPECT_EQ(vieja.cuerpo, "Vuelve a iniciar sesión para hacer este cambio.");
    EXPECT_EQ(documento("user/" + ana), perfilAntes);
    EXPECT_EQ(entrar("ana@ejemplo.com", "clave-ana"), ana);

    EXPECT_EQ(llamar("deleteUser", tokenDe(ana), Mapa{{"userId", ana}}).estado, 200);
    EXPECT_FALSE(admin->leer("user/" + ana));
    EXPECT_EQ(entrar("ana@ejemplo.com", "clave-ana"), "invalid-credential");
}

TEST_F(ServicioCuentasTest, UnaOctavaCopiaSeBorra) {
    const std::string ana = crear("ana", "ana@ejemplo.com");
    const std::string copias = "user/" + ana + "/CopiaSeguridad";
    for (int i = 1; i <= 8; ++i)
        admin->establecer(copias + "/c" + std::to_string(9 - i),  // ids in the other order than arrival
                          Mapa{{"version", 1}, {"FechaCarga", MarcaTiempo{1'700'000'000 + i, 0}}});
    servicio->podarCopias(ana);
    const auto quedan = admin->listar(copias);
    ASSERT_EQ(quedan.size(), 7u);
    for (const auto& [id, copia] : quedan) EXPECT_NE(id, "c1") << "the eighth to arrive is the one removed";
    servicio->podarCopias(ana);
    EXPECT_EQ(admin->listar(copias).size(), 7u);
}

// A key or a function name holding control characters is named with them escaped, never
// cut where one of them is, nor left raw in the text the program shows.
TEST_F(ServicioCuentasTest, UnaClaveOUnaFuncionConCaracteresDeControlSeNombranEscapadas) {
    const struct {
        const char* caso;
        std::string funcion;
        std::string cuerpo;
        int estado;
        std::string texto;
    } casos[] = {
        {"clave repetida", "createUser", R"({"nombre\u0000":"a","nombre\u0000":"b"})", 400,
         "nombre\\u0000: es una clave repetida."},
        {"función", std::string("createUser\0x\n", 13), "{}", 404, "Función desconocida: createUser\\u0000x\\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const RespuestaFuncion r = servicio->atender(c.funcion, "", c.cuerpo);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(r.cuerpo, c.texto);
    }
}

TEST_F(ServicioCuentasTest, FuncionDesconocidaOCuerpoMalo) {
    EXPECT_EQ(llamar("dropDatabase", "", Mapa{}).estado, 404);
    EXPECT_EQ(servicio->atender("changeUsername", tokenDe("u"), std::string("{no es json")).estado, 400);
    EXPECT_EQ(servicio->atender("changeUsername", tokenDe("u"), std::nullopt).estado, 400);
}

}  // namespace
}  // namespace ralvenix::pruebas
