/*
 * Judges a field's text by a chain of tests and returns the message of the first that fails, or
 * nullopt when the text is accepted. The order matters: emptiness comes first, then the form, and
 * only then the conversions and limits that rely on that form. The variants with a number rule run
 * the plain check first and consult the rule only for a text that passed it.
 */
#include "UI/Validacion/ReglasCampos.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "ModelosFirebase/ReglasNumero.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "UI/Herramientas/ValidarContrasena.h"
#include "UI/Validacion/CorreoElectronico.h"

namespace ralvenix::reglas {
namespace {

bool soloDigitos(std::string_view t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// ^[+-]?([0-9]*[.])?[0-9]+$
bool formaDecimal(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Only the first point is looked for: in "1.2.3" the rest, "2.3", then fails the digits test.
    // Digits are optional before the point and required after it, so "-.5" passes and "5." does
    // not.
    const std::size_t punto = t.find('.', i);
    if (punto != std::string_view::npos) {
        for (std::size_t j = i; j < punto; ++j)
            if (t[j] < '0' || t[j] > '9') return false;
        i = punto + 1;
    }
    return soloDigitos(t.substr(i));
}

}  // namespace

std::size_t caracteres(std::string_view texto) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "año" is 4 bytes but
    // counts as 3.
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

Mensaje textoNombre(std::string_view texto, bool requerido) {
    if (!requerido) return std::nullopt;
    if (texto.empty()) return kCampoVacio;
    if (caracteres(texto) > 40) return "El nombre es demasiado largo";
    return std::nullopt;
}

Mensaje numeroEntero(std::string_view texto, bool requerido) {
    const std::string t = recortarBlancosUnicode(texto);
    if (t.empty()) return requerido ? Mensaje(kCampoVacio) : std::nullopt;
    // Signs are not digits, so "+5" and "-5" are refused here.
    if (!soloDigitos(t)) return "Por favor, solo números enteros";
    std::int64_t valor = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), valor);
    // The text is all digits by now, so what fails here is a value beyond 64 bits, such as
    // 9223372036854775808.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return "El valor no es un número entero válido";
    // A value that fits has at most 19 digits, so only a text padded with leading zeros can reach
    // this limit.
    if (t.size() > 39) return "El número es demasiado largo";
    return std::nullopt;
}

Mensaje numeroDecimal(std::string_view texto, bool requerido) {
    const std::string t = recortarBlancosUnicode(texto);
    if (t.empty()) return requerido ? Mensaje(kCampoVacio) : std::nullopt;
    if (!formaDecimal(t)) return "Por favor, ingrese un número válido";
    // The form above always reads as a number, but one too large to hold reads as
    // infinity, which no total or share can use.
    if (!std::isfinite(std::strtod(t.c_str(), nullptr))) return "El valor no es un número válido";
    return std::nullopt;
}

namespace {

// A message about the form wins over the rule's. The text is trimmed again because the form check
// trimmed a copy of its own, and the rule must read the same characters.
Mensaje conRegla(Mensaje forma, std::string_view texto, const ReglaNumero& regla) {
    if (forma) return forma;
    const NumeroTecleado n = leerNumeroTecleado(recortarBlancosUnicode(texto), regla);
    if (n.vacio || n.valor) return std::nullopt;
    return n.mensaje;
}

}  // namespace

Mensaje numeroEnteroConRegla(std::string_view texto, bool requerido, const ReglaNumero& regla) {
    return conRegla(numeroEntero(texto, requerido), texto, regla);
}

Mensaje numeroDecimalConRegla(std::string_view texto, bool requerido, const ReglaNumero& regla) {
    return conRegla(numeroDecimal(texto, requerido), texto, regla);
}

// No form check comes first here, so the reader alone decides what counts as a number.
Mensaje numeroTecleadoConRegla(std::string_view texto, const ReglaNumero& regla, bool comaDecimal) {
    const NumeroTecleado n = leerNumeroTecleado(recortarBlancosUnicode(texto), regla, comaDecimal);
    if (n.vacio || n.valor) return std::nullopt;
    return n.mensaje;
}

Mensaje correoOpcional(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    // Blanks alone are not an empty text: trimmed to nothing, they fail as an address.
    if (!esCorreoValido(recortarBlancosUnicode(texto))) return kCorreoInvalido;
    return std::nullopt;
}

Mensaje telefono(std::string_view texto, std::optional<bool> ultimoReporteValido) {
    if (texto.empty()) return std::nullopt;
    // Comparing the optional with false keeps "no report yet" apart from "not valid"; negating it
    // would refuse a number that has no report.
    if (ultimoReporteValido == false) return kTelefonoInvalido;
    return std::nullopt;
}

Mensaje busqueda(std::optional<std::string_view> texto) {
    if (!texto) return "Valor nulo";
    if (recortarBlancosUnicode(*texto).empty()) return "Valor vacio";
    return std::nullopt;
}

Mensaje correoInicioSesion(std::string_view texto) {
    if (texto.empty()) return "El correo electrónico no puede quedar vacío";
    if (!esCorreoValido(recortarBlancosUnicode(texto))) return kCorreoInvalido;
    return std::nullopt;
}

Mensaje contrasenaInicioSesion(std::string_view texto) {
    if (texto.empty()) return "La contraseña no puede quedar vacía";
    if (caracteres(texto) < 6) return "La contraseña no debe ser menor a 6 caracteres";
    return std::nullopt;
}

Mensaje correoRequerido(std::string_view texto) {
    if (texto.empty()) return kCampoVacio;
    if (!esCorreoValido(recortarBlancosUnicode(texto))) return kCorreoInvalido;
    return std::nullopt;
}

Mensaje nombreRegistro(std::string_view texto) {
    if (texto.empty()) return kCampoVacio;
    // This runs before the length tests so that they can count bytes: whatever passes is ASCII,
    // one byte per character. "José" therefore gets the message about letters, not the one about
    // length.
    for (char c : texto) {
        const bool permitida = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
        if (!permitida) return "Por favor, sólo letras y números";
    }
    if (texto.size() < 5) return "El nombre es muy corto";
    if (texto.size() > 30) return "El nombre es demasiado largo";
    return std::nullopt;
}

Mensaje contrasenaReautenticacion(std::string_view texto) {
    if (texto.empty()) return kCampoVacio;
    // Fewer than 6, as at sign-in: an account whose password has exactly 6 must get in.
    if (caracteres(texto) < 6) return "Contraseña muy corta";
    return std::nullopt;
}

Mensaje telefonoRequerido(std::string_view e164, std::optional<bool> ultimoReporteValido) {
    // The opposite of the optional phone: a missing report also differs from true, so the number
    // is refused until it is reported valid.
    if (e164.empty() || ultimoReporteValido != true) return kNumeroInvalido;
    return std::nullopt;
}

Mensaje contrasenaNueva(std::string_view texto, std::string_view otra) {
    if (texto.empty()) return kCampoVacio;
    // Exactly 6 is refused here, though sign-in and re-authentication accept it: a new password
    // needs at least 7.
    if (caracteres(texto) <= 6) return "Contraseña muy corta";
    if (!validarContrasena(texto))
        return "Contraseña insegura por favor verifica que tu contraseña contenga Mayúsculas, Minúsculas y al menos un "
               "número, nota no debe incluir espacios,emojis o caracteres especiales";
    if (texto != otra) return "La contraseña no coincide";
    return std::nullopt;
}

}  // namespace ralvenix::reglas
