/*
 * Signs accounts in, renews their tokens and manages them by POSTing to two REST services. Account
 * operations build a JSON map and go through cuentas, which adds the tenant and the operation's
 * name; a renewal sends a form straight to enviar. enviar makes the request, turns refusals and
 * unreadable answers into errors and yields the answer's map, from which tokensDe or consultar
 * takes the result. What the object keeps between calls is its options, the two base addresses and
 * the network manager.
 */
#include "nucleoNube/alojado/IdentityToolkit.h"

#include <QUrl>

#include "base/Json.h"
#include "comunNube/IdentityToolkitErrores.h"
#include "nucleoNube/http/PeticionHttpNube.h"

namespace ralvenix::plugins::alojado {
namespace {

// A missing key and a value of another type both give an empty text, so callers need only test for
// emptiness.
std::string textoDe(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    return v && v->esTexto() ? v->comoTexto() : std::string();
}

// Lifetimes come as decimal texts ("3600").
std::int64_t segundosDe(const Mapa& m, const char* clave) {
    const Valor* v = m.buscar(clave);
    if (v && v->esEntero()) return v->comoEntero();
    try {
        // stoll throws on a text such as "abc" or a number too large; both become 0, which
        // tokensDe refuses as no lifetime.
        return v && v->esTexto() ? std::stoll(v->comoTexto()) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

ErrorNube respuestaIncompleta() {
    return ErrorNube(codigoNube::kInterno, "el servicio de inicio de sesión dio una respuesta incompleta");
}

// The key names are parameters because the two services name the same things differently:
// "localId" and "expiresIn" at sign-in, "user_id" and "expires_in" at renewal.
TokensEmitidos tokensDe(const Mapa& m, const char* uid, const char* correo, const char* tokenId,
                        const char* tokenRefresco, const char* vida) {
    TokensEmitidos t{{textoDe(m, uid), textoDe(m, correo)}, textoDe(m, tokenId), textoDe(m, tokenRefresco),
                     segundosDe(m, vida)};
    // The address is left out of this check because a renewal does not carry it; without any of
    // the other four the session could not be used or renewed.
    if (t.usuario.uid.empty() || t.tokenId.empty() || t.tokenRefresco.empty() || t.segundosVida <= 0)
        throw respuestaIncompleta();
    return t;
}

// Inside a form a bare '+' reads as a space and '&' ends the field, so they must travel as "%2B"
// and "%26".
std::string codificarFormulario(const std::string& texto) {
    return QUrl::toPercentEncoding(QString::fromStdString(texto)).toStdString();
}

}  // namespace

IdentityToolkit::IdentityToolkit(OpcionesIdentityToolkit opciones) : opciones_(std::move(opciones)) {
    const std::string raiz = opciones_.emulador.empty() ? "https://" : "http://" + opciones_.emulador + "/";
    // Ends in a colon so that cuentas can append the operation's name directly.
    urlCuentas_ = raiz + "identitytoolkit.googleapis.com/v1/accounts:";
    urlTokens_ = raiz + "securetoken.googleapis.com/v1/token";
}

IdentityToolkit::~IdentityToolkit() = default;

QCoro::Task<Mapa> IdentityToolkit::enviar(std::string url, const char* tipo, std::string cuerpo) {
    // A QNetworkAccessManager belongs to the thread that creates it, so the first request decides
    // the thread for all later ones.
    if (!red_) red_ = std::make_unique<QNetworkAccessManager>();
    PeticionHttpNube p;
    p.url = url + "?key=" + codificarFormulario(opciones_.apiKey);
    p.cabeceras = {{"Content-Type", tipo}};
    p.cuerpo = std::move(cuerpo);
    p.espera = opciones_.espera;
    const RespuestaFuncion r = co_await enviarHttpNube(*red_, std::move(p));
    // Tested before parsing, since a refusal's body goes unparsed to errorIdentityToolkit.
    if (r.estado < 200 || r.estado > 299) throw errorIdentityToolkit(r.estado, r.cuerpo);
    Valor v;
    try {
        v = leerJson(r.cuerpo);
    } catch (const std::exception&) {
        throw respuestaIncompleta();
    }
    if (!v.esMapa()) throw respuestaIncompleta();
    Mapa m = std::move(v.comoMapa());
    co_return m;
}

QCoro::Task<Mapa> IdentityToolkit::cuentas(const char* operacion, Mapa cuerpo) {
    // Applies to every account operation; a renewal does not pass through here and sends no
    // tenant.
    if (!opciones_.inquilino.empty()) cuerpo.poner("tenantId", opciones_.inquilino);
    std::string url = urlCuentas_ + operacion;
    std::string json = escribirJson(Valor(std::move(cuerpo)));
    auto m = co_await enviar(std::move(url), "application/json", std::move(json));
    co_return m;
}

QCoro::Task<TokensEmitidos> IdentityToolkit::iniciarSesion(std::string correo, std::string contrasena) {
    // Named maps: GCC 12 mishandles an initializer list inside a co_await.
    Mapa cuerpo{{"email", correo}, {"password", contrasena}, {"returnSecureToken", true}};
    const Mapa m = co_await cuentas("signInWithPassword", std::move(cuerpo));
    co_return tokensDe(m, "localId", "email", "idToken", "refreshToken", "expiresIn");
}

QCoro::Task<TokensEmitidos> IdentityToolkit::renovar(std::string tokenRefresco) {
    std::string formulario = "grant_type=refresh_token&refresh_token=" + codificarFormulario(tokenRefresco);
    const Mapa m = co_await enviar(urlTokens_, "application/x-www-form-urlencoded", std::move(formulario));
    co_return tokensDe(m, "user_id", "email", "id_token", "refresh_token", "expires_in");
}

QCoro::Task<> IdentityToolkit::enviarCorreoRestablecimiento(std::string correo) {
    try {
        Mapa cuerpo{{"requestType", "PASSWORD_RESET"}, {"email", correo}};
        co_await cuentas("sendOobCode", std::move(cuerpo));
    } catch (const ErrorNube& e) {
        // An unknown address is answered like a known one, so nobody learns which exist.
        if (e.codigo() != codigoNube::kCredencialInvalida) throw;
    }
}

QCoro::Task<TokensEmitidos> IdentityToolkit::cambiarContrasena(std::string tokenId, std::string nueva) {
    // returnSecureToken asks for a new set of tokens in the answer, which tokensDe requires.
    Mapa cuerpo{{"idToken", tokenId}, {"password", nueva}, {"returnSecureToken", true}};
    const Mapa m = co_await cuentas("update", std::move(cuerpo));
    co_return tokensDe(m, "localId", "email", "idToken", "refreshToken", "expiresIn");
}

QCoro::Task<> IdentityToolkit::eliminarCuenta(std::string tokenId) {
    Mapa cuerpo{{"idToken", tokenId}};
    // The answer's content is ignored, but enviar still demands a JSON object, so an empty body
    // raises an error.
    co_await cuentas("delete", std::move(cuerpo));
}

QCoro::Task<UsuarioNube> IdentityToolkit::consultar(std::string tokenId) {
    Mapa cuerpo{{"idToken", tokenId}};
    const Mapa m = co_await cuentas("lookup", std::move(cuerpo));
    const Valor* usuarios = m.buscar("users");
    // A missing or empty list means the token's account is gone, reported as unauthenticated; an
    // entry without "localId" is instead an incomplete answer.
    if (!usuarios || !usuarios->esLista() || usuarios->comoLista().empty() || !usuarios->comoLista()[0].esMapa())
        throw ErrorNube(codigoNube::kNoAutenticado, "la cuenta ya no existe");
    const Mapa& u = usuarios->comoLista()[0].comoMapa();
    UsuarioNube usuario{textoDe(u, "localId"), textoDe(u, "email")};
    if (usuario.uid.empty()) throw respuestaIncompleta();
    co_return usuario;
}

}  // namespace ralvenix::plugins::alojado
