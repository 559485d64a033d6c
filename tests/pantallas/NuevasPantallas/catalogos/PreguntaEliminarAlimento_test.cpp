// The question before a feed is deleted: plain when no diet uses it; otherwise how many
// diets, the first five by name, the rest counted, and what becomes of their lines.
#include <gtest/gtest.h>

#include "pantallas/NuevasPantallas/catalogos/PreguntaEliminarAlimento.h"

using namespace ralvenix::catalogos;

namespace {

TEST(PreguntaEliminarAlimento, NombraLasDietasQueLoUsan) {
    const std::string ella = ".\nEn ella quedará como alimento eliminado, fuera de los cálculos, hasta que lo quites.";
    const std::string ellas = ".\nEn ellas quedará como alimento eliminado, fuera de los cálculos, hasta que lo quites.";
    struct Caso {
        std::vector<std::string> dietas;
        std::string texto;
    };
    const Caso casos[] = {
        {{}, "¿Deseas eliminar Mezcla?"},
        {{"Lote 1"}, "¿Deseas eliminar Mezcla?\n\nLo usa 1 dieta: Lote 1" + ella},
        {{"Lote 1", "Lote 2"}, "¿Deseas eliminar Mezcla?\n\nLo usan 2 dietas: Lote 1 y Lote 2" + ellas},
        {{"A", "", "C"}, "¿Deseas eliminar Mezcla?\n\nLo usan 3 dietas: A, (sin nombre) y C" + ellas},
        {{"A", "B", "C", "D", "E"}, "¿Deseas eliminar Mezcla?\n\nLo usan 5 dietas: A, B, C, D y E" + ellas},
        {{"A", "B", "C", "D", "E", "F", "G"},
         "¿Deseas eliminar Mezcla?\n\nLo usan 7 dietas: A, B, C, D, E y 2 más" + ellas},
    };
    for (const Caso& c : casos) EXPECT_EQ(preguntaEliminarAlimento("Mezcla", c.dietas), c.texto) << c.dietas.size();
}

}  // namespace
