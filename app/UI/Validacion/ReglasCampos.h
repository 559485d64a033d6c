#pragma once
// The validation rules of the form fields, as plain code (no toolkit): each returns the
// message the field shows under itself, or nothing when the text is accepted. Texts are
// UTF-8; lengths count characters; "trimmed" removes blanks at both ends.

#include <optional>
#include <string>
#include <string_view>

namespace ralvenix {
struct ReglaNumero;
}

namespace ralvenix::reglas {

using Mensaje = std::optional<std::string>;

inline constexpr const char* kCampoVacio = "El campo no puede quedar vacío";
inline constexpr const char* kCorreoInvalido = "Ingresa un correo electrónico valido";
inline constexpr const char* kNumeroInvalido = "numero invalido";
inline constexpr const char* kTelefonoInvalido =
    "El número de teléfono es opcional ingresa un número válido o de lo contrario déjalo vacío.";

// ZilQ_TextInput_String: required, as typed; not required, always accepted.
Mensaje textoNombre(std::string_view texto, bool requerido);
// ZilQ_TextInput_Int (trimmed).
Mensaje numeroEntero(std::string_view texto, bool requerido);
// ZilQ_TextInput_Double and ZilQ_TextInput_NumberDouble (required) (trimmed).
Mensaje numeroDecimal(std::string_view texto, bool requerido);
// The same fields when their value has a number rule (ModelosFirebase/ReglasNumero.h): a
// text of the field's form whose number the rule refuses shows the rule's message ("El peso
// no puede ser menor que 0."), so nothing the rule refuses leaves the field.
Mensaje numeroEnteroConRegla(std::string_view texto, bool requerido, const ReglaNumero& regla);
Mensaje numeroDecimalConRegla(std::string_view texto, bool requerido, const ReglaNumero& regla);
// A number field whose text the editor reads as the rules read a typed number
// (leerNumeroTecleado: "1." and "2.5e1" are numbers; a comma is the point where
// `comaDecimal`): empty accepted, otherwise the rule's refusal ("PC debe ser un número.").
Mensaje numeroTecleadoConRegla(std::string_view texto, const ReglaNumero& regla, bool comaDecimal);
// ZilQ_TextInput_Mail: empty accepted, otherwise a valid trimmed address.
Mensaje correoOpcional(std::string_view texto);
// The phone input: empty accepted; otherwise refused only when the component last said the
// number is not valid (no report yet: accepted).
Mensaje telefono(std::string_view texto, std::optional<bool> ultimoReporteValido);
// EntradaTexto_GeneralConIcono: none (no text at all) or blank.
Mensaje busqueda(std::optional<std::string_view> texto);
// The sign-in fields.
Mensaje correoInicioSesion(std::string_view texto);
Mensaje contrasenaInicioSesion(std::string_view texto);
// Sign-up and recovery: an e-mail that must be given.
Mensaje correoRequerido(std::string_view texto);
// Sign-up name: letters a-z/A-Z, digits and blanks, 5 to 30 characters.
Mensaje nombreRegistro(std::string_view texto);
// The re-authentication's password: as typed, at least 6 characters.
Mensaje contrasenaReautenticacion(std::string_view texto);
// A phone number that must be given: the input's E.164 report and its validity.
Mensaje telefonoRequerido(std::string_view e164, std::optional<bool> ultimoReporteValido);
// A new password and its repetition (sign-up, password change): as typed.
Mensaje contrasenaNueva(std::string_view texto, std::string_view otra);

// Characters (code points) of a UTF-8 text.
std::size_t caracteres(std::string_view texto);

}  // namespace ralvenix::reglas
