#include "arranque/ComprobacionPantalla.h"

#include <gtest/gtest.h>

#include <set>

using namespace ralvenix::host;

namespace {

EntornoPantalla conPlataforma(std::string qtQpaPlatform) {
    EntornoPantalla entorno;
    entorno.qtQpaPlatform = std::move(qtQpaPlatform);
    return entorno;
}

}  // namespace

TEST(ComprobacionPantalla, SabeQuePlataformasIntentaraQt) {
    struct Caso {
        const char* nombre;
        EntornoPantalla entorno;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"sin nada: la de Qt por defecto", {}, {"xcb"}},
        {"la variable manda", {"offscreen", "wayland", "kde"}, {"offscreen"}},
        {"lista y opciones", {"wayland:opcion=1;xcb", "", ""}, {"wayland", "xcb"}},
        {"sesión x11", {"", "x11", ""}, {"xcb"}},
        {"sesión wayland", {"", "wayland", "KDE"}, {"wayland"}},
        {"wayland en GNOME se queda en xcb", {"", "wayland", "ubuntu:GNOME"}, {"xcb"}},
    };
    for (const auto& c : casos) EXPECT_EQ(plataformasQt(c.entorno), c.esperado) << c.nombre;
}

TEST(ComprobacionPantalla, SoloFaltaPantallaCuandoNingunaPlataformaPuede) {
    const std::set<std::string> disponibles = {"offscreen", "wayland"};
    auto motivo = [&](const std::string& p) -> std::optional<std::string> {
        if (disponibles.count(p)) return std::nullopt;
        return "DISPLAY sin definir";
    };
    EXPECT_FALSE(faltaPantalla(conPlataforma("offscreen"), motivo));
    EXPECT_FALSE(faltaPantalla(conPlataforma("xcb;wayland"), motivo));

    const auto falta = faltaPantalla(conPlataforma("xcb"), motivo);
    ASSERT_TRUE(falta);
    EXPECT_EQ(*falta, "ralvenix: no se puede abrir la ventana, no hay pantalla disponible (xcb: DISPLAY sin definir)");

    const auto vacia = faltaPantalla(conPlataforma(";"), motivo);
    ASSERT_TRUE(vacia);
    EXPECT_NE(vacia->find("QT_QPA_PLATFORM"), std::string::npos);
}
