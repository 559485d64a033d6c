// The account service functions as the embedded backend answers them. Each request
// carries the caller's identity token and acts on the caller's own account only;
// createUser, which has no account yet, only ever creates a new one.
#include <optional>

#include "base/Json.h"
#include "nucleoNube/embebido/Aleatorio.h"
#include "nucleoNube/embebido/AlmacenDocumentos.h"
#include "nucleoNube/embebido/BackendEmbebido.h"
#include "nucleoNube/embebido/EscuchasEmbebidas.h"

namespace ralvenix::plugins::embebido {
namespace {

// Refusals answered with a status and a text the program shows as it is.
const struct {
    const char* codigo;
    int estado;
    const char* mensaje;
} kRechazos[] = {
    {codigoNube::kCorreoEnUso, 409, "El correo ya está registrado en otra cuenta."},
    {codigoNube::kCorreoInvalido, 400, "El correo no es válido."},
    {codigoNube::kContrasenaDebil, 400, "La contraseña necesita al menos 6 caracteres."},
    {codigoNube::kNoAutenticado, 401, "Inicia sesión de nuevo para hacer este cambio."},
    {codigoNube::kPermisoDenegado, 403, "Solo puedes cambiar tu propia cuenta."},
    {codigoNube::kNoEncontrado, 404, "La cuenta no existe."},
};

RespuestaFuncion rechazo(const ErrorNube& e) {
    for (const auto& r : kRechazos)
        if (e.codigo() == r.codigo) return {r.estado, r.mensaje};
    return {e.codigo() == codigoNube::kArgumentoInvalido ? 400 : 500, e.what()};
}

std::string textoRecortado(const Mapa* cuerpo, const char* clave, bool recortar = true) {
    const Valor* v = cuerpo ? cuerpo->buscar(clave) : nullptr;
    if (!v || !v->esTexto())
        throw ErrorNube(codigoNube::kArgumentoInvalido, std::string("Falta el texto \"") + clave + "\" en la solicitud.");
    std::string t = v->comoTexto();
    if (!recortar) return t;
    const auto inicio = t.find_first_not_of(" \t\r\n");
    const auto fin = t.find_last_not_of(" \t\r\n");
    return inicio == std::string::npos ? std::string() : t.substr(inicio, fin - inicio + 1);
}

}  // namespace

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
    if (funcion == "getVersion") {
        const Mapa version{{"minAppVersion", opciones_.versionPrograma},
                           {"appVersion", opciones_.versionPrograma},
                           {"appStoreLink", ""},
                           {"playStoreLink", ""},
                           {"databaseVersion", opciones_.versionBaseDatos}};
        return {200, escribirJson(Valor(version))};
    }
    try {
        const std::int64_t instante = ahora();
        if (funcion == "createUser") {
            const std::string correo = CuentasEmbebidas::normalizarCorreo(textoRecortado(cuerpo, "correo"));
            CuentasEmbebidas::exigirContrasenaValida(textoRecortado(cuerpo, "pass", false));
            Mapa perfil{{"nombre", textoRecortado(cuerpo, "nombre")},
                        {"telefono", textoRecortado(cuerpo, "telefono")},
                        {"correo-electronico", correo},
                        {"especie", textoRecortado(cuerpo, "especie", false)},
                        {"dietasRecibidas", 0}};
            std::string uid;
            confirmar([&] {
                // The first account of an installation administers it.
                if (!cuentas_->hayCuentas()) perfil.poner("tipoUsuario", "superAdmin");
                uid = cuentas_->crear(correo, hashNuevo, idAlfanumerico(28));
                almacen_->guardar("user/" + uid, perfil, instante);
            });
            return {200, uid};
        }

        // Every other function acts on the caller's own account, which must still exist;
        // deleteUser, sent after the sign-in account was deleted, only clears what is left.
        const auto identidad =
            funcion == "deleteUser" ? cuentas_->verificarFirma(tokenId) : cuentas_->verificarToken(tokenId);
        if (!identidad) throw ErrorNube(codigoNube::kNoAutenticado, "");
        const auto exigirPropia = [&](const char* clave) {
            if (textoRecortado(cuerpo, clave) != identidad->uid) throw ErrorNube(codigoNube::kPermisoDenegado, "");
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
            const std::string nombre = textoRecortado(cuerpo, "nombre");
            confirmar([&] { cambiarPerfil("nombre", nombre); });
        } else if (funcion == "changePhone") {
            exigirPropia("uid");
            const std::string telefono = textoRecortado(cuerpo, "phone");
            confirmar([&] { cambiarPerfil("telefono", telefono); });
        } else if (funcion == "changeEmail") {
            exigirPropia("uid");
            // The account then signs in with the new address too.
            const std::string correo = CuentasEmbebidas::normalizarCorreo(textoRecortado(cuerpo, "correo"));
            confirmar([&] {
                cambiarPerfil("correo-electronico", correo);
                cuentas_->cambiarCorreo(identidad->uid, correo);
            });
        } else if (funcion == "deleteUser") {
            // The still valid token is the proof.
            exigirPropia("userId");
            confirmar([&] {
                cuentas_->eliminar(identidad->uid);
                almacen_->borrarArbol(rutaPerfil);
            });
            escuchas_->terminarDe(identidad->uid);
        } else {
            return {404, "Función desconocida: " + funcion};
        }
        return {200, ""};
    } catch (const ErrorNube& e) {
        return rechazo(e);
    }
}

}  // namespace ralvenix::plugins::embebido
