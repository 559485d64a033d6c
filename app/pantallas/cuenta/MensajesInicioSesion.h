#pragma once
// The texts the account screens show for a failed call to the sign-in service (plain
// code): by the service's code, or by the text of any other failure.

#include <exception>
#include <optional>
#include <string>

namespace ralvenix {

// `codigo`: the service's code ("invalid-credential", "deadline-exceeded", …); none when the
// failure is not the service's own, then `texto` is its text.
std::string mensajeFalloInicioSesion(const std::optional<std::string>& codigo, const std::string& texto);
// The same for a caught failure: the service's code when it is the service's own.
std::string mensajeFalloInicioSesion(const std::exception& error);

// Steps after the sign-in: the profile read and the catalogue download.
inline constexpr const char* kTituloErrorBaseDatos = "ERROR DE BASE DE DATOS";
inline constexpr const char* kPerfilTiempoAgotado =
    "Se ha superado el tiempo de espera para obtener los datos del usuario";
inline constexpr const char* kPerfilError =
    "Ha ocurrido un error al intentar traer la información del usuario de la base de datos";
inline constexpr const char* kCatalogoError =
    "Ha ocurrido un error al intentar traer la información de los alimentos de la base de datos";

}  // namespace ralvenix
