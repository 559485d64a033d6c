#include "UI/Entradas/Telefono/NombresPaises.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace ralvenix {

std::string nombrePaisEnEspanol(const std::string& region) {
    const icu::Locale pais("", region.c_str());
    icu::UnicodeString nombre;
    pais.getDisplayCountry(icu::Locale("es"), nombre);
    std::string salida;
    nombre.toUTF8String(salida);
    return salida.empty() ? region : salida;
}

}  // namespace ralvenix
