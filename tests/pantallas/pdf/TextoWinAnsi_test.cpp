#include "pantallas/pdf/TextoWinAnsi.h"

#include <gtest/gtest.h>

namespace ralvenix::reporte {
namespace {

TEST(TextoWinAnsi, Codificar) {
    struct Caso {
        const char* nombre;
        std::string utf8;
        std::vector<SegmentoTexto> esperado;
    };
    const std::vector<Caso> casos = {
        {"ascii", "Total: 12", {{false, "Total: 12"}}},
        {"acentos y eñe", "Nutrición Ñ", {{false, "Nutrici\xF3n \xD1"}}},
        {"euro y comillas", "€ “x”", {{false, "\x80 \x93x\x94"}}},
        {"infinito en Symbol", "$∞", {{false, "$"}, {true, "\xA5"}}},
        {"-infinito", "-$∞ kg", {{false, "-$"}, {true, "\xA5"}, {false, " kg"}}},
        {"letra griega", "Δ", {{false, "?"}}},
        {"emoji", "maíz 🌽", {{false, "ma\xEDz ?"}}},
        {"controles fuera", std::string("a\x01\tb\x7F") + "\xC2\x85" + "c", {{false, "abc"}}},
        {"UTF-8 roto", "a\xFF" "b\xE2\x82", {{false, "a?b??"}}},
        {"vacío", "", {}},
    };
    for (const auto& c : casos) {
        const auto r = codificarWinAnsi(c.utf8);
        ASSERT_EQ(r.size(), c.esperado.size()) << c.nombre;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].simbolo, c.esperado[i].simbolo) << c.nombre;
            EXPECT_EQ(r[i].bytes, c.esperado[i].bytes) << c.nombre;
        }
    }
}

}  // namespace
}  // namespace ralvenix::reporte
