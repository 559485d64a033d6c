#include "nucleoNube/embebido/AutenticacionEmbebida.h"

#include "base/Json.h"

namespace ralvenix::plugins::embebido {
namespace {

// An identity token is renewed this long before it expires.
constexpr std::int64_t kMargenRenovacionMicros = 5LL * 60 * 1'000'000;

}  // namespace

bool AutenticacionEmbebida::terminaLaSesion(const ErrorNube& e, const std::string& uid) {
    if (e.codigo() == codigoNube::kCuentaInexistente) {
        if (!uid.empty()) cuentaEliminada_ = uid;
        return true;
    }
    return e.codigo() == codigoNube::kNoAutenticado;
}

std::string claveSesionEmbebida(const std::string& archivo) { return "sesionNube:" + archivo; }

AutenticacionEmbebida::AutenticacionEmbebida(std::shared_ptr<BackendEmbebido> backend,
                                             std::shared_ptr<IAlmacenSeguro> almacen)
    : backend_(std::move(backend)),
      almacen_(std::move(almacen)),
      clave_(claveSesionEmbebida(backend_->opciones().archivo)) {}

QCoro::Task<> AutenticacionEmbebida::restaurarSesion() {
    const auto guardada = co_await almacen_->leer(clave_);
    if (!guardada) co_return;
    std::string refresco, uid;
    try {
        const Valor v = leerJson(*guardada);
        if (const Valor* r = v.esMapa() ? v.comoMapa().buscar("tokenRefresco") : nullptr; r && r->esTexto())
            refresco = r->comoTexto();
        if (const Valor* u = v.esMapa() ? v.comoMapa().buscar("uid") : nullptr; u && u->esTexto()) uid = u->comoTexto();
    } catch (const std::exception&) {
    }
    if (refresco.empty()) {
        co_await almacen_->borrar(clave_);
        co_return;
    }
    bool terminada = false;
    try {
        sesion_ = co_await backend_->renovar(refresco);
    } catch (const ErrorNube& e) {
        terminada = terminaLaSesion(e, uid);
    }
    // A session that ended elsewhere (password changed, account deleted) is forgotten.
    if (terminada) co_await almacen_->borrar(clave_);
}

const SesionEmitida& AutenticacionEmbebida::exigirSesion() const {
    if (!sesion_) throw ErrorNube(codigoNube::kSinUsuario, "no hay un usuario con la sesión iniciada");
    return *sesion_;
}

QCoro::Task<> AutenticacionEmbebida::tomar(SesionEmitida sesion) {
    const Mapa guardada{{"uid", sesion.usuario.uid}, {"correo", sesion.usuario.correo},
                        {"tokenRefresco", sesion.tokenRefresco}};
    sesion_ = std::move(sesion);
    co_await almacen_->escribir(clave_, escribirJson(Valor(guardada)));
}

QCoro::Task<> AutenticacionEmbebida::olvidar() {
    sesion_.reset();
    co_await almacen_->borrar(clave_);
}

QCoro::Task<UsuarioNube> AutenticacionEmbebida::iniciarSesion(std::string correo, std::string contrasena) {
    SesionEmitida nueva = co_await backend_->iniciarSesion(std::move(correo), std::move(contrasena));
    if (sesion_) {
        const std::string anterior = sesion_->tokenRefresco;
        co_await backend_->cerrarSesion(anterior);
    }
    const UsuarioNube usuario = nueva.usuario;
    co_await tomar(std::move(nueva));
    co_return usuario;
}

QCoro::Task<UsuarioNube> AutenticacionEmbebida::reautenticar(std::string correo, std::string contrasena) {
    const std::string refresco = exigirSesion().tokenRefresco;
    SesionEmitida nueva = co_await backend_->reautenticar(refresco, std::move(correo), std::move(contrasena));
    const UsuarioNube usuario = nueva.usuario;
    co_await tomar(std::move(nueva));
    co_return usuario;
}

std::optional<UsuarioNube> AutenticacionEmbebida::usuarioActual() const {
    return sesion_ ? std::optional<UsuarioNube>(sesion_->usuario) : std::nullopt;
}

QCoro::Task<std::string> AutenticacionEmbebida::tokenIdentidad() {
    if (!sesion_) co_return std::string();
    if (sesion_->venceMicros - backend_->opciones().reloj() < kMargenRenovacionMicros) {
        bool terminada = false;
        const std::string uid = sesion_->usuario.uid;
        try {
            SesionEmitida renovada = co_await backend_->renovar(sesion_->tokenRefresco);
            sesion_ = std::move(renovada);
        } catch (const ErrorNube& e) {
            if (!terminaLaSesion(e, uid)) throw;
            terminada = true;
        }
        if (terminada) {
            co_await olvidar();  // the session was ended elsewhere
            co_return std::string();
        }
    }
    std::string token = sesion_->tokenId;  // a copy: GCC 12 moves from a co_return'ed member
    co_return token;
}

QCoro::Task<> AutenticacionEmbebida::enviarCorreoRestablecimiento(std::string correo) {
    co_await backend_->enviarCorreoRestablecimiento(std::move(correo));
}

QCoro::Task<> AutenticacionEmbebida::restablecerContrasena(std::string codigo, std::string nueva) {
    co_await backend_->restablecerContrasena(std::move(codigo), std::move(nueva));
}

QCoro::Task<> AutenticacionEmbebida::cambiarContrasena(std::string nueva) {
    exigirSesion();
    const std::string token = co_await tokenIdentidad();
    SesionEmitida renovada = co_await backend_->cambiarContrasena(token, std::move(nueva));
    co_await tomar(std::move(renovada));
}

QCoro::Task<std::string> AutenticacionEmbebida::eliminarUsuario() {
    exigirSesion();
    const std::string token = co_await tokenIdentidad();
    co_await backend_->eliminarCuenta(token);
    co_await olvidar();
    co_return token;
}

QCoro::Task<> AutenticacionEmbebida::cerrarSesion() {
    if (!sesion_) co_return;
    const std::string refresco = sesion_->tokenRefresco;
    co_await olvidar();
    co_await backend_->cerrarSesion(refresco);
}

}  // namespace ralvenix::plugins::embebido
