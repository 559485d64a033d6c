#pragma once
// Who sees the diet editor's super-administrator entries: the session's role, trimmed and
// lower-cased, is "superadmin" (so "SuperAdmin " counts, "super admin" does not).

#include <string_view>

#include "servicios/providers/RolUsuario.h"

namespace ralvenix::editorDieta {

inline bool esSuperAdmin(std::string_view tipoUsuario) { return RolUsuario::esSuperAdministrador(tipoUsuario); }

}  // namespace ralvenix::editorDieta
