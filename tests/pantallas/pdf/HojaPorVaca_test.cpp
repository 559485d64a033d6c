#include "pantallas/pdf/HojaPorVaca.h"

#include <gtest/gtest.h>

#include "pantallas/pdf/ErrorReporte.h"

namespace ralvenix::reporte {
namespace {

TEST(HojaPorVaca, TurnosYCabezasReales) {
    // Each table's counts: none, or the first and last with how many there are.
    struct Tramo {
        std::size_t cuantas;
        double primera, ultima;
    };
    struct Caso {
        std::int64_t vacas, servidas;
        double primero, segundo;
        Tramo tabla1, tabla2;
    };
    const std::vector<Caso> casos = {
        {10, 2, 5.0, 5.0, {5, 1.0, 5.0}, {6, 6.0, 11.0}},   // the count 0 is no head count
        {13, 2, 6.5, 6.5, {6, 1.5, 6.5}, {6, 7.5, 12.5}},   // unrounded counts
        {8, 2, 4.0, 4.0, {4, 1.0, 4.0}, {6, 5.0, 10.0}},    // no -1 nor 0
        {5, 5, 1.0, 4.0, {4, 1.0, 4.0}, {6, 5.0, 10.0}},
        {3, 2, 1.5, 1.5, {1, 1.5, 1.5}, {6, 2.5, 7.5}},
        {1, 1, 1.0, 0.0, {0, 0, 0}, {6, 1.0, 6.0}},         // one turn: no first table
        {20, 2, 10.0, 10.0, {6, 5.0, 10.0}, {6, 11.0, 16.0}},
    };
    auto comprobar = [](const std::vector<double>& cabezas, const Tramo& t) {
        ASSERT_EQ(cabezas.size(), t.cuantas);
        if (cabezas.empty()) return;
        EXPECT_DOUBLE_EQ(cabezas.front(), t.primera);
        EXPECT_DOUBLE_EQ(cabezas.back(), t.ultima);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.vacas) + "/" + std::to_string(c.servidas));
        const auto t = turnosHoja(c.vacas, c.servidas);
        EXPECT_DOUBLE_EQ(t.primero, c.primero);
        EXPECT_DOUBLE_EQ(t.segundo, c.segundo);
        const auto cabezas = cabezasHoja(t);
        comprobar(cabezas.primera, c.tabla1);
        comprobar(cabezas.segunda, c.tabla2);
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
