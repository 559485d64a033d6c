#pragma once
// The maker's web pages, by their key in the settings' `paginasWeb` ("inicio", "contacto",
// "nosotros", "privacidad", "terminos"), opened in the default browser through the address
// launcher. An absent key or an address the system refuses writes "Could not launch "
// followed by the address to the console; nothing is shown to the user.

#include <string>

namespace ralvenix {

// True when the launcher took the address.
bool abrirPaginaWeb(const std::string& clave);

}  // namespace ralvenix
