#include "ModelosFirebase/CatalogoNutrientes.h"

#include <gtest/gtest.h>

#include <set>

using namespace ralvenix;

namespace {

using Catalogo = CatalogoComponentesNutricionales;

TEST(CatalogoNutrientes, SetentaYUnFilasConIdsUnicosSinEl107) {
    const auto& lista = Catalogo::lista();
    ASSERT_EQ(lista.size(), 71u);
    std::set<std::int64_t> ids;
    for (const auto& fila : lista) ids.insert(fila.id);
    EXPECT_EQ(ids.size(), 71u);

    std::set<std::int64_t> esperados{1, 2, 3, 4, 100, 101, 102, 103, 104, 105, 106, 108, 109};
    for (std::int64_t id = 200; id <= 257; ++id) esperados.insert(id);
    EXPECT_EQ(ids, esperados);
}

TEST(CatalogoNutrientes, FilasEnElOrdenEscrito) {
    struct Caso {
        std::size_t fila;  // 1-based, as users count them
        std::int64_t id;
        const char* nombre;
        const char* abreviatura;
        EnumUnidadNutriente unidad;
        EnumCategoriaCompoenete categoria;
        EnumTipoComponenteNutricional tipo;
    };
    using U = EnumUnidadNutriente;
    using C = EnumCategoriaCompoenete;
    using T = EnumTipoComponenteNutricional;
    const Caso casos[] = {
        {1, 1, "Materia Seca", "MS", U::porcentaje, C::parametroAlimento, T::caracteristicaFisica},
        {5, 229, "Otros lípidos", "Otro", U::porcentaje, C::parametroAlimento, T::acidoGraso},
        {8, 101, "Energía Metabolizable", "EM", U::mcal_Kg, C::indiceCalculado, T::energia},
        {21, 212, "Frac A NNP(% PC)", "Frac A NNP(% PC)", U::porcentaje, C::nutriente, T::proteina},
        {25, 257, "Frac C ADICP indiges.", "Frac C ADICP indiges.", U::porcentaje, C::nutriente, T::proteina},
        {45, 230, " Calcio", "Ca", U::porcentaje, C::nutriente, T::macromineral},
        {52, 237, "Hierro", "Fe", U::ppm, C::nutriente, T::micromineral},
        {68, 253, "Vitamina A", "VitA", U::ui_kg, C::nutriente, T::vitamina},
        {71, 256, "Frac C FDN indiges.", "Frac C FDN indiges.", U::ui_kg, C::nutriente, T::fibra},
    };
    const auto& lista = Catalogo::lista();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        const auto& fila = lista.at(c.fila - 1);
        EXPECT_EQ(fila.id, c.id);
        EXPECT_EQ(fila.nombre, c.nombre);
        EXPECT_EQ(fila.abreviatura, c.abreviatura);
        EXPECT_EQ(fila.unidad, c.unidad);
        EXPECT_EQ(fila.categoria, c.categoria);
        EXPECT_EQ(fila.tipo, c.tipo);
    }
}

TEST(CatalogoNutrientes, NingunaFilaEsDeFermentacionRuminal) {
    for (const auto& fila : Catalogo::lista()) EXPECT_NE(fila.tipo, EnumTipoComponenteNutricional::fermentacionRuminal);
}

TEST(CatalogoNutrientes, ObtenerPorId) {
    struct Caso {
        std::int64_t id;
        const char* nombre;  // null: no row
    };
    const Caso casos[] = {
        {107, nullptr}, {0, nullptr}, {-1, nullptr}, {258, nullptr},
        {257, "Frac C ADICP indiges."}, {230, " Calcio"}, {1, "Materia Seca"}, {109, "Digestibilidad de la Fibra Detergente Neutra"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const ComponenteNutricional* fila = Catalogo::obtenerPorId(c.id);
        if (c.nombre == nullptr) {
            EXPECT_EQ(fila, nullptr);
        } else {
            ASSERT_NE(fila, nullptr);
            EXPECT_EQ(fila->nombre, c.nombre);
        }
    }
    // The row found is the list's own row, not a copy.
    EXPECT_EQ(Catalogo::obtenerPorId(257), &Catalogo::lista()[24]);
}

}  // namespace
