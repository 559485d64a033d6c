#include "ventana/GeometriaVentana.h"

#include <gtest/gtest.h>

using namespace ralvenix::host;

TEST(GeometriaVentana, EscalaLaVentanaPrincipalPorElDpiDelMonitor) {
    struct Caso {
        double dpi;
        RectanguloVentana esperado;
    };
    const Caso casos[] = {
        {96, {10, 10, 1280, 720}},
        {120, {12, 12, 1600, 900}},
        {144, {15, 15, 1920, 1080}},
        {168, {17, 17, 2240, 1260}},  // 17.5 is cut toward zero
    };
    for (const auto& c : casos) EXPECT_EQ(geometriaFisica({10, 10, 1280, 720}, c.dpi), c.esperado) << c.dpi;
}

TEST(GeometriaVentana, PasaPixelesFisicosAUnidadesDeQt) {
    struct Caso {
        RectanguloVentana fisica;
        double proporcion;
        RectanguloVentana esperado;
    };
    const Caso casos[] = {
        {{12, 12, 1600, 900}, 1.25, {10, 10, 1280, 720}},  // Qt scales by itself
        {{12, 12, 1600, 900}, 1.0, {12, 12, 1600, 900}},   // Qt does not scale
        {{15, 15, 1920, 1080}, 2.0, {8, 8, 960, 540}},
        {{10, 10, 1280, 720}, 0.0, {10, 10, 1280, 720}},    // a screen without a ratio counts as 1
    };
    for (const auto& c : casos) EXPECT_EQ(enUnidadesQt(c.fisica, c.proporcion), c.esperado) << c.proporcion;
}
