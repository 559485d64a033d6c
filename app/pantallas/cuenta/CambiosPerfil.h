#pragma once
// The three profile changes (name, e-mail, phone) as one table of plain data: what the
// change screen shows, which rule checks its entry and which account function it calls.

#include <optional>
#include <string>
#include <string_view>

namespace ralvenix::cuenta {

enum class CambioPerfil { nombre, correo, telefono };

struct FormaCambioPerfil {
    const char* titulo;
    const char* pista;    // the text field's hint (none for the phone input)
    const char* rotulo;   // a caption above the entry (the phone's), or none
    const char* exito;
    const char* icono;    // icon-font name on the band
    const char* funcion;  // the account function
};

const FormaCambioPerfil& formaCambio(CambioPerfil cambio);

// The entry's rule: for the phone, `texto` is the input's E.164 report and `telefonoValido`
// its last validity.
std::optional<std::string> validarCambio(CambioPerfil cambio, std::string_view texto,
                                         std::optional<bool> telefonoValido = std::nullopt);

}  // namespace ralvenix::cuenta
