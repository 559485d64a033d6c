#include "pantallas/cuenta/CambiosPerfil.h"

#include <array>

#include "UI/Validacion/ReglasCampos.h"

namespace ralvenix::cuenta {

const FormaCambioPerfil& formaCambio(CambioPerfil cambio) {
    static const std::array<FormaCambioPerfil, 3> tabla{{
        {"Actualizar Nombre", "Ingresa tu nuevo nombre aquí...", nullptr,
         "Tu nombre de usuario se ha cambiado correctamente.", "person", "changeUsername"},
        {"Actualizar Correo", "Ingresa tu nuevo correo aquí...", nullptr, "Tu correo se ha cambiado correctamente.",
         "mail", "changeEmail"},
        {"Actualizar Telefono", nullptr, "Telefono", "Tu telefono se ha cambiado correctamente.", "phone",
         "changePhone"},
    }};
    return tabla[static_cast<std::size_t>(cambio)];
}

std::optional<std::string> validarCambio(CambioPerfil cambio, std::string_view texto,
                                         std::optional<bool> telefonoValido) {
    switch (cambio) {
        case CambioPerfil::nombre: return reglas::nombreRegistro(texto);
        case CambioPerfil::correo: return reglas::correoRequerido(texto);
        case CambioPerfil::telefono: return reglas::telefonoRequerido(texto, telefonoValido);
    }
    return std::nullopt;
}

}  // namespace ralvenix::cuenta
