/*
 * Checks each enum's table of names, positions and labels against lists spelled out here.
 * comprobarNombres walks one enum in declared order and ties the lookups together: value to
 * position, value to name, and back from either one. comprobarEtiquetas splits its pairs, hands
 * the names to comprobarNombres and then compares the labels. The lists are copies of the
 * declarations, so a value that is added, renamed or moved must be changed here too, and a move
 * also changes what stored positions mean. The last two tests cover exact name matching and the
 * text form with the type's name in front.
 */
#include "ModelosFirebase/Enums/Enums.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ralvenix;

namespace {

using Nombres = std::vector<std::string>;
using Etiquetados = std::vector<std::pair<std::string, std::string>>;

// Names in declared order: the position of each is what the local database stores.
template <typename E>
void comprobarNombres(const Nombres& esperados) {
    // ASSERT_EQ leaves this helper when the counts differ, so the loop below does not index past
    // the end of a shorter table.
    ASSERT_EQ(cantidadValores<E>(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        // Adds the value's name to the message of a failure in this round, since several enums
        // share this loop.
        SCOPED_TRACE(esperados[i]);
        E valor = valoresEnum<E>()[i];
        EXPECT_EQ(posicion(valor), static_cast<int>(i));
        EXPECT_EQ(nombreValor(valor), esperados[i]);
        // Reading back by name and by position must land on the same value, so a duplicate name or
        // a gap in the positions shows up here.
        EXPECT_EQ(enumPorNombre<E>(esperados[i]), valor);
        EXPECT_EQ(enumPorPosicion<E>(static_cast<std::int64_t>(i)), valor);
    }
    // The valid positions run from 0 to size - 1. For the two names of EnumTipoRestriccion, 0 and
    // 1 give a value while 2 and -1 give an empty optional, so a bad stored number never turns
    // into an enum value.
    EXPECT_FALSE(enumPorPosicion<E>(static_cast<std::int64_t>(esperados.size())).has_value());
    EXPECT_FALSE(enumPorPosicion<E>(-1).has_value());
}

template <typename E>
void comprobarEtiquetas(const Etiquetados& esperados) {
    // The names are taken out in the order given, so the pairs must also follow the declared
    // order.
    Nombres nombres;
    for (const auto& [nombre, texto] : esperados) nombres.push_back(nombre);
    comprobarNombres<E>(nombres);
    // Labels are matched by position, which relies on the order checked just above; the name is
    // streamed because no trace is active in this loop.
    for (std::size_t i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(etiqueta(valoresEnum<E>()[i]), esperados[i].second) << esperados[i].first;
}

TEST(Enums, NombresYPosiciones) {
    // Each list is complete. A value appended to the enum fails on the count, and two swapped
    // values fail on their positions although the count still fits.
    comprobarNombres<EnumTipoGanado>({"GanadoLechero", "GanadoEngorda", "Ovinos"});
    comprobarNombres<EnumTipoModeloRestriccion>({"torvial", "personalizado"});
    comprobarNombres<EnumCondicionRestriccion>({"minimo", "maximo", "rango", "rangoLimite"});
    comprobarNombres<EnumTipoRestriccion>({"dura", "flexible"});
    comprobarNombres<EnumTipoAlimentoBase>({"alimento", "concentrado"});
    comprobarNombres<EnumTipoComponenteNutricional>({"energia", "carbohidrato", "fibra", "proteina", "aminoacido",
                                                     "grasa", "acidoGraso", "macromineral", "micromineral",
                                                     "vitamina", "fermentacionRuminal", "caracteristicaFisica"});
}

TEST(Enums, EtiquetasDeCategoriaYUnidad) {
    comprobarEtiquetas<EnumCategoriaCompoenete>(
        {{"nutriente", "Nutriente"}, {"parametroAlimento", "Parametro Alimento"}, {"indiceCalculado", "Indice Calculado"}});
    // A label need not follow from its name: porcentaje shows as "%", and mcal_Kg has a capital K
    // that its label "mcal/kg" lacks.
    comprobarEtiquetas<EnumUnidadNutriente>({{"porcentaje", "%"}, {"ppm", "ppm"}, {"ui_kg", "UI/kg"}, {"mcal_Kg", "mcal/kg"}});
}

TEST(Enums, CategoriasDeAlimentoConSusEtiquetas) {
    // Names are plain ASCII while labels carry accents, as in energiaAlmidon and "Energía
    // Almidón". The strings are compared byte by byte, so a lost accent or another source encoding
    // fails.
    comprobarEtiquetas<EnumCategoriaAlimento>({
        {"comercial", "Comercial"},
        {"fabricado", "Fabricado"},
        {"torvial", "Torvial"},
        {"subproducto", "Subproducto"},
        {"ingrediente", "Ingrediente"},
        {"aditivo", "Aditivo"},
        {"suplemento", "Suplemento"},
        {"energia", "Energía"},
        {"energiaAlmidon", "Energía Almidón"},
        {"energiaAzucar", "Energía Azúcar"},
        {"energiaGrasa", "Energía Grasa"},
        {"energiaFibra", "Energía Fibra"},
        {"pc", "Proteína Cruda"},
        {"pdr", "PDR"},
        {"pndr", "PNDR"},
        {"nnp", "NNP"},
        {"aminoacidos", "Aminoácidos"},
        {"fdnForraje", "FDN Forraje"},
        {"fdnDigestible", "FDN Digestible"},
        {"fibraEfectiva", "Fibra Efectiva"},
        {"fibraLenta", "Fibra Lenta"},
        {"fibraRapida", "Fibra Rápida"},
        {"grasaSaturada", "Grasa Saturada"},
        {"grasaInsaturada", "Grasa Insaturada"},
        {"omega3", "Omega 3"},
        {"omega6", "Omega 6"},
        {"minerales", "Minerales"},
        {"macroMinerales", "Macro Minerales"},
        {"microMinerales", "Micro Minerales"},
        {"vitaminas", "Vitaminas"},
        {"vitaminaA", "Vitamina A"},
        {"vitaminaD", "Vitamina D"},
        {"vitaminaE", "Vitamina E"},
        {"vitaminaB", "Vitamina B"},
        {"forraje", "Forraje"},
        {"heno", "Heno"},
        {"silo", "Silo"},
        {"pastura", "Pastura"},
        {"paja", "Paja"},
        {"grano", "Grano"},
        {"cereal", "Cereal"},
        {"maiz", "Maíz"},
        {"sorgo", "Sorgo"},
        {"trigo", "Trigo"},
        {"cebada", "Cebada"},
        {"avena", "Avena"},
        {"harina", "Harina"},
        {"pasta", "Pasta"},
        {"salvado", "Salvado"},
        {"cascarilla", "Cascarilla"},
        {"melaza", "Melaza"},
        {"destileria", "Destilería"},
        {"liquido", "Líquido"},
        {"aceite", "Aceite"},
        {"premezcla", "Premezcla"},
        {"nucleo", "Núcleo"},
        {"concentrado", "Concentrado"},
        {"probiotico", "Probiótico"},
        {"levadura", "Levadura"},
        {"bufferRuminal", "Buffer Ruminal"},
        {"medicamento", "Medicamento"},
        {"ionoforo", "Ionóforo"},
        {"toxinaBinder", "Toxina Binder"},
        {"desconocido", "Desconocido"},
        {"otro", "Otro"},
    });
}

TEST(Enums, LecturaPorNombreEsExacta) {
    // Case counts, so "Rango" does not find rango. A leading space is not trimmed either, and an
    // empty name gives no value instead of the first one.
    EXPECT_FALSE(enumPorNombre<EnumCondicionRestriccion>("Rango").has_value());
    EXPECT_FALSE(enumPorNombre<EnumTipoRestriccion>("DURA").has_value());
    EXPECT_FALSE(enumPorNombre<EnumTipoGanado>(" Ovinos").has_value());
    EXPECT_FALSE(enumPorNombre<EnumTipoGanado>("").has_value());
}

TEST(Enums, FormaDeTexto) {
    // The text is the type's name, a dot and the value's name as declared, so ui_kg appears here
    // and not its label "UI/kg".
    EXPECT_EQ(textoEnum(EnumTipoGanado::Ovinos), "EnumTipoGanado.Ovinos");
    EXPECT_EQ(textoEnum(EnumTipoModeloRestriccion::personalizado), "EnumTipoModeloRestriccion.personalizado");
    EXPECT_EQ(textoEnum(EnumUnidadNutriente::ui_kg), "EnumUnidadNutriente.ui_kg");
}

}  // namespace
