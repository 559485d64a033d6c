#pragma once
// The signed-in account's role as the backend's access rules judge it, for the screens'
// gates: the profile's "tipoUsuario", trimmed and lower-cased, is "admin" or "superadmin"
// for whoever may write the shared catalogues, and "superadmin" alone for whoever may read
// other users' synchronised diets and feeds. The gates only spare a user screens that would
// end in refusals; the backend refuses everyone else anyway. Plain functions, any thread.

#include <optional>
#include <string>
#include <string_view>

namespace ralvenix {

class RolUsuario {
public:
    enum class Tipo { usuario, administrador, superAdministrador };

    static Tipo de(std::string_view tipoUsuario);
    // Writes the shared catalogues: administrators and the super administrator.
    static bool administraCatalogos(std::string_view tipoUsuario);
    static bool esSuperAdministrador(std::string_view tipoUsuario);
    // The signed-in account's e-mail, trimmed and lower-cased, is the configured address
    // (also trimmed and lower-cased; an empty setting names nobody).
    static bool esCorreoConfigurado(const std::optional<std::string>& correoSesion, std::string_view configurado);
    // The viewer of other users' diets: the configured address and the super administrator's
    // role, the one the rules let read those diets.
    static bool veDietasAjenas(const std::optional<std::string>& correoSesion, std::string_view configurado,
                               std::string_view tipoUsuario);
};

}  // namespace ralvenix
