// The role gates mirror the backend's reading of "tipoUsuario" and the viewer's two
// conditions, as tables.
#include <gtest/gtest.h>

#include "servicios/providers/RolUsuario.h"

using namespace ralvenix;

namespace {

TEST(RolUsuario, TipoComoLoLeenLasReglas) {
    using T = RolUsuario::Tipo;
    const std::pair<const char*, T> casos[] = {
        {"superAdmin", T::superAdministrador}, {"superadmin", T::superAdministrador},
        {" SuperAdmin\t", T::superAdministrador}, {"admin", T::administrador},
        {"Admin ", T::administrador},          {"super admin", T::usuario},
        {"administrador", T::usuario},         {"free", T::usuario},
        {"", T::usuario},                      {"  ", T::usuario},
    };
    for (const auto& [tipo, esperado] : casos) {
        EXPECT_EQ(RolUsuario::de(tipo), esperado) << '"' << tipo << '"';
        EXPECT_EQ(RolUsuario::administraCatalogos(tipo), esperado != T::usuario) << tipo;
        EXPECT_EQ(RolUsuario::esSuperAdministrador(tipo), esperado == T::superAdministrador) << tipo;
    }
}

TEST(RolUsuario, VisorDeDietasAjenasPideCorreoYRol) {
    struct Caso {
        std::optional<std::string> sesion;
        const char* configurado;
        const char* tipo;
        bool correo, visor;
    };
    const Caso casos[] = {
        {"jefa@ejemplo.com", "jefa@ejemplo.com", "superAdmin", true, true},
        {"  Jefa@Ejemplo.COM ", " JEFA@ejemplo.com", "superadmin", true, true},
        {"jefa@ejemplo.com", "jefa@ejemplo.com", "admin", true, false},
        {"jefa@ejemplo.com", "jefa@ejemplo.com", "free", true, false},
        {"otra@ejemplo.com", "jefa@ejemplo.com", "superAdmin", false, false},
        {std::nullopt, "jefa@ejemplo.com", "superAdmin", false, false},
        {"", "", "superAdmin", false, false},
        {"jefa@ejemplo.com", "", "superAdmin", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sesion.value_or("(nadie)") + " / " + c.configurado + " / " + c.tipo);
        EXPECT_EQ(RolUsuario::esCorreoConfigurado(c.sesion, c.configurado), c.correo);
        EXPECT_EQ(RolUsuario::veDietasAjenas(c.sesion, c.configurado, c.tipo), c.visor);
    }
}

}  // namespace
