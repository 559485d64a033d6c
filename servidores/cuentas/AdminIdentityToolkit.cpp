/*
 * Turns each account operation into one authenticated POST of a JSON object. The constructor fixes
 * a base URL ending in "/accounts"; an operation hands llamar a suffix and a body, and llamar adds
 * the credential's header, sends the request and gives back the answer's object or raises
 * ErrorNube. Nothing here changes after construction, so concurrent calls share only the
 * credential.
 */
#include "cuentas/AdminIdentityToolkit.h"

#include "base/Json.h"
#include "comunNube/IdentityToolkitErrores.h"
#include "cuentas/ClienteSaliente.h"

namespace ralvenix::cuentas {

// With an emulator the service's host name becomes the first segment of the path, behind the
// emulator's own address. Project "p" with tenant "t" ends in "/v1/projects/p/tenants/t/accounts".
AdminIdentityToolkit::AdminIdentityToolkit(std::string projectId, std::string emulador,
                                           std::shared_ptr<CredencialAdmin> credencial, const std::string& inquilino)
    : urlCuentas_((emulador.empty() ? std::string("https://") : "http://" + emulador + "/") +
                  "identitytoolkit.googleapis.com/v1/projects/" + projectId +
                  (inquilino.empty() ? "" : "/tenants/" + inquilino) + "/accounts"),
      credencial_(std::move(credencial)) {}

Mapa AdminIdentityToolkit::llamar(const std::string& operacion, const Mapa& cuerpo) {
    PeticionSaliente p;
    p.metodo = "POST";
    p.url = urlCuentas_ + operacion;
    p.cabeceras["Authorization"] = credencial_->cabecera();
    p.cuerpo = escribirJson(Valor(cuerpo));
    const RespuestaSaliente r = enviarSaliente(p);
    if (r.estado < 200 || r.estado > 299) throw plugins::errorIdentityToolkit(r.estado, r.cuerpo);
    // Broken JSON and valid JSON that is not an object both fall through to the same error below.
    try {
        Valor v = leerJson(r.cuerpo);
        if (v.esMapa()) return std::move(v.comoMapa());
    } catch (const std::exception&) {
    }
    throw plugins::ErrorNube(plugins::codigoNube::kInterno, "el servicio de cuentas dio una respuesta ilegible");
}

std::string AdminIdentityToolkit::crear(const std::string& correo, const std::string& contrasena) {
    const Mapa m = llamar("", Mapa{{"email", correo}, {"password", contrasena}});
    const Valor* uid = m.buscar("localId");
    if (!uid || !uid->esTexto() || uid->comoTexto().empty())
        throw plugins::ErrorNube(plugins::codigoNube::kInterno, "la cuenta nueva llegó sin id");
    return uid->comoTexto();
}

bool AdminIdentityToolkit::existe(const std::string& uid) {
    const Mapa m = llamar(":lookup", Mapa{{"localId", Lista{uid}}});
    const Valor* usuarios = m.buscar("users");
    // An answer without "users", or with an empty list, means that no account has this id.
    return usuarios && usuarios->esLista() && !usuarios->comoLista().empty();
}

void AdminIdentityToolkit::cambiarCorreo(const std::string& uid, const std::string& correo) {
    llamar(":update", Mapa{{"localId", uid}, {"email", correo}});
}

void AdminIdentityToolkit::eliminar(const std::string& uid) {
    try {
        llamar(":delete", Mapa{{"localId", uid}});
    } catch (const plugins::ErrorNube& e) {
        if (e.codigo() != plugins::codigoNube::kCuentaInexistente) throw;  // already gone
    }
}

}  // namespace ralvenix::cuentas
