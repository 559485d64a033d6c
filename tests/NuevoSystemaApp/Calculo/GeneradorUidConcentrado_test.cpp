/*
 * Checks a uid built from a diet's uid, a time and a random number, first with fixed sources, then
 * with the default ones.
 */
#include "NuevoSystemaApp/Calculo/GeneradorUidConcentrado.h"

#include <gtest/gtest.h>

#include <regex>

using namespace ralvenix;

namespace {

TEST(GeneradorUidConcentrado, FormaDelUid) {
    GeneradorUidConcentrado g([] { return std::int64_t{1741356309123456}; }, [] { return std::int64_t{1048575}; });
    EXPECT_EQ(g.uidPara("dieta1"), "concentrado_dieta1_1741356309123456_1048575");
}

TEST(GeneradorUidConcentrado, ElDePorDefectoUsaElRelojYAzarEnRango) {
    GeneradorUidConcentrado g;
    std::smatch m;
    // Kept in a variable because the match results point into this string.
    std::string uid = g.uidPara("d");
    ASSERT_TRUE(std::regex_match(uid, m, std::regex("concentrado_d_([0-9]+)_([0-9]+)")));
    EXPECT_GT(std::stoll(m[1]), 1'600'000'000'000'000);  // microseconds, after 2020
    EXPECT_LT(std::stoll(m[2]), 1 << 20);
}

}  // namespace
