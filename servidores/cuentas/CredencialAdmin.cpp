/*
 * Supplies the Authorization header for administrator requests. An emulator credential gives a
 * fixed text; one from a key file signs a JWT, exchanges it for an access token and keeps that
 * token until shortly before it expires. The key's fields are set once while loading, and only the
 * token and its expiry change later, under the mutex. A token is first requested when cabecera is
 * called, so loading a key file makes no network request.
 */
#include "cuentas/CredencialAdmin.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/Json.h"
#include "comunNube/ErrorNube.h"
#include "cuentas/ClienteSaliente.h"
#include "cuentas/Jwt.h"

namespace ralvenix::cuentas {
namespace {

// One text with the scopes separated by spaces, as OAuth expects them in the "scope" claim.
constexpr const char* kAlcances =
    "https://www.googleapis.com/auth/cloud-platform https://www.googleapis.com/auth/identitytoolkit "
    "https://www.googleapis.com/auth/datastore";
constexpr std::int64_t kMargenSegundos = 300;

std::string campoClave(const Mapa& m, const char* clave, const std::string& ruta) {
    const Valor* v = m.buscar(clave);
    if (!v || !v->esTexto() || v->comoTexto().empty())
        throw std::runtime_error(ruta + ": falta \"" + clave + "\" (¿es la clave de una cuenta de servicio?)");
    return v->comoTexto();
}

}  // namespace

std::shared_ptr<CredencialAdmin> CredencialAdmin::deEmulador() {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<CredencialAdmin> c(new CredencialAdmin());
    c->emulador_ = true;
    return c;
}

std::shared_ptr<CredencialAdmin> CredencialAdmin::deArchivo(const std::string& ruta, std::function<std::int64_t()> reloj) {
    // stat follows symbolic links, so the mode checked is that of the file pointed to. Mode 0640 &
    // 077 leaves 040 and is refused; 0600 leaves 0 and passes.
    struct stat estado {};
    if (::stat(ruta.c_str(), &estado) != 0) throw std::runtime_error("no se puede leer " + ruta);
    // The key opens the whole project: a copy anyone on the machine can read is refused.
    if (!S_ISREG(estado.st_mode) || (estado.st_mode & 077) != 0)
        throw std::runtime_error(ruta + " debe ser un archivo legible solo por su dueño (chmod 600)");
    std::ifstream archivo(ruta);
    std::stringstream texto;
    texto << archivo.rdbuf();
    Valor v;
    try {
        v = leerJson(texto.str());
    } catch (const std::exception&) {
        throw std::runtime_error(ruta + " no es JSON");
    }
    if (!v.esMapa()) throw std::runtime_error(ruta + " no es la clave de una cuenta de servicio");
    std::shared_ptr<CredencialAdmin> c(new CredencialAdmin());
    c->correo_ = campoClave(v.comoMapa(), "client_email", ruta);
    c->clavePrivada_ = campoClave(v.comoMapa(), "private_key", ruta);
    c->urlToken_ = campoClave(v.comoMapa(), "token_uri", ruta);
    // Optional, unlike the three fields above: without it the JWT header simply carries no "kid".
    if (const Valor* id = v.comoMapa().buscar("private_key_id"); id && id->esTexto()) c->idClave_ = id->comoTexto();
    // The signed assertion is a credential: only HTTPS, or a token endpoint on this machine.
    const bool local = c->urlToken_.rfind("http://127.0.0.1:", 0) == 0 || c->urlToken_.rfind("http://localhost:", 0) == 0;
    if (c->urlToken_.rfind("https://", 0) != 0 && !local)
        throw std::runtime_error(ruta + ": \"token_uri\" debe ser HTTPS");
    // Wall-clock seconds since the epoch, because "iat" and "exp" are compared with the token
    // endpoint's own clock; a steady clock would not do.
    c->reloj_ = reloj ? std::move(reloj) : [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
    };
    return c;
}

std::string CredencialAdmin::cabecera() {
    if (emulador_) return "Bearer owner";
    // Held during the exchange too: threads that arrive meanwhile wait and then use the new token
    // instead of each requesting one.
    std::lock_guard cerrojo(m_);
    const std::int64_t ahora = reloj_();
    // A token obtained at second 1000 for 3600 seconds has vence_ 4600: at 4300 exactly 300 remain
    // and it is still used, at 4301 it is renewed. The margin keeps a token from expiring on its
    // way.
    if (token_.empty() || vence_ - ahora < kMargenSegundos) {
        Mapa cabeceraJwt{{"alg", "RS256"}, {"typ", "JWT"}};
        if (!idClave_.empty()) cabeceraJwt.poner("kid", idClave_);
        const std::string asercion = firmarJwtRs256(
            cabeceraJwt,
            Mapa{{"iss", correo_}, {"scope", kAlcances}, {"aud", urlToken_}, {"iat", ahora}, {"exp", ahora + 3600}},
            clavePrivada_);
        PeticionSaliente p;
        p.metodo = "POST";
        p.url = urlToken_;
        p.tipo = "application/x-www-form-urlencoded";
        p.cuerpo = "grant_type=" + codificarUrl("urn:ietf:params:oauth:grant-type:jwt-bearer") +
                   "&assertion=" + codificarUrl(asercion);
        const RespuestaSaliente r = enviarSaliente(p);
        std::string token;
        // Without a numeric "expires_in" this stays 0, so the token serves this call and the next
        // one asks for another.
        std::int64_t vida = 0;
        // An unreadable body is let through here, since the check below reports it together with
        // the status.
        try {
            const Valor v = leerJson(r.cuerpo);
            if (const Valor* t = v.comoMapa().buscar("access_token"); t && t->esTexto()) token = t->comoTexto();
            if (const Valor* e = v.comoMapa().buscar("expires_in"); e && e->esNumero()) vida = static_cast<std::int64_t>(e->comoNumero());
        } catch (const std::exception&) {
        }
        if (r.estado != 200 || token.empty())
            throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible,
                                     "la cuenta de servicio no obtuvo acceso (estado " + std::to_string(r.estado) + ")");
        // Reached only on success; a failed renewal raises and leaves the old token and expiry, so
        // the next call tries again.
        token_ = token;
        vence_ = ahora + vida;
    }
    return "Bearer " + token_;
}

}  // namespace ralvenix::cuentas
