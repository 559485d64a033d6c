/*
 * Turns each X-macro list into a scoped enumeration plus compile-time tables that the helper
 * templates read by index. DescripcionEnum holds the type and value names, EtiquetasEnum the
 * display texts, and both tables follow the order of the list, so a value's number is also its
 * index in them. Writing goes through posicion or nombreValor; reading back goes through
 * enumPorPosicion or enumPorNombre, which return an empty optional for input that matches no
 * value. Two concepts restrict the helpers to types that have the table they need.
 */
#pragma once
// The enumerations of the current diet system. Each value has a name (what maps carry), a
// position (what the local database stores) and, for three of them, a display text. The
// lists are written once, as X-macros, so that the values and their names cannot drift.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ralvenix {

// Positions follow this order: GanadoLechero 0, GanadoEngorda 1, Ovinos 2. Inserting or reordering
// entries here or in the lists below shifts the positions, and numbers already stored would read
// back as other values; a new entry at the end keeps the old ones valid.
#define RALVENIX_ENUM_TIPO_GANADO(X) X(GanadoLechero) X(GanadoEngorda) X(Ovinos)

#define RALVENIX_ENUM_TIPO_MODELO_RESTRICCION(X) X(torvial) X(personalizado)

#define RALVENIX_ENUM_CONDICION_RESTRICCION(X) X(minimo) X(maximo) X(rango) X(rangoLimite)

#define RALVENIX_ENUM_TIPO_RESTRICCION(X) X(dura) X(flexible)

#define RALVENIX_ENUM_TIPO_ALIMENTO_BASE(X) X(alimento) X(concentrado)

#define RALVENIX_ENUM_TIPO_COMPONENTE_NUTRICIONAL(X)                                                             \
    X(energia) X(carbohidrato) X(fibra) X(proteina) X(aminoacido) X(grasa) X(acidoGraso) X(macromineral)        \
        X(micromineral) X(vitamina) X(fermentacionRuminal) X(caracteristicaFisica)

// Entries with a second argument carry the display text. The same list feeds both the enumeration
// and its texts, so a value cannot be added without one.
#define RALVENIX_ENUM_CATEGORIA_COMPONENTE(X) \
    X(nutriente, "Nutriente") X(parametroAlimento, "Parametro Alimento") X(indiceCalculado, "Indice Calculado")

#define RALVENIX_ENUM_UNIDAD_NUTRIENTE(X) X(porcentaje, "%") X(ppm, "ppm") X(ui_kg, "UI/kg") X(mcal_Kg, "mcal/kg")

// A feed's `tipos` carries names from this list as plain text, so renaming an entry leaves the old
// name in existing records with no value to match. The text in the second argument can change
// freely as far as enumPorNombre is concerned, since it compares names only.
#define RALVENIX_ENUM_CATEGORIA_ALIMENTO(X)                                                                       \
    X(comercial, "Comercial") X(fabricado, "Fabricado") X(torvial, "Torvial") X(subproducto, "Subproducto")      \
    X(ingrediente, "Ingrediente") X(aditivo, "Aditivo") X(suplemento, "Suplemento") X(energia, "Energía")        \
    X(energiaAlmidon, "Energía Almidón") X(energiaAzucar, "Energía Azúcar") X(energiaGrasa, "Energía Grasa")     \
    X(energiaFibra, "Energía Fibra") X(pc, "Proteína Cruda") X(pdr, "PDR") X(pndr, "PNDR") X(nnp, "NNP")         \
    X(aminoacidos, "Aminoácidos") X(fdnForraje, "FDN Forraje") X(fdnDigestible, "FDN Digestible")                \
    X(fibraEfectiva, "Fibra Efectiva") X(fibraLenta, "Fibra Lenta") X(fibraRapida, "Fibra Rápida")               \
    X(grasaSaturada, "Grasa Saturada") X(grasaInsaturada, "Grasa Insaturada") X(omega3, "Omega 3")               \
    X(omega6, "Omega 6") X(minerales, "Minerales") X(macroMinerales, "Macro Minerales")                          \
    X(microMinerales, "Micro Minerales") X(vitaminas, "Vitaminas") X(vitaminaA, "Vitamina A")                    \
    X(vitaminaD, "Vitamina D") X(vitaminaE, "Vitamina E") X(vitaminaB, "Vitamina B") X(forraje, "Forraje")       \
    X(heno, "Heno") X(silo, "Silo") X(pastura, "Pastura") X(paja, "Paja") X(grano, "Grano") X(cereal, "Cereal")  \
    X(maiz, "Maíz") X(sorgo, "Sorgo") X(trigo, "Trigo") X(cebada, "Cebada") X(avena, "Avena")                    \
    X(harina, "Harina") X(pasta, "Pasta") X(salvado, "Salvado") X(cascarilla, "Cascarilla") X(melaza, "Melaza")  \
    X(destileria, "Destilería") X(liquido, "Líquido") X(aceite, "Aceite") X(premezcla, "Premezcla")              \
    X(nucleo, "Núcleo") X(concentrado, "Concentrado") X(probiotico, "Probiótico") X(levadura, "Levadura")         \
    X(bufferRuminal, "Buffer Ruminal") X(medicamento, "Medicamento") X(ionoforo, "Ionóforo")                     \
    X(toxinaBinder, "Toxina Binder") X(desconocido, "Desconocido") X(otro, "Otro")

// What each enumeration knows about itself: its type name and its value names in declared
// order; and, for the three that have them, the display texts.
template <typename E>
struct DescripcionEnum;

// Left undefined for types without display texts, so that EnumConEtiqueta rejects them at compile
// time.
template <typename E>
struct EtiquetasEnum;

// The variadic part swallows the display text, so one-argument and two-argument lists both work:
// X(ppm, "ppm") becomes `ppm,`. The trailing comma after the last entry is legal in an enumeration
// and in an array initializer.
#define RALVENIX_VALOR_ENUM(nombre, ...) nombre,
// The name is taken as spelled in the list, so mcal_Kg gives "mcal_Kg", while its display text is
// "mcal/kg".
#define RALVENIX_NOMBRE_ENUM(nombre, ...) #nombre,
// Needs both arguments, so applying it to a list without display texts does not compile.
#define RALVENIX_ETIQUETA_ENUM(nombre, etiqueta) etiqueta,

// LISTA is the bare name of a list macro and expands only once it is given an entry macro. For
// EnumTipoRestriccion the result is the values dura and flexible, the type name
// "EnumTipoRestriccion" and the names "dura" and "flexible". The one-byte underlying type leaves
// room for 256 values.
#define RALVENIX_DECLARAR_ENUM(Tipo, LISTA)                                          \
    enum class Tipo : std::uint8_t { LISTA(RALVENIX_VALOR_ENUM) };                   \
    template <>                                                                      \
    struct DescripcionEnum<Tipo> {                                                   \
        static constexpr std::string_view tipo = #Tipo;                              \
        static constexpr std::string_view nombres[] = {LISTA(RALVENIX_NOMBRE_ENUM)}; \
    };

// Names the enumeration itself, so it must follow the RALVENIX_DECLARAR_ENUM of the same type and
// be given the same list; another list would misalign texts and values.
#define RALVENIX_DECLARAR_ETIQUETAS(Tipo, LISTA)                                       \
    template <>                                                                        \
    struct EtiquetasEnum<Tipo> {                                                       \
        static constexpr std::string_view textos[] = {LISTA(RALVENIX_ETIQUETA_ENUM)};  \
    };

// The lists and entry macros expand here, so they must stay defined up to the last declaration.
// The #undef lines after them keep these names out of every file that includes this header.
RALVENIX_DECLARAR_ENUM(EnumTipoGanado, RALVENIX_ENUM_TIPO_GANADO)
RALVENIX_DECLARAR_ENUM(EnumTipoModeloRestriccion, RALVENIX_ENUM_TIPO_MODELO_RESTRICCION)
RALVENIX_DECLARAR_ENUM(EnumCondicionRestriccion, RALVENIX_ENUM_CONDICION_RESTRICCION)
RALVENIX_DECLARAR_ENUM(EnumTipoRestriccion, RALVENIX_ENUM_TIPO_RESTRICCION)
RALVENIX_DECLARAR_ENUM(EnumTipoAlimentoBase, RALVENIX_ENUM_TIPO_ALIMENTO_BASE)
RALVENIX_DECLARAR_ENUM(EnumTipoComponenteNutricional, RALVENIX_ENUM_TIPO_COMPONENTE_NUTRICIONAL)
RALVENIX_DECLARAR_ENUM(EnumCategoriaCompoenete, RALVENIX_ENUM_CATEGORIA_COMPONENTE)
RALVENIX_DECLARAR_ETIQUETAS(EnumCategoriaCompoenete, RALVENIX_ENUM_CATEGORIA_COMPONENTE)
RALVENIX_DECLARAR_ENUM(EnumUnidadNutriente, RALVENIX_ENUM_UNIDAD_NUTRIENTE)
RALVENIX_DECLARAR_ETIQUETAS(EnumUnidadNutriente, RALVENIX_ENUM_UNIDAD_NUTRIENTE)
RALVENIX_DECLARAR_ENUM(EnumCategoriaAlimento, RALVENIX_ENUM_CATEGORIA_ALIMENTO)
RALVENIX_DECLARAR_ETIQUETAS(EnumCategoriaAlimento, RALVENIX_ENUM_CATEGORIA_ALIMENTO)

#undef RALVENIX_DECLARAR_ENUM
#undef RALVENIX_DECLARAR_ETIQUETAS
#undef RALVENIX_VALOR_ENUM
#undef RALVENIX_NOMBRE_ENUM
#undef RALVENIX_ETIQUETA_ENUM
#undef RALVENIX_ENUM_TIPO_GANADO
#undef RALVENIX_ENUM_TIPO_MODELO_RESTRICCION
#undef RALVENIX_ENUM_CONDICION_RESTRICCION
#undef RALVENIX_ENUM_TIPO_RESTRICCION
#undef RALVENIX_ENUM_TIPO_ALIMENTO_BASE
#undef RALVENIX_ENUM_TIPO_COMPONENTE_NUTRICIONAL
#undef RALVENIX_ENUM_CATEGORIA_COMPONENTE
#undef RALVENIX_ENUM_UNIDAD_NUTRIENTE
#undef RALVENIX_ENUM_CATEGORIA_ALIMENTO

// The enumerations declared above (the helpers below take no other type).
template <typename E>
concept EnumDeclarada = requires { DescripcionEnum<E>::nombres; };

// Checks the names first, then the texts, so etiqueta can bound its index by the number of names.
template <typename E>
concept EnumConEtiqueta = EnumDeclarada<E> && requires { EtiquetasEnum<E>::textos; };

template <EnumDeclarada E>
constexpr std::size_t cantidadValores() {
    // Known at compile time, which lets valoresEnum use it as an array size.
    return std::size(DescripcionEnum<E>::nombres);
}

// Every value in declared order (what the editors offer).
template <EnumDeclarada E>
constexpr std::array<E, cantidadValores<E>()> valoresEnum() {
    std::array<E, cantidadValores<E>()> valores{};
    // The cast is valid because no entry sets its own number: the values run from 0 to the count
    // minus one without gaps.
    for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = static_cast<E>(i);
    return valores;
}

// The value's position in declared order: what the local database stores.
template <EnumDeclarada E>
constexpr int posicion(E valor) {
    // No range check here: a value outside the declared ones gives its raw number, which
    // enumPorPosicion then refuses.
    return static_cast<int>(valor);
}

// The value's name: what maps carry. Empty for a value outside the declared ones.
template <EnumDeclarada E>
constexpr std::string_view nombreValor(E valor) {
    // A one-byte enumeration can hold any number from 0 to 255, so the index is checked before the
    // table is read. With three kinds of livestock, a value cast from 7 gives an empty name.
    auto i = static_cast<std::size_t>(valor);
    return i < cantidadValores<E>() ? DescripcionEnum<E>::nombres[i] : std::string_view{};
}

template <EnumConEtiqueta E>
constexpr std::string_view etiqueta(E valor) {
    // Names and texts come from the same list, so one index and one bound serve both tables.
    auto i = static_cast<std::size_t>(valor);
    return i < cantidadValores<E>() ? EtiquetasEnum<E>::textos[i] : std::string_view{};
}

// The value whose name is exactly `nombre` (case-sensitive), if any.
template <EnumDeclarada E>
constexpr std::optional<E> enumPorNombre(std::string_view nombre) {
    // Compares the names one by one, so "Ovinos" gives the value at position 2 and "ovinos" gives
    // none. Display texts are not considered.
    for (std::size_t i = 0; i < cantidadValores<E>(); ++i)
        if (DescripcionEnum<E>::nombres[i] == nombre) return static_cast<E>(i);
    return std::nullopt;
}

template <EnumDeclarada E>
constexpr std::optional<E> enumPorPosicion(std::int64_t pos) {
    // The check is made on the full 64-bit number, before narrowing. Cast first, 256 would wrap to
    // 0 in the one-byte type and pass for the first value.
    if (pos < 0 || pos >= static_cast<std::int64_t>(cantidadValores<E>())) return std::nullopt;
    return static_cast<E>(pos);
}

// The text form "EnumTipoGanado.Ovinos": diagnostics only, never stored.
template <EnumDeclarada E>
std::string textoEnum(E valor) {
    std::string texto(DescripcionEnum<E>::tipo);
    texto += '.';
    // A value outside the declared ones adds nothing here, leaving a text that ends in the dot,
    // such as "EnumTipoGanado.".
    texto += nombreValor(valor);
    return texto;
}

}  // namespace ralvenix
