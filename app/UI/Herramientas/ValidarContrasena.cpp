#include "UI/Herramientas/ValidarContrasena.h"

namespace ralvenix {

bool validarContrasena(std::string_view texto) {
    bool mayuscula = false, minuscula = false, digito = false;
    for (char c : texto) {
        if (c >= 'A' && c <= 'Z')
            mayuscula = true;
        else if (c >= 'a' && c <= 'z')
            minuscula = true;
        else if (c >= '0' && c <= '9')
            digito = true;
        else
            return false;  // blanks, accents, symbols, any byte of a wider character
    }
    return mayuscula && minuscula && digito;
}

}  // namespace ralvenix
