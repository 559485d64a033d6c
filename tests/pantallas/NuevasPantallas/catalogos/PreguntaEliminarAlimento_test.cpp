// The question before a feed is deleted: plain when no diet uses it; otherwise how many
// diets, the first five by name, the rest counted, and what becomes of their lines; and the
// concentrates that hold it, each with its diets, and what becomes of their recipe lines.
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

TEST(PreguntaEliminarAlimento, NombraLosConcentradosQueLoLlevanYSusDietas) {
    const std::string el = ".\nEn él quedará como ingrediente eliminado, fuera de los cálculos, hasta que lo quites: "
                           "el concentrado y sus dietas se calcularán sin él.";
    const std::string ellos = ".\nEn ellos quedará como ingrediente eliminado, fuera de los cálculos, hasta que lo "
                              "quites: los concentrados y sus dietas se calcularán sin él.";
    struct Caso {
        std::vector<std::string> dietas;
        std::vector<ConcentradoConDietas> concentrados;
        std::string texto;
    };
    const Caso casos[] = {
        {{}, {{"Mezcla", {"Lote 1"}}}, "¿Deseas eliminar Maiz?\n\nEstá en 1 concentrado: Mezcla, que usa 1 dieta: Lote 1" + el},
        {{},
         {{"Mezcla", {"A", "B"}}, {"Núcleo", {}}},
         "¿Deseas eliminar Maiz?\n\nEstá en 2 concentrados: Mezcla, que usan 2 dietas: A y B; Núcleo, que ninguna "
         "dieta usa" + ellos},
        {{"Lote 1"},
         {{"", {"A", "B", "C", "D", "E", "F"}}},
         "¿Deseas eliminar Maiz?\n\nLo usa 1 dieta: Lote 1.\nEn ella quedará como alimento eliminado, fuera de los "
         "cálculos, hasta que lo quites.\n\nEstá en 1 concentrado: (sin nombre), que usan 6 dietas: A, B, C, D, E y 1 "
         "más" + el},
        {{},
         {{"C1", {}}, {"C2", {}}, {"C3", {}}, {"C4", {}}, {"C5", {}}, {"C6", {}}, {"C7", {}}},
         "¿Deseas eliminar Maiz?\n\nEstá en 7 concentrados: C1, que ninguna dieta usa; C2, que ninguna dieta usa; C3, "
         "que ninguna dieta usa; C4, que ninguna dieta usa; C5, que ninguna dieta usa; y 2 concentrados más" + ellos},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(preguntaEliminarAlimento("Maiz", c.dietas, c.concentrados), c.texto) << c.concentrados.size();
}

}  // namespace
