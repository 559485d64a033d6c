/*
 * Keeps one signed-in user for a hosted project by turning the account service's answers into a
 * session held in memory and in secure storage. Tokens from a sign-in, renewal or password change
 * go through tomar, which updates both places, and olvidar clears both. tokenIdentidad is the gate
 * for calls that need an identity token: it renews one near expiry and returns an empty string
 * when the session has ended. Other calls can change the session while a coroutine is suspended,
 * so several methods compare the uid or refresh token again after a co_await.
 */
#include "nucleoNube/alojado/AutenticacionAlojada.h"

#include <chrono>

#include "base/Json.h"
#include "comunNube/ReglasFuncionesCuenta.h"

namespace ralvenix::plugins::alojado {
namespace {

// An identity token is renewed this long before it expires.
constexpr std::int64_t kMargenRenovacionMicros = 5LL * 60 * 1'000'000;

// Gives an empty string for a non-map, a missing key or a value that is not text, so
// restaurarSesion needs just one check for emptiness.
std::string textoGuardado(const Valor& v, const char* clave) {
    const Valor* t = v.esMapa() ? v.comoMapa().buscar(clave) : nullptr;
    return t && t->esTexto() ? t->comoTexto() : std::string();
}

}  // namespace

// Members are initialised in declaration order, opciones_ first. The later ones must read
// opciones_, because the parameter has been moved from by then. With projectId "demo" the storage
// key is "sesionNubeAlojada:demo".
AutenticacionAlojada::AutenticacionAlojada(OpcionesAutenticacionAlojada opciones, std::shared_ptr<IAlmacenSeguro> almacen)
    : opciones_(std::move(opciones)),
      servicio_(opciones_.servicio),
      almacen_(std::move(almacen)),
      clave_("sesionNubeAlojada:" + opciones_.projectId) {}

std::int64_t AutenticacionAlojada::ahora() const {
    if (opciones_.reloj) return opciones_.reloj();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

QCoro::Task<> AutenticacionAlojada::restaurarSesion() {
    const auto guardada = co_await almacen_->leer(clave_);
    if (!guardada) co_return;
    Sesion s;
    // Unreadable JSON leaves the fields empty, so it ends in the same clean-up as an incomplete
    // entry.
    try {
        const Valor v = leerJson(*guardada);
        s.usuario = {textoGuardado(v, "uid"), textoGuardado(v, "correo")};
        s.tokenRefresco = textoGuardado(v, "tokenRefresco");
    } catch (const std::exception&) {
    }
    // Without a uid or a refresh token nothing can be renewed. The entry is deleted so that the
    // next start does not meet it again.
    if (s.usuario.uid.empty() || s.tokenRefresco.empty()) {
        co_await almacen_->borrar(clave_);
        co_return;
    }
    // tokenId is still empty here, which forces tokenIdentidad below to renew.
    sesion_ = std::move(s);
    // Renewing now tells a session that ended elsewhere; no answer leaves it for later.
    // The e-mail is asked again: the account service may have changed it meanwhile.
    try {
        const std::string token = co_await tokenIdentidad();
        if (token.empty()) co_return;
        const UsuarioNube usuario = co_await servicio_.consultar(token);
        // The session may have changed during the query, so the new e-mail is taken only for the
        // same uid.
        if (sesion_ && sesion_->usuario.uid == usuario.uid && sesion_->usuario.correo != usuario.correo) {
            // tomar expects a remaining lifetime in seconds, so the absolute expiry is converted
            // back: 3599.8 seconds left become 3599.
            TokensEmitidos actuales{usuario, sesion_->tokenId, sesion_->tokenRefresco,
                                    (sesion_->venceMicros - ahora()) / 1'000'000};
            co_await tomar(std::move(actuales));
        }
    } catch (const ErrorNube&) {
    }
}

// The reference points into sesion_ and is valid only until the session changes. Callers that
// suspend must copy what they need first.
const AutenticacionAlojada::Sesion& AutenticacionAlojada::exigirSesion() const {
    if (!sesion_) throw ErrorNube(codigoNube::kSinUsuario, "no hay un usuario con la sesión iniciada");
    return *sesion_;
}

// Memory is updated before the write to storage, so usuarioActual already shows the new user while
// the write is pending. The identity token is left out of the stored map. A lifetime of 3600
// seconds sets the expiry 3,600,000,000 microseconds from now.
QCoro::Task<> AutenticacionAlojada::tomar(TokensEmitidos tokens) {
    if (tokens.usuario.correo.empty() && sesion_ && sesion_->usuario.uid == tokens.usuario.uid)
        tokens.usuario.correo = sesion_->usuario.correo;
    const Mapa guardada{{"uid", tokens.usuario.uid}, {"correo", tokens.usuario.correo},
                        {"tokenRefresco", tokens.tokenRefresco}};
    sesion_ = Sesion{tokens.usuario, tokens.tokenId, tokens.tokenRefresco, ahora() + tokens.segundosVida * 1'000'000};
    co_await almacen_->escribir(clave_, escribirJson(Valor(guardada)));
}

// Memory is cleared first: while the deletion is pending, usuarioActual already reports nobody.
QCoro::Task<> AutenticacionAlojada::olvidar() {
    sesion_.reset();
    co_await almacen_->borrar(clave_);
}

QCoro::Task<UsuarioNube> AutenticacionAlojada::iniciarSesion(std::string correo, std::string contrasena) {
    // As the embedded backend takes an address: the service neither trims nor checks it first.
    std::string normal = funcionesCuenta::normalizarCorreo(correo);
    // A refused sign-in throws here, before the old session is touched, so the previous user stays
    // signed in.
    TokensEmitidos nuevos = co_await servicio_.iniciarSesion(std::move(normal), std::move(contrasena));
    const UsuarioNube usuario = nuevos.usuario;
    sesion_.reset();  // another account's e-mail must not be carried over
    co_await tomar(std::move(nuevos));
    co_return usuario;
}

QCoro::Task<UsuarioNube> AutenticacionAlojada::reautenticar(std::string correo, std::string contrasena) {
    // A copy, since the session can be replaced or dropped while the service is asked.
    const std::string uid = exigirSesion().usuario.uid;
    std::string normal = funcionesCuenta::normalizarCorreo(correo);
    TokensEmitidos nuevos = co_await servicio_.iniciarSesion(std::move(normal), std::move(contrasena));
    // Another account's credentials are refused, never switched to; the session opened
    // for them is dropped.
    if (nuevos.usuario.uid != uid) throw ErrorNube("user-mismatch", "las credenciales son de otra cuenta");
    // Signing out during the request must win; without this check tomar would bring the closed
    // session back.
    if (!sesion_ || sesion_->usuario.uid != uid) throw ErrorNube(codigoNube::kSinUsuario, "la sesión se cerró entretanto");
    const UsuarioNube usuario = nuevos.usuario;
    co_await tomar(std::move(nuevos));
    co_return usuario;
}

std::optional<UsuarioNube> AutenticacionAlojada::usuarioActual() const {
    return sesion_ ? std::optional<UsuarioNube>(sesion_->usuario) : std::nullopt;
}

// Returns the token in memory while at least five minutes of life remain, and otherwise renews it
// first. A token issued for 3600 seconds is thus renewed once more than 3300 have passed. Empty
// means no usable session; a failure that does not prove the session ended, such as a lost
// network, is thrown and keeps the session.
QCoro::Task<std::string> AutenticacionAlojada::tokenIdentidad() {
    if (!sesion_) co_return std::string();
    if (sesion_->tokenId.empty() || sesion_->venceMicros - ahora() < kMargenRenovacionMicros) {
        // This copy identifies the session the renewal was started for; the comparisons after each
        // wait depend on it.
        const std::string refresco = sesion_->tokenRefresco;
        bool terminada = false;
        try {
            TokensEmitidos renovados = co_await servicio_.renovar(refresco);
            // Signed out or signed in again meanwhile: these tokens are not the session's.
            if (!sesion_ || sesion_->tokenRefresco != refresco) co_return std::string();
            if (renovados.usuario.uid != sesion_->usuario.uid) {
                terminada = true;
            } else {
                co_await tomar(std::move(renovados));
            }
        } catch (const ErrorNube& e) {
            // Only two codes end the session: unauthenticated and account not found. The second
            // also records the uid for cuentaEliminada, provided the session is still the one
            // being renewed.
            const bool sinCuenta = e.codigo() == codigoNube::kCuentaInexistente;
            if (e.codigo() != codigoNube::kNoAutenticado && !sinCuenta) throw;
            terminada = true;
            if (sinCuenta && sesion_ && sesion_->tokenRefresco == refresco) cuentaEliminada_ = sesion_->usuario.uid;
        }
        // The clean-up sits after the handler because co_await is not allowed inside a catch
        // block.
        if (terminada) {
            if (sesion_ && sesion_->tokenRefresco == refresco) co_await olvidar();  // ended elsewhere
            co_return std::string();
        }
    }
    std::string token = sesion_ ? sesion_->tokenId : std::string();  // a copy: GCC 12 moves from a co_return'ed member
    co_return token;
}

QCoro::Task<> AutenticacionAlojada::enviarCorreoRestablecimiento(std::string correo) {
    std::string normal = funcionesCuenta::normalizarCorreo(correo);
    co_await servicio_.enviarCorreoRestablecimiento(std::move(normal));
}

QCoro::Task<> AutenticacionAlojada::cambiarContrasena(std::string nueva) {
    exigirSesion();
    const std::string token = co_await tokenIdentidad();
    if (token.empty()) throw ErrorNube(codigoNube::kNoAutenticado, "la sesión terminó; inicia sesión de nuevo");
    // The tokens returned replace the session's, so the user stays signed in here after the
    // change.
    TokensEmitidos nuevos = co_await servicio_.cambiarContrasena(token, std::move(nueva));
    co_await tomar(std::move(nuevos));
}

// If the service refuses the deletion, the exception leaves the session in place. On success the
// session is forgotten and the caller receives the token that was used, which it could no longer
// get from tokenIdentidad.
QCoro::Task<std::string> AutenticacionAlojada::eliminarUsuario() {
    exigirSesion();
    const std::string token = co_await tokenIdentidad();
    if (token.empty()) throw ErrorNube(codigoNube::kNoAutenticado, "la sesión terminó; inicia sesión de nuevo");
    co_await servicio_.eliminarCuenta(token);
    co_await olvidar();
    co_return token;
}

QCoro::Task<> AutenticacionAlojada::cerrarSesion() {
    // The REST API has no sign-out for a client: forgetting the refresh token ends the
    // session here; the password change or the account's deletion ends it everywhere.
    if (!sesion_) co_return;
    co_await olvidar();
}

// The kept session is restored before the client is handed out, so the first usuarioActual already
// gives the restored user. Settings without a hosted project are refused with a failed
// precondition.
QCoro::Task<std::shared_ptr<AutenticacionAlojada>> crearAutenticacionAlojada(AjustesDespliegue ajustes,
                                                                              std::shared_ptr<IAlmacenSeguro> almacen) {
    if (!ajustes.proyectoNube) throw ErrorNube(codigoNube::kPrecondicionFallida, "no hay proyecto de nube alojado");
    OpcionesAutenticacionAlojada o;
    o.projectId = ajustes.proyectoNube->projectId;
    o.servicio.apiKey = ajustes.proyectoNube->apiKey;
    o.servicio.emulador = ajustes.proyectoNube->emuladorAutenticacion;
    o.servicio.inquilino = ajustes.proyectoNube->tenantId;
    o.servicio.espera = std::chrono::seconds(ajustes.segundosEsperaRed);
    auto autenticacion = std::make_shared<AutenticacionAlojada>(std::move(o), std::move(almacen));
    co_await autenticacion->restaurarSesion();
    co_return autenticacion;
}

}  // namespace ralvenix::plugins::alojado
