#include "plataforma/ModoTema.h"

#include <gtest/gtest.h>

using namespace ralvenix::host;

TEST(ModoTema, LeeLaPreferenciaDeCadaSistema) {
    EXPECT_EQ(modoDesdeAppsUseLightTheme(0), ModoTema::oscuro);
    EXPECT_EQ(modoDesdeAppsUseLightTheme(1), ModoTema::claro);

    struct CasoEsquema {
        uint32_t valor;
        std::optional<ModoTema> esperado;
    };
    const CasoEsquema esquemas[] = {
        {0, ModoTema::claro}, {1, ModoTema::oscuro}, {2, ModoTema::claro}, {3, std::nullopt}};
    for (const auto& c : esquemas) EXPECT_EQ(modoDesdeEsquemaColor(c.valor), c.esperado) << c.valor;

    struct CasoGsettings {
        const char* salida;
        std::optional<ModoTema> esperado;
    };
    const CasoGsettings salidas[] = {
        {"'prefer-dark'\n", ModoTema::oscuro},
        {"'default'\n", ModoTema::claro},
        {"  'prefer-light'  ", ModoTema::claro},
        {"prefer-dark", ModoTema::oscuro},
        {"", std::nullopt},
        {"'dark'\n", std::nullopt},
        {"No such key “color-scheme”\n", std::nullopt},
    };
    for (const auto& c : salidas) EXPECT_EQ(modoDesdeGsettings(c.salida), c.esperado) << c.salida;
}
