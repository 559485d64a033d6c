// The embedded backend's sign-in: passwords checked off the backend thread, sessions,
// password reset by e-mailed code, password change and account deletion.
#include "comunNube/ReglasFuncionesCuenta.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "nucleoNube/embebido/CorreoSaliente.h"
#include "nucleoNube/embebido/EscuchasEmbebidas.h"

namespace ralvenix::plugins::embebido {

QCoro::Task<CuentaGuardada> BackendEmbebido::verificarCredencial(std::string correo, std::string contrasena) {
    auto yo = shared_from_this();
    const std::string normal = funcionesCuenta::normalizarCorreo(correo);
    struct Intento {
        std::int64_t id;
        std::optional<CuentaGuardada> cuenta;
    };
    auto contarIntentoYBuscarCuenta = [this, normal] {
        return db_->transaccion([&] { return Intento{cuentas_->anotarIntento(normal), cuentas_->porCorreo(normal)}; });
    };
    const Intento intento = co_await hilo_.ejecutar(std::move(contarIntentoYBuscarCuenta));
    const auto& cuenta = intento.cuenta;
    // The slow hash check runs off the backend thread, so other callers are not held up.
    // Named copies, not init-captures: GCC 12 mislays texts init-captured in a coroutine.
    const std::string hash = cuenta ? cuenta->hash : std::string();
    auto compararConElHash = [hash, contrasena] { return verificarContrasena(hash, contrasena); };
    const bool valida = cuenta && co_await hiloHash_.ejecutar(std::move(compararConElHash));
    if (!valida) throw ErrorNube(codigoNube::kCredencialInvalida, "correo o contraseña incorrectos");
    // A right password does not count against the account.
    const std::int64_t id = intento.id;
    auto descontarIntentoAcertado = [this, id] { db_->transaccion([&] { cuentas_->olvidarIntento(id); }); };
    co_await hilo_.ejecutar(std::move(descontarIntentoAcertado));
    const CuentaGuardada verificada = *cuenta;
    co_return verificada;
}

QCoro::Task<SesionEmitida> BackendEmbebido::iniciarSesion(std::string correo, std::string contrasena) {
    auto yo = shared_from_this();
    const CuentaGuardada cuenta = co_await verificarCredencial(std::move(correo), std::move(contrasena));
    auto abrirSesion = [this, cuenta] { return db_->transaccion([&] { return cuentas_->abrirSesion(cuenta); }); };
    auto resultado = co_await hilo_.ejecutar(std::move(abrirSesion));
    co_return resultado;
}

QCoro::Task<SesionEmitida> BackendEmbebido::reautenticar(std::string tokenRefresco, std::string correo,
                                                         std::string contrasena) {
    auto yo = shared_from_this();
    const SesionEmitida actual = co_await renovar(tokenRefresco);
    const CuentaGuardada cuenta = co_await verificarCredencial(std::move(correo), std::move(contrasena));
    if (cuenta.uid != actual.usuario.uid)
        throw ErrorNube("user-mismatch", "las credenciales son de otra cuenta");
    auto cambiarDeSesion = [this, cuenta, tokenRefresco] {
        return db_->transaccion([&] {
            cuentas_->cerrarSesion(tokenRefresco);
            return cuentas_->abrirSesion(cuenta);
        });
    };
    auto resultado = co_await hilo_.ejecutar(std::move(cambiarDeSesion));
    co_return resultado;
}

QCoro::Task<SesionEmitida> BackendEmbebido::renovar(std::string tokenRefresco) {
    auto yo = shared_from_this();
    auto renovarToken = [this, tokenRefresco] { return db_->lectura([&] { return cuentas_->renovar(tokenRefresco); }); };
    auto resultado = co_await hilo_.ejecutar(std::move(renovarToken));
    co_return resultado;
}

QCoro::Task<> BackendEmbebido::cerrarSesion(std::string tokenRefresco) {
    auto yo = shared_from_this();
    auto cerrarLaSesion = [this, tokenRefresco] { db_->transaccion([&] { cuentas_->cerrarSesion(tokenRefresco); }); };
    co_await hilo_.ejecutar(std::move(cerrarLaSesion));
}

QCoro::Task<> BackendEmbebido::enviarCorreoRestablecimiento(std::string correo) {
    auto yo = shared_from_this();
    const std::string normal = funcionesCuenta::normalizarCorreo(correo);
    auto escribirCorreoConCodigo = [this, normal] {
        const auto codigo = db_->transaccion([&]() -> std::optional<std::string> {
            const auto cuenta = cuentas_->porCorreo(normal);
            if (!cuenta) return std::nullopt;  // not told apart from a known address
            return cuentas_->nuevoCodigoRestablecimiento(cuenta->uid);
        });
        if (!codigo) return;
        correos_->enviar(normal, "Restablece tu contraseña de Ralvenix",
                       "Hola:\n\nAlguien pidió restablecer la contraseña de tu cuenta de Ralvenix.\n"
                       "Tu código de restablecimiento (vale una hora) es:\n\n    " +
                           *codigo + "\n\nSi no fuiste tú, ignora este correo.\n");
    };
    co_await hilo_.ejecutar(std::move(escribirCorreoConCodigo));
}

QCoro::Task<> BackendEmbebido::restablecerContrasena(std::string codigo, std::string nueva) {
    auto yo = shared_from_this();
    funcionesCuenta::exigirContrasenaValida(nueva);
    auto hashDeLaNueva = [nueva, coste = opciones_.costeHash] { return hashContrasena(nueva, coste); };
    const std::string hash =
        co_await hiloHash_.ejecutar(std::move(hashDeLaNueva));
    auto canjearCodigo = [this, codigo, hash] {
        db_->transaccion([&] {
            const auto uid = cuentas_->canjearCodigoRestablecimiento(codigo);
            if (!uid) throw ErrorNube(codigoNube::kArgumentoInvalido, "el código no es válido o ya venció");
            cuentas_->cambiarHash(*uid, hash);
            cuentas_->cerrarSesionesDe(*uid);
        });
    };
    co_await hilo_.ejecutar(std::move(canjearCodigo));
}

QCoro::Task<SesionEmitida> BackendEmbebido::cambiarContrasena(std::string tokenId, std::string nueva) {
    auto yo = shared_from_this();
    funcionesCuenta::exigirContrasenaValida(nueva);
    auto identificarAlLlamante = [this, tokenId] { return cuentas_->verificarToken(tokenId); };
    const auto identidad = co_await hilo_.ejecutar(std::move(identificarAlLlamante));
    if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "inicia sesión de nuevo");
    if (ahora() - identidad->inicioMicros > CuentasEmbebidas::kInicioRecienteMicros)
        throw ErrorNube(codigoNube::kRequiereInicioReciente, "vuelve a iniciar sesión para cambiar la contraseña");
    auto hashDeLaNueva = [nueva, coste = opciones_.costeHash] { return hashContrasena(nueva, coste); };
    const std::string hash =
        co_await hiloHash_.ejecutar(std::move(hashDeLaNueva));
    const std::string uid = identidad->uid;
    auto guardarHashYAbrirSesion = [this, uid, hash] {
        return db_->transaccion([&] {
            const auto cuenta = cuentas_->porUid(uid);
            if (!cuenta) throw ErrorNube(codigoNube::kNoAutenticado, "la cuenta ya no existe");
            cuentas_->cambiarHash(uid, hash);
            // Other sessions end with the old password; this client gets a new one.
            cuentas_->cerrarSesionesDe(uid);
            return cuentas_->abrirSesion(*cuenta);
        });
    };
    auto resultado = co_await hilo_.ejecutar(std::move(guardarHashYAbrirSesion));
    co_return resultado;
}

QCoro::Task<> BackendEmbebido::eliminarCuenta(std::string tokenId) {
    auto yo = shared_from_this();
    auto eliminarCuentaPropia = [this, tokenId] {
        const auto identidad = cuentas_->verificarToken(tokenId);
        if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "inicia sesión de nuevo");
        cuentas_->exigirInicioReciente(*identidad, ahora());
        db_->transaccion([&] { cuentas_->eliminar(identidad->uid); });
        escuchas_->terminarDe(identidad->uid);
        vaciarDiarioTrasEliminar();
    };
    co_await hilo_.ejecutar(std::move(eliminarCuentaPropia));
}

}  // namespace ralvenix::plugins::embebido
