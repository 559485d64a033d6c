#pragma once
// What the account functions check and answer, the same wherever they are served (the
// embedded backend, the account service `ralvenix-cuentas`): the request's texts, the
// e-mail and password rules, the new account's profile, getVersion's body, and refusals
// as a status with the text the program shows unchanged.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Valor.h"
#include "comunNube/ErrorNube.h"
#include "comunNube/RespuestaFuncion.h"

namespace ralvenix::plugins::funcionesCuenta {

// E-mails are compared trimmed and lower-cased; raises invalid-email when malformed.
std::string normalizarCorreo(const std::string& correo);
// Raises weak-password (under 6 characters) or invalid-argument (absurdly long).
void exigirContrasenaValida(const std::string& contrasena);

// The text `clave` of a request body, trimmed unless `recortar` is false; raises
// invalid-argument, naming the key, when it is missing or not a text.
std::string textoSolicitud(const Mapa* cuerpo, const char* clave, bool recortar = true);

// createUser's request, checked: the normalised e-mail, the password, and the profile
// (nombre, telefono, correo-electronico, especie, dietasRecibidas 0).
struct AltaCuenta {
    std::string correo;
    std::string contrasena;
    Mapa perfil;
};
AltaCuenta leerAltaCuenta(const Mapa* cuerpo);

// A profile's keys that other signed-in users may read (the chat's user search); the
// others are the owner's alone.
bool esClavePerfilPublico(std::string_view clave);

// getVersion's answer.
struct VersionPrograma {
    std::string minAppVersion, appVersion, appStoreLink, playStoreLink;
    std::int64_t databaseVersion = 1;
};
std::string cuerpoVersion(const VersionPrograma& v);

// The answer to a refusal: a status by its code and a sentence for the user.
RespuestaFuncion rechazo(const ErrorNube& e);

}  // namespace ralvenix::plugins::funcionesCuenta
