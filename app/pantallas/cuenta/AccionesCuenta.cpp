#include "pantallas/cuenta/AccionesCuenta.h"

#include "comunNube/ErrorNube.h"
#include "pantallas/cuenta/MensajesInicioSesion.h"

namespace ralvenix::cuenta {

const std::array<AccionCuenta, 5>& accionesCuenta() {
    static const std::array<AccionCuenta, 5> tabla{{
        {"el Nombre", "Actualizar Nombre", "Actualizar Nombre", "Modificar nombre del usuario.", "person", 0xFF2196F3,
         DestinoCambio::nombre},
        {"el Correo", "Actualizar Correo", "Actualizar Correo", "Cambiar correo electrónico.", "mail", 0xFFFF9800,
         DestinoCambio::correo},
        {"el Teléfono", "Actualizar teléfono", "Actualizar Teléfono", "Modificar número telefónico.", "phone",
         0xFF4CAF50, DestinoCambio::telefono},
        {"la Contraseña", "Actualizar Contraseña", "Actualizar Contraseña", "Cambiar contraseña de acceso.", "lock",
         0xFF9C27B0, DestinoCambio::contrasena},
        {"eliminar", "Eliminar cuenta", "Eliminar Cuenta", "", "delete_forever", 0xFFD32F2F, DestinoCambio::eliminar},
    }};
    return tabla;
}

DestinoCambio destinoDe(std::string_view cambio) {
    for (const AccionCuenta& a : accionesCuenta())
        if (cambio == a.cambio) return a.destino;
    return DestinoCambio::ninguno;
}

std::string introduccionReautenticacion(std::string_view cambio) {
    if (cambio == "eliminar")
        return "¡Hola! Antes de eliminar tu cuenta, necesitas iniciar sesión para confirmar la eliminación. Esto nos "
               "ayuda a asegurarnos de que solo tú puedas eliminar tu cuenta y que sea una decisión consciente. Por "
               "favor, inicia sesión con tu correo y contraseña y luego podrás proceder con la eliminación. ¡Gracias "
               "por ser parte de nuestra comunidad!";
    return "Para poder cambiar " + std::string(cambio) + " del usuario se requiere iniciar sesión nuevamente.";
}

std::string mensajeFalloReautenticacion(const std::optional<std::string>& codigo, const std::string& texto) {
    if (codigo == kCodigoOtraCuenta) return kUsuarioIncorrecto;
    return mensajeFalloInicioSesion(codigo, texto);
}

std::string mensajeFalloReautenticacion(const std::exception& error) {
    if (auto* nube = dynamic_cast<const plugins::ErrorNube*>(&error); nube && nube->codigo() == kCodigoOtraCuenta)
        return kUsuarioIncorrecto;
    return mensajeFalloInicioSesion(error);
}

}  // namespace ralvenix::cuenta
