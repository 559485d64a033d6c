#include "cuentas/ServicioCuentas.h"

#include <algorithm>

#include "base/Json.h"
#include "base/Consola.h"
#include "base/TextoVisible.h"

namespace ralvenix::cuentas {
namespace {

namespace reglas = plugins::funcionesCuenta;
using plugins::ErrorNube;
namespace codigo = plugins::codigoNube;

std::string rutaPublica(const std::string& uid) { return "user/" + uid; }
std::string rutaPrivada(const std::string& uid) { return "perfilesPrivados/" + uid; }
std::string rutaMarcaEliminada(const std::string& uid) {
    return std::string(ServicioCuentas::kColeccionCuentasEliminadas) + "/" + uid;
}

// When a backup arrived: its "FechaCarga"; one without it counts as the latest.
std::pair<bool, std::int64_t> momentoCopia(const Mapa& copia) {
    const Valor* f = copia.buscar("FechaCarga");
    if (f && f->esMarcaTiempo()) return {false, f->comoMarcaTiempo().microsegundos()};
    return {true, 0};
}

// A function's body is one flat object of a few texts: one far past that, or that names a
// key twice (which of the two would count?), is refused before it is read whole.
LimitesJson limitesCuerpo(std::size_t bytes) {
    LimitesJson l;
    l.profundidad = 4;
    l.elementos = 100;
    l.memoria = 64 * 1024 + 12 * bytes;
    l.clavesRepetidas = false;
    return l;
}

}  // namespace

ServicioCuentas::ServicioCuentas(ConfiguracionServicio configuracion, std::shared_ptr<AdminCuentas> cuentas,
                                 std::shared_ptr<DocumentosAdmin> documentos,
                                 std::shared_ptr<const VerificadorTokens> verificador)
    : configuracion_(std::move(configuracion)),
      cuentas_(std::move(cuentas)),
      documentos_(std::move(documentos)),
      verificador_(std::move(verificador)) {}

plugins::RespuestaFuncion ServicioCuentas::atender(const std::string& funcion, const std::string& tokenId,
                                                   const std::optional<std::string>& cuerpo) {
    if (funcion == "getVersion") return {200, reglas::cuerpoVersion(configuracion_.version)};
    try {
        if (!cuerpo) throw ErrorNube(codigo::kArgumentoInvalido, "La solicitud no trae cuerpo.");
        Valor leido;
        const LimitesJson limites = limitesCuerpo(cuerpo->size());
        try {
            leido = leerJson(*cuerpo, limites);
        } catch (const ErrorLimiteJson& e) {
            throw ErrorNube(codigo::kArgumentoInvalido, textoLimiteJson(e, limites));
        } catch (const std::exception&) {
        }
        if (!leido.esMapa()) throw ErrorNube(codigo::kArgumentoInvalido, "La solicitud no es un objeto JSON.");
        const Mapa* datos = &leido.comoMapa();
        if (funcion == "createUser") return crearUsuario(datos);
        if (funcion != "changeUsername" && funcion != "changeEmail" && funcion != "changePhone" && funcion != "deleteUser")
            return {404, "Función desconocida: " + textoVisible(funcion)};

        // The token is the caller; deleteUser's may be that of an account already deleted.
        const auto identidad = verificador_->verificar(tokenId);
        if (!identidad) throw ErrorNube(codigo::kNoAutenticado, "");
        if (reglas::textoSolicitud(datos, funcion == "deleteUser" ? "userId" : "uid") != identidad->uid)
            throw ErrorNube(codigo::kPermisoDenegado, "");
        if (funcion == "deleteUser") {
            // A live account goes only after a recent sign-in. Once its sign-in account is
            // gone (deleted by the sign-in service, or by an earlier request that failed
            // half way), the still valid token is the proof that lets the rest go.
            if (cuentas_->existe(identidad->uid) &&
                verificador_->ahoraSegundos() - identidad->autenticadoSegundos > kInicioRecienteSegundos)
                throw ErrorNube(codigo::kRequiereInicioReciente, "vuelve a iniciar sesión para eliminar la cuenta");
            eliminarCuenta(identidad->uid);
            return {200, ""};
        }
        if (!cuentas_->existe(identidad->uid)) throw ErrorNube(codigo::kNoAutenticado, "");
        return cambiar(funcion, identidad->uid, datos);
    } catch (const ErrorNube& e) {
        return reglas::rechazo(e);
    } catch (const std::exception& e) {
        escribirEnConsola("ralvenix-cuentas: " + textoVisible(funcion) + ": " + e.what(), NivelConsola::aviso);
        return {500, "No se pudo completar la solicitud; inténtalo más tarde."};
    }
}

plugins::RespuestaFuncion ServicioCuentas::crearUsuario(const Mapa* cuerpo) {
    reglas::AltaCuenta alta = reglas::leerAltaCuenta(cuerpo);
    Mapa publico, privado;
    for (const auto& [clave, valor] : alta.perfil) (reglas::esClavePerfilPublico(clave) ? publico : privado).poner(clave, valor);
    if (!configuracion_.correoSuperAdministrador.empty() &&
        alta.correo == reglas::normalizarCorreo(configuracion_.correoSuperAdministrador))
        privado.poner("tipoUsuario", "superAdmin");
    const std::string uid = cuentas_->crear(alta.correo, alta.contrasena);
    try {
        documentos_->establecer(rutaPrivada(uid), privado);
        documentos_->establecer(rutaPublica(uid), publico);
    } catch (...) {
        // An account without its profile would sign in to nothing: it goes again.
        try {
            cuentas_->eliminar(uid);
            documentos_->borrarArbol(rutaPrivada(uid));
        } catch (const std::exception& e) {
            escribirEnConsola("ralvenix-cuentas: la cuenta " + uid + " quedó sin perfil: " + e.what(), NivelConsola::aviso);
        }
        throw;
    }
    return {200, uid};
}

plugins::RespuestaFuncion ServicioCuentas::cambiar(const std::string& funcion, const std::string& uid, const Mapa* cuerpo) {
    const auto cambiarCampo = [&](const std::string& ruta, const char* clave, const std::string& valor) {
        std::optional<Mapa> perfil = documentos_->leer(ruta);
        if (!perfil) throw ErrorNube(codigo::kNoEncontrado, "");
        perfil->poner(clave, valor);
        documentos_->establecer(ruta, *perfil);
    };
    if (funcion == "changeUsername") {
        cambiarCampo(rutaPublica(uid), "nombre", reglas::textoSolicitud(cuerpo, "nombre"));
    } else if (funcion == "changePhone") {
        cambiarCampo(rutaPrivada(uid), "telefono", reglas::textoSolicitud(cuerpo, "phone"));
    } else {
        const std::string correo = reglas::normalizarCorreo(reglas::textoSolicitud(cuerpo, "correo"));
        if (!documentos_->leer(rutaPublica(uid))) throw ErrorNube(codigo::kNoEncontrado, "");
        cuentas_->cambiarCorreo(uid, correo);  // refuses an address in use before the profile says it
        cambiarCampo(rutaPublica(uid), "correo-electronico", correo);
    }
    return {200, ""};
}

// The mark goes first: from then on the access rules refuse the account's writes, though
// its identity tokens stay valid for up to an hour, so nothing it sends re-creates what
// the clean-up removes. It says the clean-up is pending until the clean-up has finished;
// a start of the service finishes what a failure left (reanudarLimpiezas).
void ServicioCuentas::eliminarCuenta(const std::string& uid) {
    const std::optional<Mapa> previa = documentos_->leer(rutaMarcaEliminada(uid));
    const Valor* fecha = previa ? previa->buscar("eliminadaEn") : nullptr;
    const Valor eliminadaEn = fecha && fecha->esMarcaTiempo()
                                  ? *fecha
                                  : Valor(MarcaTiempo{verificador_->ahoraSegundos(), 0});
    documentos_->establecer(rutaMarcaEliminada(uid), Mapa{{"eliminadaEn", eliminadaEn}, {"limpiezaPendiente", true}});
    limpiar(uid, eliminadaEn);
}

void ServicioCuentas::limpiar(const std::string& uid, const Valor& eliminadaEn) {
    cuentas_->eliminar(uid);
    documentos_->borrarArbol(rutaPublica(uid));
    documentos_->borrarArbol(rutaPrivada(uid));
    documentos_->establecer(rutaMarcaEliminada(uid), Mapa{{"eliminadaEn", eliminadaEn}, {"limpiezaPendiente", false}});
}

std::size_t ServicioCuentas::reanudarLimpiezas() {
    std::size_t quedan = 0;
    for (const auto& [uid, marca] : documentos_->listar(kColeccionCuentasEliminadas)) {
        const Valor* pendiente = marca.buscar("limpiezaPendiente");
        if (!pendiente || !pendiente->esBooleano() || !pendiente->comoBooleano()) continue;
        try {
            const Valor* fecha = marca.buscar("eliminadaEn");
            limpiar(uid, fecha ? *fecha : Valor());
            escribirEnConsola("ralvenix-cuentas: se terminó de limpiar la cuenta eliminada " + uid);
        } catch (const std::exception& e) {
            ++quedan;
            escribirEnConsola("ralvenix-cuentas: la limpieza de la cuenta eliminada " + uid +
                                  " sigue pendiente: " + e.what(),
                              NivelConsola::aviso);
        }
    }
    return quedan;
}

void ServicioCuentas::podarCopias(const std::string& uid) {
    const std::string coleccion = rutaPublica(uid) + "/CopiaSeguridad";
    auto copias = documentos_->listar(coleccion);
    if (copias.size() <= kMaximoCopiasPorUsuario) return;
    std::stable_sort(copias.begin(), copias.end(), [](const auto& a, const auto& b) {
        const auto ma = momentoCopia(a.second), mb = momentoCopia(b.second);
        return ma != mb ? ma < mb : a.first < b.first;
    });
    for (std::size_t i = kMaximoCopiasPorUsuario; i < copias.size(); ++i)
        documentos_->borrarArbol(coleccion + "/" + copias[i].first);
}

}  // namespace ralvenix::cuentas
