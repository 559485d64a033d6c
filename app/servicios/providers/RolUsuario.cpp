#include "servicios/providers/RolUsuario.h"

#include <algorithm>
#include <cctype>

#include "ModelosFirebase/TextoUnicode.h"

namespace ralvenix {
namespace {

// As the backend reads it: ASCII blanks trimmed, ASCII letters lower-cased.
std::string tipoNormalizado(std::string_view t) {
    const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!t.empty() && blanco(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && blanco(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    std::string r(t);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

std::string correoNormalizado(std::string_view correo) { return minusculasUnicode(recortarBlancosUnicode(correo)); }

}  // namespace

RolUsuario::Tipo RolUsuario::de(std::string_view tipoUsuario) {
    const std::string t = tipoNormalizado(tipoUsuario);
    if (t == "superadmin") return Tipo::superAdministrador;
    if (t == "admin") return Tipo::administrador;
    return Tipo::usuario;
}

bool RolUsuario::administraCatalogos(std::string_view tipoUsuario) { return de(tipoUsuario) != Tipo::usuario; }

bool RolUsuario::esSuperAdministrador(std::string_view tipoUsuario) {
    return de(tipoUsuario) == Tipo::superAdministrador;
}

bool RolUsuario::esCorreoConfigurado(const std::optional<std::string>& correoSesion, std::string_view configurado) {
    if (!correoSesion) return false;
    const std::string propio = correoNormalizado(*correoSesion);
    return !propio.empty() && propio == correoNormalizado(configurado);
}

bool RolUsuario::veDietasAjenas(const std::optional<std::string>& correoSesion, std::string_view configurado,
                                std::string_view tipoUsuario) {
    return esCorreoConfigurado(correoSesion, configurado) && esSuperAdministrador(tipoUsuario);
}

}  // namespace ralvenix
