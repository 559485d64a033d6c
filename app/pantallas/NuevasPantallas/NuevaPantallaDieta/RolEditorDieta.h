#pragma once
// Who sees the diet editor's super-administrator entries: the session's role, trimmed and
// lower-cased, is "superadmin" (so "SuperAdmin " counts, "super admin" does not).

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace ralvenix::editorDieta {

inline bool esSuperAdmin(std::string_view tipoUsuario) {
    while (!tipoUsuario.empty() && std::isspace(static_cast<unsigned char>(tipoUsuario.front())))
        tipoUsuario.remove_prefix(1);
    while (!tipoUsuario.empty() && std::isspace(static_cast<unsigned char>(tipoUsuario.back())))
        tipoUsuario.remove_suffix(1);
    std::string minusculas(tipoUsuario);
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return minusculas == "superadmin";
}

}  // namespace ralvenix::editorDieta
