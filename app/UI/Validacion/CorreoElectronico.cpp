/*
 * Checks the syntax of an address by cutting it at the last "@" and testing each side with its own
 * helper, without allocating: the pieces are views into the caller's text. The local part goes
 * character by character, the domain label by label.
 */
#include "UI/Validacion/CorreoElectronico.h"

#include <cctype>
#include <string>

namespace ralvenix {
namespace {

bool esAtomo(unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+/=?^_`{|}~-").find(static_cast<char>(c)) != std::string_view::npos;
}

bool parteLocalValida(std::string_view local) {
    // Refusing a dot at the end here is also what keeps the look at local[i + 1] below inside the
    // text.
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.') return false;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const auto c = static_cast<unsigned char>(local[i]);
        if (c == '.') {
            if (local[i + 1] == '.') return false;
        } else if (!esAtomo(c)) {
            return false;
        }
    }
    return true;
}

bool etiquetaValida(std::string_view etiqueta) {
    if (etiqueta.empty() || etiqueta.size() > 63 || etiqueta.front() == '-' || etiqueta.back() == '-') return false;
    for (char c : etiqueta)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

bool dominioValido(std::string_view dominio) {
    if (dominio.empty() || dominio.size() > 253) return false;
    int etiquetas = 0;
    std::string_view ultima;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t punto = dominio.find('.', inicio);
        // After the loop this still holds the last label, which the top-level checks use. In
        // "mail.example.com" the labels are "mail", "example" and "com"; in "example.com." the
        // last one is empty and is refused.
        ultima = dominio.substr(inicio, punto == std::string_view::npos ? std::string_view::npos : punto - inicio);
        if (!etiquetaValida(ultima)) return false;
        ++etiquetas;
        if (punto == std::string_view::npos) break;
        inicio = punto + 1;
    }
    // One label alone, such as "localhost", is refused.
    if (etiquetas < 2 || ultima.size() < 2) return false;
    for (char c : ultima)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool esCorreoValido(std::string_view correo) {
    const std::size_t arroba = correo.rfind('@');
    if (arroba == std::string_view::npos) return false;
    return parteLocalValida(correo.substr(0, arroba)) && dominioValido(correo.substr(arroba + 1));
}

}  // namespace ralvenix
