#include "pantallas/pdf/HojaPorVaca.h"

#include <gtest/gtest.h>

#include "pantallas/pdf/ErrorReporte.h"

namespace ralvenix::reporte {
namespace {

TEST(HojaPorVaca, TurnosYCabezas) {
    struct Caso {
        std::int64_t vacas, servidas;
        double primero, segundo;
        double primeraCabeza, ultimaCabeza;
    };
    const std::vector<Caso> casos = {
        {10, 2, 5.0, 5.0, 0.0, 11.0},
        {13, 2, 6.5, 6.5, 1.5, 12.5},
        {6, 3, 2.0, 4.0, -1.0, 10.0},  // negative head counts are printed as they come
        {1, 1, 1.0, 0.0, -5.0, 6.0},
    };
    for (const auto& c : casos) {
        const auto t = turnosHoja(c.vacas, c.servidas);
        EXPECT_DOUBLE_EQ(t.primero, c.primero) << c.vacas << "/" << c.servidas;
        EXPECT_DOUBLE_EQ(t.segundo, c.segundo) << c.vacas << "/" << c.servidas;
        const auto cabezas = cabezasHoja(t);
        ASSERT_EQ(cabezas.size(), 12u);
        EXPECT_DOUBLE_EQ(cabezas.front(), c.primeraCabeza);
        EXPECT_DOUBLE_EQ(cabezas.back(), c.ultimaCabeza);
    }
}

TEST(HojaPorVaca, SinVacasOSinServidasFallaConSuMensaje) {
    const std::vector<LineaReporte> lineas{{"Maíz", 10, 2.5, 40}};
    for (auto [vacas, servidas] : std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 0}, {0, 2}, {-3, 2}}) {
        try {
            contenidoHojaPorVaca(lineas, vacas, servidas);
            ADD_FAILURE() << vacas << "/" << servidas;
        } catch (const ErrorReporte& e) {
            EXPECT_STREQ(e.what(), "El número de vacas y de servidas debe ser mayor que 0.");
        }
    }
}

}  // namespace
}  // namespace ralvenix::reporte
