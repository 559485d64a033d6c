/*
 * Turns the HTTP status and body of a failed sign-in call into an ErrorNube, with a code for the
 * program and a sentence for the user. The reason word that opens the body's message is looked up
 * in kMotivos first, since it says more than the status. Only when the table does not know it do
 * the mention of an API key and then the status decide.
 */
#include "comunNube/IdentityToolkitErrores.h"

#include <cctype>
#include <string_view>

#include "base/Json.h"
#include "base/UnirTexto.h"

namespace ralvenix::plugins {
namespace {

// Reasons are compared whole, so the order of the rows does not matter. An unknown address and a
// wrong password share code and sentence, so the caller cannot tell them apart.
const struct {
    const char* motivo;
    const char* codigo;
    const char* mensaje;
} kMotivos[] = {
    {"EMAIL_NOT_FOUND", codigoNube::kCredencialInvalida, "correo o contraseña incorrectos"},
    {"INVALID_PASSWORD", codigoNube::kCredencialInvalida, "correo o contraseña incorrectos"},
    {"INVALID_LOGIN_CREDENTIALS", codigoNube::kCredencialInvalida, "correo o contraseña incorrectos"},
    {"MISSING_PASSWORD", codigoNube::kCredencialInvalida, "correo o contraseña incorrectos"},
    {"USER_DISABLED", "user-disabled", "la cuenta está deshabilitada"},
    {"TOO_MANY_ATTEMPTS_TRY_LATER", codigoNube::kDemasiadosIntentos, "demasiados intentos; prueba más tarde"},
    {"INVALID_EMAIL", codigoNube::kCorreoInvalido, "el correo no es válido"},
    {"MISSING_EMAIL", codigoNube::kCorreoInvalido, "el correo no es válido"},
    {"WEAK_PASSWORD", codigoNube::kContrasenaDebil, "la contraseña necesita al menos 6 caracteres"},
    {"EMAIL_EXISTS", codigoNube::kCorreoEnUso, "el correo ya está registrado en otra cuenta"},
    {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", codigoNube::kRequiereInicioReciente, "vuelve a iniciar sesión"},
    // The session ended elsewhere (password changed, account deleted, token revoked).
    {"INVALID_ID_TOKEN", codigoNube::kNoAutenticado, "la sesión terminó; inicia sesión de nuevo"},
    {"TOKEN_EXPIRED", codigoNube::kNoAutenticado, "la sesión terminó; inicia sesión de nuevo"},
    {"USER_NOT_FOUND", codigoNube::kCuentaInexistente, "la cuenta ya no existe"},
    {"INVALID_REFRESH_TOKEN", codigoNube::kNoAutenticado, "la sesión terminó; inicia sesión de nuevo"},
    {"OPERATION_NOT_ALLOWED", codigoNube::kPrecondicionFallida,
     "el proyecto de nube no admite el inicio de sesión con correo y contraseña"},
    {"PROJECT_NUMBER_MISMATCH", codigoNube::kPrecondicionFallida, "la clave de API es de otro proyecto"},
};

// "WEAK_PASSWORD : Password should be …" → "WEAK_PASSWORD".
std::string_view motivoDe(std::string_view mensaje) {
    std::size_t fin = 0;
    // The casts are needed because these functions are undefined for negative char values, which
    // accented UTF-8 text can hold. Ordinary prose yields little: "API key not valid" gives "API",
    // which matches no row.
    while (fin < mensaje.size() && (std::isupper(static_cast<unsigned char>(mensaje[fin])) || mensaje[fin] == '_' ||
                                    std::isdigit(static_cast<unsigned char>(mensaje[fin]))))
        ++fin;
    return mensaje.substr(0, fin);
}

}  // namespace

ErrorNube errorIdentityToolkit(int estado, const std::string& cuerpo) {
    std::string mensaje;
    std::string estadoGoogle;
    // A body that is not JSON, or lacks these fields, is no failure of its own: the texts stay
    // empty and the status decides.
    try {
        const Valor v = leerJson(cuerpo);
        const Valor* error = v.esMapa() ? v.comoMapa().buscar("error") : nullptr;
        if (error && error->esMapa()) {
            if (const Valor* m = error->comoMapa().buscar("message"); m && m->esTexto()) mensaje = m->comoTexto();
            if (const Valor* s = error->comoMapa().buscar("status"); s && s->esTexto()) estadoGoogle = s->comoTexto();
        }
    } catch (const std::exception&) {
    }
    // This is a view into mensaje, which must stay unchanged until the last return has used it.
    const std::string_view motivo = motivoDe(mensaje);
    for (const auto& m : kMotivos)
        if (motivo == m.motivo) return ErrorNube(m.codigo, m.mensaje);
    // A wrong API key is answered with a sentence, not a reason.
    if (mensaje.find("API key") != std::string::npos)
        return ErrorNube(codigoNube::kPrecondicionFallida, "la clave de API del proyecto de nube no es válida");
    const std::string estadoTexto = unirTexto({"estado ", std::to_string(estado)});
    // Checked ahead of the general answers so that a plain 429 gets the same code as
    // TOO_MANY_ATTEMPTS_TRY_LATER.
    if (estado == 429)
        return ErrorNube(codigoNube::kDemasiadosIntentos, "demasiadas solicitudes; prueba más tarde");
    // Either sign is enough: a status of 503, or a body that says UNAVAILABLE under a lower
    // status.
    if (estado >= 500 || estadoGoogle == "UNAVAILABLE")
        return ErrorNube(codigoNube::kNoDisponible,
                         unirTexto({"el servicio de inicio de sesión no está disponible (", estadoTexto, ")"}));
    // An unknown reason is kept for diagnosis: status 400 with "FOO_BAR : x" ends in "respondió
    // estado 400 FOO_BAR". Without a reason the separating space is left out too.
    return ErrorNube(codigoNube::kInterno, unirTexto({"el servicio de inicio de sesión respondió ", estadoTexto,
                                                      motivo.empty() ? "" : " ", motivo}));
}

}  // namespace ralvenix::plugins
