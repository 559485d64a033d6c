/*
 * Checks account requests and turns refusals into HTTP answers. For a new account, leerAltaCuenta
 * draws each text from the body with textoSolicitud, passes the e-mail and password through their
 * rules, and builds the profile. A failed check throws ErrorNube, which rechazo maps to a status
 * and a sentence. The functions share no mutable state, so they can be called in any order.
 */
#include "comunNube/ReglasFuncionesCuenta.h"

#include <algorithm>
#include <cctype>

#include "base/Json.h"

namespace ralvenix::plugins::funcionesCuenta {
namespace {

// Codes with a fixed status and user text. kArgumentoInvalido is absent on purpose: rechazo passes
// on its own message, which can name the missing key.
const struct {
    const char* codigo;
    int estado;
    const char* mensaje;
} kRechazos[] = {
    {codigoNube::kCorreoEnUso, 409, "El correo ya está registrado en otra cuenta."},
    {codigoNube::kCorreoInvalido, 400, "El correo no es válido."},
    {codigoNube::kContrasenaDebil, 400, "La contraseña necesita al menos 6 caracteres."},
    {codigoNube::kNoAutenticado, 401, "Inicia sesión de nuevo para hacer este cambio."},
    {codigoNube::kRequiereInicioReciente, 401, "Vuelve a iniciar sesión para hacer este cambio."},
    {codigoNube::kPermisoDenegado, 403, "Solo puedes cambiar tu propia cuenta."},
    {codigoNube::kNoEncontrado, 404, "La cuenta no existe."},
};

}  // namespace

std::string normalizarCorreo(const std::string& correo) {
    std::string c = correo;
    const auto blanco = [](unsigned char x) { return std::isspace(x) != 0; };
    c.erase(c.begin(), std::find_if_not(c.begin(), c.end(), blanco));
    c.erase(std::find_if_not(c.rbegin(), c.rend(), blanco).base(), c.end());
    // The unsigned char parameter matters: tolower on a negative char is undefined behaviour, and
    // UTF-8 bytes may be negative.
    std::transform(c.begin(), c.end(), c.begin(), [](unsigned char x) { return static_cast<char>(std::tolower(x)); });
    const auto arroba = c.find('@');
    const bool valido = arroba != std::string::npos && arroba > 0 && c.find('@', arroba + 1) == std::string::npos &&
                        c.find('.', arroba) != std::string::npos && c.back() != '.' &&
                        std::none_of(c.begin(), c.end(), blanco) && c.size() <= 254;
    if (!valido) throw ErrorNube(codigoNube::kCorreoInvalido, "el correo no es válido");
    return c;
}

void exigirContrasenaValida(const std::string& contrasena) {
    if (contrasena.size() < 6) throw ErrorNube(codigoNube::kContrasenaDebil, "la contraseña necesita al menos 6 caracteres");
    if (contrasena.size() > 4096) throw ErrorNube(codigoNube::kArgumentoInvalido, "contraseña demasiado larga");
}

std::string textoSolicitud(const Mapa* cuerpo, const char* clave, bool recortar) {
    const Valor* v = cuerpo ? cuerpo->buscar(clave) : nullptr;
    if (!v || !v->esTexto())
        throw ErrorNube(codigoNube::kArgumentoInvalido, std::string("Falta el texto \"") + clave + "\" en la solicitud.");
    std::string t = v->comoTexto();
    if (!recortar) return t;
    const auto inicio = t.find_first_not_of(" \t\r\n");
    const auto fin = t.find_last_not_of(" \t\r\n");
    // Blank text gives an empty string, not a refusal. For " ana ", inicio is 1 and fin 3, so
    // three characters are kept.
    return inicio == std::string::npos ? std::string() : t.substr(inicio, fin - inicio + 1);
}

AltaCuenta leerAltaCuenta(const Mapa* cuerpo) {
    AltaCuenta a;
    a.correo = normalizarCorreo(textoSolicitud(cuerpo, "correo"));
    // Left untrimmed, because spaces are part of a password and count towards its length.
    a.contrasena = textoSolicitud(cuerpo, "pass", false);
    exigirContrasenaValida(a.contrasena);
    // Stores the normalised e-mail, not the one typed; the password stays out of the profile.
    a.perfil = Mapa{{"nombre", textoSolicitud(cuerpo, "nombre")},
                    {"telefono", textoSolicitud(cuerpo, "telefono")},
                    {"correo-electronico", a.correo},
                    {"especie", textoSolicitud(cuerpo, "especie", false)},
                    {"dietasRecibidas", 0}};
    return a;
}

bool esClavePerfilPublico(std::string_view clave) { return clave == "nombre" || clave == "correo-electronico"; }

std::string cuerpoVersion(const VersionPrograma& v) {
    const Mapa m{{"minAppVersion", v.minAppVersion},
                 {"appVersion", v.appVersion},
                 {"appStoreLink", v.appStoreLink},
                 {"playStoreLink", v.playStoreLink},
                 {"databaseVersion", v.databaseVersion}};
    return escribirJson(Valor(m));
}

RespuestaFuncion rechazo(const ErrorNube& e) {
    for (const auto& r : kRechazos)
        if (e.codigo() == r.codigo) return {r.estado, r.mensaje};
    // Codes outside the table answer with the exception's own text: 400 for an invalid argument,
    // otherwise 500.
    return {e.codigo() == codigoNube::kArgumentoInvalido ? 400 : 500, e.what()};
}

}  // namespace ralvenix::plugins::funcionesCuenta
