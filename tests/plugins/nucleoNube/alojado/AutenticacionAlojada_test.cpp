// The hosted sign-in client against a scripted peer on the loopback, which answers as the
// sign-in service's REST APIs do: what each request carries, refusals with their codes,
// the refresh token kept in secure storage only, renewal before expiry, a session ended
// elsewhere, and re-authentication that never switches accounts.
#include <QTcpServer>
#include <gtest/gtest.h>

#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/PeerHttp.h"
#include "base/Json.h"
#include "nucleoNube/alojado/AutenticacionAlojada.h"
#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::alojado {
namespace {

using plugins::pruebas::codigoDe;
using plugins::pruebas::esperar;
using ralvenix::pruebas::PeerHttp;
using ralvenix::pruebas::RespuestaGuionada;
using namespace std::chrono_literals;

constexpr std::int64_t kMinutoMicros = 60LL * 1'000'000;
const std::string kRutaCuentas = "/identitytoolkit.googleapis.com/v1/accounts:";
const std::string kRutaTokens = "/securetoken.googleapis.com/v1/token";

RespuestaGuionada entradaAceptada(const std::string& uid, const std::string& correo, const std::string& tokenId,
                                  const std::string& refresco) {
    return {200, escribirJson(Valor(Mapa{{"localId", uid}, {"email", correo}, {"idToken", tokenId},
                                         {"refreshToken", refresco}, {"expiresIn", "3600"}}))};
}

RespuestaGuionada renovacionAceptada(const std::string& uid, const std::string& tokenId, const std::string& refresco) {
    return {200, escribirJson(Valor(Mapa{{"user_id", uid}, {"id_token", tokenId}, {"refresh_token", refresco},
                                         {"expires_in", "3600"}, {"token_type", "Bearer"}}))};
}

RespuestaGuionada rechazo(const std::string& motivo) {
    return {400, R"({"error":{"code":400,"message":")" + motivo + R"(","status":"INVALID_ARGUMENT"}})"};
}

class AutenticacionAlojadaTest : public ::testing::Test {
protected:
    // A client of the peer, or of a port where nobody listens (no network).
    std::unique_ptr<AutenticacionAlojada> crearCliente(bool sinRed = false, std::chrono::milliseconds espera = 3s) {
        OpcionesAutenticacionAlojada o;
        o.projectId = "demo";
        o.servicio.apiKey = "clave-api";
        o.servicio.emulador = "127.0.0.1:" + std::to_string(sinRed ? puertoCerrado() : peer.url().port());
        o.servicio.espera = espera;
        o.reloj = [this] { return reloj; };
        return std::make_unique<AutenticacionAlojada>(std::move(o), almacen);
    }

    // Signs ana in on a new client (one request of the peer's script).
    std::unique_ptr<AutenticacionAlojada> anaDentro() {
        auto c = crearCliente();
        peer.encolar(entradaAceptada("uid-ana", "ana@ejemplo.com", "id-1", "refresco-1"));
        esperar(c->iniciarSesion("ana@ejemplo.com", "clave-ana"));
        return c;
    }

    std::string guardado() {
        auto v = esperar(almacen->leer("sesionNubeAlojada:demo"));
        return v.value_or("");
    }

    static int puertoCerrado() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    const ralvenix::pruebas::PeticionRecibida& ultima() const { return peer.peticiones().back(); }

    PeerHttp peer;
    std::shared_ptr<AlmacenSeguroMemoria> almacen = std::make_shared<AlmacenSeguroMemoria>();
    std::int64_t reloj = 1'700'000'000LL * 1'000'000;
};

TEST_F(AutenticacionAlojadaTest, EntraYGuardaSoloElTokenDeRefresco) {
    auto c = anaDentro();
    EXPECT_EQ(c->usuarioActual(), (UsuarioNube{"uid-ana", "ana@ejemplo.com"}));
    EXPECT_EQ(esperar(c->tokenIdentidad()), "id-1");

    ASSERT_EQ(peer.peticiones().size(), 1u);
    const auto& p = ultima();
    EXPECT_EQ(p.metodo, "POST");
    EXPECT_EQ(p.ruta, kRutaCuentas + "signInWithPassword?key=clave-api");
    EXPECT_EQ(p.cabeceras.at("content-type"), "application/json");
    const Valor cuerpo = leerJson(p.cuerpo);
    EXPECT_EQ(cuerpo, Valor(Mapa{{"email", "ana@ejemplo.com"}, {"password", "clave-ana"}, {"returnSecureToken", true}}));

    const std::string sesion = guardado();
    EXPECT_NE(sesion.find("refresco-1"), std::string::npos);
    EXPECT_EQ(sesion.find("id-1"), std::string::npos);
    EXPECT_EQ(sesion.find("clave-ana"), std::string::npos);
}

TEST_F(AutenticacionAlojadaTest, RechazosConNuestroCodigo) {
    auto c = crearCliente();
    const struct {
        RespuestaGuionada respuesta;
        const char* codigo;
    } casos[] = {
        {rechazo("INVALID_LOGIN_CREDENTIALS"), "invalid-credential"},
        {rechazo("EMAIL_NOT_FOUND"), "invalid-credential"},
        {rechazo("INVALID_PASSWORD"), "invalid-credential"},
        {rechazo("TOO_MANY_ATTEMPTS_TRY_LATER : Access to this account has been temporarily disabled"),
         "too-many-requests"},
        {rechazo("INVALID_EMAIL"), "invalid-email"},
        {{500, "Internal"}, "unavailable"},
        // Answers that are not what the service answers are errors with a code, not a crash.
        {{200, "no es json"}, "internal"},
        {{200, R"({"localId":"uid-ana"})"}, "internal"},
        {{200, R"({"localId":"uid-ana","idToken":"x","refreshToken":"y","expiresIn":"nunca"})"}, "internal"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta.cuerpo);
        peer.encolar(caso.respuesta);
        EXPECT_EQ(codigoDe(c->iniciarSesion("ana@ejemplo.com", "mala")), caso.codigo);
        EXPECT_FALSE(c->usuarioActual());
        EXPECT_EQ(guardado(), "");
    }
    EXPECT_EQ(codigoDe(crearCliente(true)->iniciarSesion("ana@ejemplo.com", "clave-ana")), "unavailable");
}

TEST_F(AutenticacionAlojadaTest, ElTokenSeRenuevaAntesDeVencer) {
    auto c = anaDentro();
    reloj += 50 * kMinutoMicros;  // ten minutes left: still good
    EXPECT_EQ(esperar(c->tokenIdentidad()), "id-1");
    EXPECT_EQ(peer.peticiones().size(), 1u);

    reloj += 6 * kMinutoMicros;  // four minutes left: renewed
    peer.encolar(renovacionAceptada("uid-ana", "id-2", "refresco-2"));
    EXPECT_EQ(esperar(c->tokenIdentidad()), "id-2");
    ASSERT_EQ(peer.peticiones().size(), 2u);
    EXPECT_EQ(ultima().ruta, kRutaTokens + "?key=clave-api");
    EXPECT_EQ(ultima().cabeceras.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(ultima().cuerpo, "grant_type=refresh_token&refresh_token=refresco-1");
    EXPECT_EQ(c->usuarioActual(), (UsuarioNube{"uid-ana", "ana@ejemplo.com"}));  // the e-mail is kept
    EXPECT_NE(guardado().find("refresco-2"), std::string::npos);

    EXPECT_EQ(esperar(c->tokenIdentidad()), "id-2");  // an hour's life again
    EXPECT_EQ(peer.peticiones().size(), 2u);
}

TEST_F(AutenticacionAlojadaTest, UnaSesionTerminadaEnOtroLadoSeOlvida) {
    auto c = anaDentro();
    reloj += 58 * kMinutoMicros;
    peer.encolar(rechazo("TOKEN_EXPIRED"));
    EXPECT_EQ(esperar(c->tokenIdentidad()), "");
    EXPECT_FALSE(c->usuarioActual());
    EXPECT_EQ(guardado(), "");
    EXPECT_EQ(c->cuentaEliminada(), std::nullopt);  // the account itself may still be there
}

TEST_F(AutenticacionAlojadaTest, LaSesionSeRetomaAlArrancar) {
    anaDentro();
    {
        // Without network: still ana; the token cannot be had until the network is back.
        auto sinRed = crearCliente(true);
        esperar(sinRed->restaurarSesion());
        EXPECT_EQ(sinRed->usuarioActual(), (UsuarioNube{"uid-ana", "ana@ejemplo.com"}));
        EXPECT_EQ(codigoDe(sinRed->tokenIdentidad()), "unavailable");
        EXPECT_TRUE(sinRed->usuarioActual());
        EXPECT_NE(guardado().find("refresco-1"), std::string::npos);
    }
    {
        // The e-mail changed meanwhile (the account service changes it): asked again.
        auto c = crearCliente();
        peer.encolar(renovacionAceptada("uid-ana", "id-4", "refresco-1"));
        peer.encolar({200, R"({"users":[{"localId":"uid-ana","email":"ana.nueva@ejemplo.com"}]})"});
        esperar(c->restaurarSesion());
        EXPECT_EQ(c->usuarioActual(), (UsuarioNube{"uid-ana", "ana.nueva@ejemplo.com"}));
        EXPECT_EQ(ultima().ruta, kRutaCuentas + "lookup?key=clave-api");
        EXPECT_EQ(leerJson(ultima().cuerpo), Valor(Mapa{{"idToken", "id-4"}}));
        EXPECT_EQ(esperar(c->tokenIdentidad()), "id-4");
    }
    {
        // The account was deleted elsewhere: forgotten, and named as gone.
        auto c = crearCliente();
        peer.encolar(rechazo("USER_NOT_FOUND"));
        esperar(c->restaurarSesion());
        EXPECT_FALSE(c->usuarioActual());
        EXPECT_EQ(guardado(), "");
        EXPECT_EQ(c->cuentaEliminada(), "uid-ana");
    }
}

TEST_F(AutenticacionAlojadaTest, ReautenticarNuncaCambiaDeCuenta) {
    auto c = anaDentro();
    peer.encolar(entradaAceptada("uid-beto", "beto@ejemplo.com", "id-beto", "refresco-beto"));
    EXPECT_EQ(codigoDe(c->reautenticar("beto@ejemplo.com", "clave-beto")), "user-mismatch");
    peer.encolar(rechazo("INVALID_LOGIN_CREDENTIALS"));
    EXPECT_EQ(codigoDe(c->reautenticar("ana@ejemplo.com", "mala")), "invalid-credential");
    EXPECT_EQ(c->usuarioActual()->uid, "uid-ana");
    EXPECT_EQ(esperar(c->tokenIdentidad()), "id-1");
    EXPECT_EQ(guardado().find("refresco-beto"), std::string::npos);

    peer.encolar(entradaAceptada("uid-ana", "ana@ejemplo.com", "id-5", "refresco-5"));
    EXPECT_EQ(esperar(c->reautenticar("ana@ejemplo.com", "clave-ana")).uid, "uid-ana");
    EXPECT_EQ(esperar(c->tokenIdentidad()), "id-5");
}

TEST_F(AutenticacionAlojadaTest, CambioDeContrasenaYBorradoDeLaCuenta) {
    auto c = crearCliente();
    EXPECT_EQ(codigoDe(c->cambiarContrasena("nueva-clave")), "no-current-user");
    c = anaDentro();
    peer.encolar(rechazo("CREDENTIAL_TOO_OLD_LOGIN_AGAIN"));
    EXPECT_EQ(codigoDe(c->cambiarContrasena("nueva-clave")), "requires-recent-login");
    peer.encolar(entradaAceptada("uid-ana", "ana@ejemplo.com", "id-6", "refresco-6"));
    esperar(c->cambiarContrasena("nueva-clave"));
    EXPECT_EQ(ultima().ruta, kRutaCuentas + "update?key=clave-api");
    EXPECT_EQ(leerJson(ultima().cuerpo),
              Valor(Mapa{{"idToken", "id-1"}, {"password", "nueva-clave"}, {"returnSecureToken", true}}));
    EXPECT_NE(guardado().find("refresco-6"), std::string::npos);

    peer.encolar({200, "{}"});
    EXPECT_EQ(esperar(c->eliminarUsuario()), "id-6");  // the proof for the account service
    EXPECT_EQ(ultima().ruta, kRutaCuentas + "delete?key=clave-api");
    EXPECT_EQ(leerJson(ultima().cuerpo), Valor(Mapa{{"idToken", "id-6"}}));
    EXPECT_FALSE(c->usuarioActual());
    EXPECT_EQ(guardado(), "");
}

TEST_F(AutenticacionAlojadaTest, CorreoDeRestablecimientoSinDelatarDirecciones) {
    auto c = crearCliente();
    peer.encolar({200, R"({"email":"ana@ejemplo.com"})"});
    esperar(c->enviarCorreoRestablecimiento("ana@ejemplo.com"));
    EXPECT_EQ(ultima().ruta, kRutaCuentas + "sendOobCode?key=clave-api");
    EXPECT_EQ(leerJson(ultima().cuerpo), Valor(Mapa{{"requestType", "PASSWORD_RESET"}, {"email", "ana@ejemplo.com"}}));
    peer.encolar(rechazo("EMAIL_NOT_FOUND"));
    EXPECT_EQ(codigoDe(c->enviarCorreoRestablecimiento("nadie@ejemplo.com")), "");
    peer.encolar(rechazo("INVALID_EMAIL"));
    EXPECT_EQ(codigoDe(c->enviarCorreoRestablecimiento("no-es-correo")), "invalid-email");
    EXPECT_EQ(codigoDe(c->restablecerContrasena("codigo", "nueva-clave")), "unimplemented");
}

TEST_F(AutenticacionAlojadaTest, LosErroresNoDicenLaClaveNiLosTokens) {
    anaDentro();
    auto c = crearCliente(false, 300ms);
    RespuestaGuionada lenta;
    lenta.retrasoMs = 3000;
    peer.encolar(lenta);  // the renewal at restore, which is let go
    peer.encolar(lenta);
    try {
        esperar(c->restaurarSesion());
        esperar(c->tokenIdentidad());
        FAIL() << "sin respuesta a tiempo";
    } catch (const ErrorNube& e) {
        EXPECT_EQ(e.codigo(), "deadline-exceeded");
        for (const char* secreto : {"clave-api", "refresco-1", "id-1"})
            EXPECT_EQ(std::string(e.what()).find(secreto), std::string::npos) << e.what();
    }
}

TEST_F(AutenticacionAlojadaTest, CerrarSesionOlvidaLaSesion) {
    auto c = anaDentro();
    esperar(c->cerrarSesion());
    EXPECT_FALSE(c->usuarioActual());
    EXPECT_EQ(esperar(c->tokenIdentidad()), "");
    EXPECT_EQ(guardado(), "");
    auto otro = crearCliente();
    esperar(otro->restaurarSesion());
    EXPECT_FALSE(otro->usuarioActual());
    EXPECT_EQ(peer.peticiones().size(), 1u);
}

}  // namespace
}  // namespace ralvenix::plugins::alojado
