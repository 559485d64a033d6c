#include "pantallas/cuenta/MensajesInicioSesion.h"

#include <array>
#include <utility>

#include "comunNube/ErrorNube.h"

namespace ralvenix {

std::string mensajeFalloInicioSesion(const std::optional<std::string>& codigo, const std::string& texto) {
    static const std::array<std::pair<const char*, const char*>, 5> kPorCodigo{{
        {"deadline-exceeded", "Tiempo de espera excedido al iniciar sesión."},
        // The service's own words may be a library's, in English: the code says enough.
        {"unavailable", "No se pueden alcanzar los datos de la nube en este momento; inténtalo más tarde."},
        {"user-not-found", "Esta cuenta ya no existe."},
        {"invalid-credential",
         "Credenciales invalidas por favor de revisar que su usuario y contraseña sean correctos."},
        {"too-many-requests",
         "Se han superado los intentos de inicio de sesión del dispositivo inténtelo mas tarde o restablezca su "
         "contraseña."},
    }};
    if (!codigo) return "Error: " + texto;
    for (const auto& [c, mensaje] : kPorCodigo)
        if (*codigo == c) return mensaje;
    return "Error: " + *codigo;
}

std::string mensajeFalloInicioSesion(const std::exception& error) {
    if (auto* nube = dynamic_cast<const plugins::ErrorNube*>(&error))
        return mensajeFalloInicioSesion(nube->codigo(), error.what());
    return mensajeFalloInicioSesion(std::nullopt, error.what());
}

}  // namespace ralvenix
