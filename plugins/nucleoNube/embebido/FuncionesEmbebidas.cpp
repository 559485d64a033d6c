// The account service functions as the embedded backend answers them. Each request
// carries the caller's identity token and acts on the caller's own account only;
// createUser, which has no account yet, only ever creates a new one.
#include <optional>

#include "comunNube/ReglasFuncionesCuenta.h"
#include "nucleoNube/embebido/Aleatorio.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "nucleoNube/embebido/EscuchasEmbebidas.h"

namespace ralvenix::plugins::embebido {

QCoro::Task<RespuestaFuncion> BackendEmbebido::llamarFuncion(std::string tokenId, std::string funcion,
                                                           std::optional<Mapa> cuerpo) {
    auto yo = shared_from_this();
    // The new account's password hash is made off the backend thread (it is slow).
    std::string hashNuevo;
    if (funcion == "createUser" && cuerpo) {
        const Valor* pass = cuerpo->buscar("pass");
        if (pass && pass->esTexto() && pass->comoTexto().size() >= 6) {
            const std::string clave = pass->comoTexto();
            const CosteHash coste = opciones_.costeHash;
            auto hashDeLaClave = [clave, coste] { return hashContrasena(clave, coste); };
            hashNuevo = co_await hiloHash_.ejecutar(std::move(hashDeLaClave));
        }
    }
    auto ejecutarEnElHilo = [this, tokenId, funcion, cuerpo, hashNuevo] {
        return ejecutarFuncion(tokenId, funcion, cuerpo ? &*cuerpo : nullptr, hashNuevo);
    };
    auto resultado = co_await hilo_.ejecutar(std::move(ejecutarEnElHilo));
    co_return resultado;
}

RespuestaFuncion BackendEmbebido::ejecutarFuncion(const std::string& tokenId, const std::string& funcion,
                                                  const Mapa* cuerpo, const std::string& hashNuevo) {
    if (funcion == "getVersion")
        return {200, funcionesCuenta::cuerpoVersion({opciones_.versionPrograma, opciones_.versionPrograma, "", "",
                                                      opciones_.versionBaseDatos})};
    try {
        const std::int64_t instante = ahora();
        if (funcion == "createUser") {
            funcionesCuenta::AltaCuenta alta = funcionesCuenta::leerAltaCuenta(cuerpo);
            std::string uid;
            confirmar([&] {
                // The first account of an installation administers it.
                if (!cuentas_->hayCuentas()) alta.perfil.poner("tipoUsuario", "superAdmin");
                uid = cuentas_->crear(alta.correo, hashNuevo, idAlfanumerico(28));
                almacen_->guardar("user/" + uid, alta.perfil, instante);
            });
            return {200, uid};
        }

        // Every other function acts on the caller's own account, which must still exist;
        // deleteUser, sent after the sign-in account was deleted, only clears what is left.
        const auto identidad =
            funcion == "deleteUser" ? cuentas_->verificarFirma(tokenId) : cuentas_->verificarToken(tokenId);
        if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "");
        const auto exigirPropia = [&](const char* clave) {
            if (funcionesCuenta::textoSolicitud(cuerpo, clave) != identidad->uid) throw ErrorNube(codigoNube::kPermisoDenegado, "");
        };
        const std::string rutaPerfil = "user/" + identidad->uid;
        const auto cambiarPerfil = [&](const char* clave, const std::string& valor) {
            InstantaneaDocumento perfil = almacen_->leer(rutaPerfil);
            if (!perfil.existe || !cuentas_->porUid(identidad->uid)) throw ErrorNube(codigoNube::kNoEncontrado, "");
            perfil.datos.poner(clave, valor);
            almacen_->guardar(rutaPerfil, perfil.datos, instante);
        };

        if (funcion == "changeUsername") {
            exigirPropia("uid");
            const std::string nombre = funcionesCuenta::textoSolicitud(cuerpo, "nombre");
            confirmar([&] { cambiarPerfil("nombre", nombre); });
        } else if (funcion == "changePhone") {
            exigirPropia("uid");
            const std::string telefono = funcionesCuenta::textoSolicitud(cuerpo, "phone");
            confirmar([&] { cambiarPerfil("telefono", telefono); });
        } else if (funcion == "changeEmail") {
            exigirPropia("uid");
            // The account then signs in with the new address too.
            const std::string correo = funcionesCuenta::normalizarCorreo(funcionesCuenta::textoSolicitud(cuerpo, "correo"));
            confirmar([&] {
                cambiarPerfil("correo-electronico", correo);
                cuentas_->cambiarCorreo(identidad->uid, correo);
            });
        } else if (funcion == "deleteUser") {
            exigirPropia("userId");
            // A live account goes only after a recent sign-in of a session still open. Once
            // its sign-in account is gone (deleted through the sign-in service), the still
            // valid token is the proof that lets the rest go.
            if (cuentas_->porUid(identidad->uid)) cuentas_->exigirInicioReciente(*identidad, instante);
            confirmar([&] {
                cuentas_->eliminar(identidad->uid);
                almacen_->borrarArbol(rutaPerfil);
                almacen_->olvidarCambiosDe(rutaPerfil);
            });
            escuchas_->terminarDe(identidad->uid);
            vaciarDiarioTrasEliminar();
        } else {
            return {404, "Función desconocida: " + funcion};
        }
        return {200, ""};
    } catch (const ErrorNube& e) {
        return funcionesCuenta::rechazo(e);
    }
}

}  // namespace ralvenix::plugins::embebido
