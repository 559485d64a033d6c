#include "base/Versiones.h"

#include <gtest/gtest.h>

using namespace ralvenix;

TEST(Versiones, ComparaPorComponentesNumericos) {
    struct Caso {
        const char* a;
        const char* b;
        int signo;
    } casos[] = {
        {"2.10.0", "2.9.0", 1},   {"2.9.0", "2.10.0", -1}, {"2.0.2", "2.0.2", 0},  {"2.1", "2.1.0", 0},
        {"1.0.0", "1.0.1", -1},   {"10.0", "9.99.99", 1},  {"1.02", "1.2", 0},     {"1.0.0-beta", "1.0.0", -1},
        {"1.0.0-alfa", "1.0.0-beta", -1}, {"", "0", 0},     {"3", "2.99", 1},       {"99999999999999999999.1", "2", 1},
    };
    for (const auto& c : casos) {
        int r = compararVersiones(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.signo) << c.a << " vs " << c.b;
    }
}

TEST(Versiones, SinMetadatos) {
    EXPECT_EQ(versionSinMetadatos("2.0.2+74"), "2.0.2");
    EXPECT_EQ(versionSinMetadatos("2.0.2"), "2.0.2");
    EXPECT_EQ(versionSinMetadatos("+1"), "");
}
