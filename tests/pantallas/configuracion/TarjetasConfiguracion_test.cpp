// The settings cards' gates and layout thresholds, as tables.
#include <gtest/gtest.h>

#include "pantallas/configuracion/TarjetasConfiguracion.h"

using namespace ralvenix::configuracion;

namespace {

TEST(TarjetasConfiguracion, PanelAdminParaQuienAdministraLosCatalogos) {
    const std::pair<const char*, bool> casos[] = {
        {"superAdmin", true},  {"superadmin", true}, {"SUPERADMIN", true},   {" superAdmin", true},
        {"admin", true},       {"Admin ", true},     {"super admin", false}, {"", false},
        {"free", false},
    };
    for (const auto& [tipo, visible] : casos) EXPECT_EQ(muestraPanelAdministrador(tipo), visible) << tipo;
}

TEST(TarjetasConfiguracion, CorreoDelSuperAdministrador) {
    struct Caso {
        std::optional<std::string> sesion;
        std::string configurado;
        bool visible;
    };
    const Caso casos[] = {
        {"jefa@ejemplo.com", "jefa@ejemplo.com", true},
        {"  Jefa@Ejemplo.COM ", "jefa@ejemplo.com", true},
        {"jefa@ejemplo.com", " JEFA@ejemplo.com", true},
        {"otra@ejemplo.com", "jefa@ejemplo.com", false},
        {std::nullopt, "jefa@ejemplo.com", false},
        {"", "", false},
        {"jefa@ejemplo.com", "", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(esCorreoSuperAdministrador(c.sesion, c.configurado), c.visible)
            << c.sesion.value_or("(nadie)") << " / " << c.configurado;
}

TEST(TarjetasConfiguracion, VisiblesPorContexto) {
    // The configured address alone opens no viewer the rules would refuse.
    ContextoVisibilidad libre{"free", "jefa@ejemplo.com", "jefa@ejemplo.com"};
    ContextoVisibilidad nadie{"superAdmin", std::nullopt, "jefa@ejemplo.com"};
    ContextoVisibilidad jefa{"superAdmin", "jefa@ejemplo.com", "jefa@ejemplo.com"};
    std::vector<std::string> deLibre, deNadie, deJefa;
    for (const auto& t : tarjetasConfiguracion()) {
        if (tarjetaVisible(t, libre)) deLibre.push_back(t.titulo);
        if (tarjetaVisible(t, nadie)) deNadie.push_back(t.titulo);
        if (tarjetaVisible(t, jefa)) deJefa.push_back(t.titulo);
    }
    const std::vector<std::string> comunes = {"Cuenta",      "Importar dieta", "Rotación automática",
                                              "Restaurar datos base", "Página Web",  "Contáctanos",
                                              "Privacidad",  "Términos"};
    std::vector<std::string> esperadoNadie = comunes;
    esperadoNadie.push_back("Panel Admin");
    std::vector<std::string> esperadoJefa = esperadoNadie;
    esperadoJefa.insert(esperadoJefa.begin() + 2, "Ver dietas de usuarios");
    EXPECT_EQ(deLibre, comunes);
    EXPECT_EQ(deNadie, esperadoNadie);
    EXPECT_EQ(deJefa, esperadoJefa);
}

TEST(TarjetasConfiguracion, RotacionYEncabezado) {
    EXPECT_TRUE(rotacionEncendida(std::nullopt));
    EXPECT_TRUE(rotacionEncendida(true));
    EXPECT_FALSE(rotacionEncendida(false));
    EXPECT_FALSE(encabezadoEnFila(900));
    EXPECT_TRUE(encabezadoEnFila(901));
}

}  // namespace
