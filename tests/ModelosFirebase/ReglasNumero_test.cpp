/*
 * Checks the number rules at several levels: text typed into a field, a single nutrient value, and
 * then whole feeds, restrictions and requirement sets, which answer with the first refusal they
 * meet. Typed text gives a value, a blank mark or a message, while the other checks return an
 * optional message that is absent on acceptance. The tables write acceptance as "", which is why
 * results go through value_or(""). Messages are compared nearly always in full, so their wording,
 * units and thousands separators count as behaviour.
 */
#include "ModelosFirebase/ReglasNumero.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ralvenix;

namespace {

// The lookup's result is dereferenced without a check, so the id must be one the catalogue holds,
// as 1 and 202 are.
const ComponenteNutricional& filaNutriente(std::int64_t id) { return *CatalogoComponentesNutricionales::obtenerPorId(id); }

// A row states one of three outcomes: a value without a message, a message without a value, or
// blank text, which has neither and sets vacio.
struct CasoTecleado {
    const char* nombre;
    ReglaNumero regla;
    const char* texto;
    std::optional<double> valor;  // what is accepted, or none
    const char* mensaje;          // the refusal, or "" when accepted or empty
    bool vacio = false;
};

class NumeroTecleadoCasos : public testing::TestWithParam<CasoTecleado> {};

TEST_P(NumeroTecleadoCasos, AceptaSoloUnValorSano) {
    const CasoTecleado& c = GetParam();
    const NumeroTecleado r = leerNumeroTecleado(c.texto, c.regla);
    // All three parts are compared in each row, so a refusal that still carried a value, or a
    // blank reported as an error, would fail.
    EXPECT_EQ(r.vacio, c.vacio);
    EXPECT_EQ(r.valor, c.valor);
    EXPECT_EQ(r.mensaje, c.mensaje);
}

// Bounds are inclusive: 100000 passes and 100001 doesn't, 0.001 passes and 0.0009 doesn't. Outer
// blanks are dropped and 2.5e3 reads as 2500, but a comma is no decimal mark. 1e400 doesn't fit in
// a double, so it is refused as not a number instead of as too large. The lambda at the end makes
// nombre part of the test's name, so it has to be unique within the table and hold just ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Reglas, NumeroTecleadoCasos,
    testing::Values(
        CasoTecleado{"CantidadSana", reglas::kCantidad, " 12.5 ", 12.5, ""},
        CasoTecleado{"CantidadCero", reglas::kCantidad, "0", 0.0, ""},
        CasoTecleado{"CantidadEnElTecho", reglas::kCantidad, "100000", 100000.0, ""},
        CasoTecleado{"CantidadSobreElTecho", reglas::kCantidad, "100001", std::nullopt,
                     "La cantidad no puede ser mayor que 100,000 kg."},
        CasoTecleado{"CantidadAbsurda", reglas::kCantidad, "99999999999", std::nullopt,
                     "La cantidad no puede ser mayor que 100,000 kg."},
        CasoTecleado{"CantidadLetras", reglas::kCantidad, "abc", std::nullopt, "La cantidad debe ser un número."},
        CasoTecleado{"CantidadNegativa", reglas::kCantidad, "-5", std::nullopt,
                     "La cantidad no puede ser menor que 0."},
        CasoTecleado{"CantidadComa", reglas::kCantidad, "1,5", std::nullopt, "La cantidad debe ser un número."},
        CasoTecleado{"PrecioNaN", reglas::kPrecio, "NaN", std::nullopt, "El precio debe ser un número."},
        CasoTecleado{"PrecioInfinito", reglas::kPrecio, "Infinity", std::nullopt, "El precio debe ser un número."},
        CasoTecleado{"PrecioDesbordado", reglas::kPrecio, "1e400", std::nullopt, "El precio debe ser un número."},
        CasoTecleado{"PrecioMenosUno", reglas::kPrecio, "-1", std::nullopt, "El precio no puede ser menor que 0."},
        CasoTecleado{"PrecioConExponente", reglas::kPrecio, "2.5e3", 2500.0, ""},
        CasoTecleado{"PesoVivoSobreElTecho", reglas::kPesoVivo, "3000.5", std::nullopt,
                     "El peso vivo no puede ser mayor que 3,000 kg."},
        CasoTecleado{"LitrosSobreElTecho", reglas::kLitrosLeche, "250", std::nullopt,
                     "El promedio de litros no puede ser mayor que 200 L."},
        CasoTecleado{"PorcentajeCiento", reglas::kPorcentaje, "100", 100.0, ""},
        CasoTecleado{"PorcentajeCientoCincuenta", reglas::kPorcentaje, "150", std::nullopt,
                     "El porcentaje no puede ser mayor que 100%."},
        CasoTecleado{"ObjetivoEnElMinimo", reglas::kObjetivoOptimizacion, "0.001", 0.001, ""},
        CasoTecleado{"ObjetivoBajoElMinimo", reglas::kObjetivoOptimizacion, "0.0009", std::nullopt,
                     "La cantidad no puede ser menor que 0.001 kg."},
        CasoTecleado{"ObjetivoCero", reglas::kObjetivoOptimizacion, "0", std::nullopt,
                     "La cantidad no puede ser menor que 0.001 kg."},
        CasoTecleado{"ObjetivoEnElTecho", reglas::kObjetivoOptimizacion, "100000", 100000.0, ""},
        CasoTecleado{"ObjetivoSobreElTecho", reglas::kObjetivoOptimizacion, "500000", std::nullopt,
                     "La cantidad no puede ser mayor que 100,000 kg."},
        CasoTecleado{"Vacio", reglas::kCantidad, "  ", std::nullopt, "", true}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoNutriente {
    const char* nombre;
    std::int64_t id;
    double valor;
    const char* mensaje;  // "" when accepted
};

class NutrienteCasos : public testing::TestWithParam<CasoNutriente> {};

// Dry matter is a share of the fresh weight; other values only have to be sound.
TEST_P(NutrienteCasos, SegunSuFila) {
    const CasoNutriente& c = GetParam();
    // The rule is built from the nutrient's row, so the limit depends on the id: 150 is refused
    // for id 1, while 287 passes for id 202.
    const auto r = rechazoNumero(c.valor, reglaNutriente(filaNutriente(c.id)));
    EXPECT_EQ(r.value_or(""), c.mensaje);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, NutrienteCasos,
    testing::Values(CasoNutriente{"MateriaSecaCien", 1, 100, ""},
                    CasoNutriente{"MateriaSecaCeroDeUnAgua", 1, 0, ""},
                    CasoNutriente{"MateriaSecaCientoCincuenta", 1, 150, "MS no puede ser mayor que 100%."},
                    CasoNutriente{"ProteinaDeLaUrea", 202, 287, ""},
                    CasoNutriente{"ProteinaNegativa", 202, -1, "PC no puede ser menor que 0."},
                    CasoNutriente{"ProteinaNaN", 202, std::numeric_limits<double>::quiet_NaN(),
                                  "PC debe ser un número."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A feed is refused by its first unsound value, named by its row.
TEST(ReglasNumero, ValoresDeUnAlimento) {
    ModeloAlimentoBase alimento;
    // Id 999 stands for a nutrient without a known name; its finite value doesn't stop the feed.
    alimento.componentesNutricionales = {{1, 35}, {202, 12}, {999, 4}};
    EXPECT_FALSE(rechazoValoresAlimento(alimento));
    // Two values are bad from here on. Position in the list decides which is told, not the order
    // of these assignments: index 0 (MS, 150) hides index 1 (PC, -2).
    alimento.componentesNutricionales[1].valor = -2;
    alimento.componentesNutricionales[0].valor = 150;
    EXPECT_EQ(rechazoValoresAlimento(alimento), "MS no puede ser mayor que 100%.");
    // With the first value mended, the second comes to light.
    alimento.componentesNutricionales[0].valor = 35;
    EXPECT_EQ(rechazoValoresAlimento(alimento), "PC no puede ser menor que 0.");
    alimento.componentesNutricionales[1].valor = 12;
    // An infinity is refused for the unknown id too, under a general name because there is no
    // nutrient name to quote.
    alimento.componentesNutricionales[2].valor = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rechazoValoresAlimento(alimento), "Un valor nutricional debe ser un número.");
}

// A feed stored before the dry-matter rule reaches the optimiser named, with what to
// correct and where; a dry matter the optimiser takes (0, the floor, none, no number,
// which it counts 0) lets the feed go.
TEST(ReglasNumero, AlimentoParaOptimizar) {
    struct Caso {
        const char* nombre;
        std::vector<ValorComponenteNutricional> valores;
        EnumTipoAlimentoBase tipo;
        const char* mensaje;  // "" when sent
    };
    // The floor is 0.01: 0.005 and 0.002 are refused, 0.01 itself and 0 pass. The first row lists
    // dry matter second, so it must be found by its id and not by its place. The feed's type
    // changes the advice alone: a concentrate is corrected through the feeds of its recipe, not in
    // itself. The amount is quoted with at least one decimal, as in 150.0%.
    const Caso casos[] = {
        {"materia seca de antes de la regla", {{202, 12}, {1, 0.005}}, EnumTipoAlimentoBase::alimento,
         "El alimento \"Melaza vieja\" tiene 0.005% de MS. MS debe ser 0 o al menos 0.01%. Corrige su MS en el "
         "alimento y vuelve a optimizar."},
        {"concentrado", {{1, 0.002}}, EnumTipoAlimentoBase::concentrado,
         "El alimento \"Melaza vieja\" tiene 0.002% de MS. MS debe ser 0 o al menos 0.01%. Corrige su MS en los "
         "alimentos de su receta y vuelve a optimizar."},
        {"sobre cien", {{1, 150}}, EnumTipoAlimentoBase::alimento,
         "El alimento \"Melaza vieja\" tiene 150.0% de MS. MS no puede ser mayor que 100%. Corrige su MS en el "
         "alimento y vuelve a optimizar."},
        {"agua", {{1, 0}}, EnumTipoAlimentoBase::alimento, ""},
        {"en el piso", {{1, 0.01}}, EnumTipoAlimentoBase::alimento, ""},
        {"sin materia seca", {{202, 12}}, EnumTipoAlimentoBase::alimento, ""},
        {"no es número", {{1, std::numeric_limits<double>::quiet_NaN()}}, EnumTipoAlimentoBase::alimento, ""},
        // Only dry matter: the optimiser takes the other values as stored.
        {"otro valor fuera de la regla del editor", {{1, 35}, {202, -2}}, EnumTipoAlimentoBase::alimento, ""},
    };
    ModeloAlimentoBase a;
    a.uid = "m1";
    a.nombre = "Melaza vieja";
    for (const Caso& c : casos) {
        // One feed serves all the rows, so both the values and the type are replaced each time; a
        // type left from the concentrate row would change the later messages.
        a.componentesNutricionales = c.valores;
        a.tipoAlimento = c.tipo;
        EXPECT_EQ(rechazoAlimentoParaOptimizar(a).value_or(""), c.mensaje) << c.nombre;
    }
    ModeloAlimentoBase sinNombre;
    sinNombre.uid = "m1";
    sinNombre.componentesNutricionales = {{1, 0.005}};
    // Without a name the message quotes the uid, so the user can still tell which feed is meant.
    // Only the start is compared, the rest being covered by the table.
    EXPECT_TRUE(rechazoAlimentoParaOptimizar(sinNombre).value_or("").starts_with("El alimento \"m1\" tiene"));
}

}  // namespace

#include "ModelosFirebase/CatalogoInicial.h"

namespace {

// Builds a restriction with a minimum alone. Passing a penalty makes it flexible and leaving it
// out makes it hard: (202, 16, 100) is a flexible minimum of 16 with penalty 100, (202, -5) a hard
// one without penalty.
RestriccionNutricional minimoSobre(std::int64_t id, double cantidad, std::optional<double> penalizacion = {}) {
    RestriccionNutricional r;
    r.idNutriente = id;
    r.condicion = EnumCondicionRestriccion::minimo;
    r.minimo = ConfiguracionRestriccionSimple{
        cantidad, penalizacion ? EnumTipoRestriccion::flexible : EnumTipoRestriccion::dura, penalizacion};
    return r;
}

// A restriction's amounts keep the nutrient's rule and its penalties the penalty's rule,
// in every kind and every bound present; a requirement set is refused by its first one.
TEST(ReglasNumero, CotasYPenalizacionesDeUnaRestriccion) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* nombre;
        RestriccionNutricional r;
        const char* mensaje;  // "" when kept
    };
    // The minimum of 0 left in place is valid, as is the lower end of 14, so the refusal can come
    // from the upper end of -1 alone.
    RestriccionNutricional rango = minimoSobre(202, 0);
    rango.condicion = EnumCondicionRestriccion::rango;
    rango.rango = ConfiguracionRango{{14, EnumTipoRestriccion::dura, {}}, {-1, EnumTipoRestriccion::dura, {}}};
    // The kind stays at minimo although a zone is filled in, so this case also shows that a bound
    // is checked because it is present, not because the kind selects it.
    RestriccionNutricional zona = minimoSobre(202, 0);
    zona.rangoLimite = ConfiguracionRangoLimite{{15, 17, 10, -3}, ConfiguracionLimiteDuro{12}, ConfiguracionLimiteDuro{20}};
    RestriccionNutricional duro = zona;
    // The copy inherits the penalty of -3, which is replaced by a valid 10 so that the hard
    // maximum of 1e30 is the one bad number left.
    duro.rangoLimite->optimo.penalizacionExceso = 10;
    duro.rangoLimite->limiteDuroMaximo = ConfiguracionLimiteDuro{1e30};
    // The ceiling follows the nutrient, 1,000% for PC and 100% for MS, while penalties share one
    // of their own. An unknown nutrient is still held to the minimum of 0, with a general name in
    // the message.
    const Caso casos[] = {
        {"sana", minimoSobre(202, 16, 100), ""},
        {"negativa", minimoSobre(202, -5), "PC no puede ser menor que 0."},
        {"absurda", minimoSobre(202, 1e30), "PC no puede ser mayor que 1,000%."},
        {"NaN", minimoSobre(202, nan), "PC debe ser un número."},
        {"infinita", minimoSobre(253, inf), "VitA debe ser un número."},
        {"materia seca sobre 100", minimoSobre(1, 101), "MS no puede ser mayor que 100%."},
        {"penalización negativa", minimoSobre(202, 16, -1), "La penalización no puede ser menor que 0."},
        {"penalización absurda", minimoSobre(202, 16, 1e30), "La penalización no puede ser mayor que 1,000,000,000."},
        {"extremo de un rango", rango, "PC no puede ser menor que 0."},
        {"penalización de la zona óptima", zona, "La penalización no puede ser menor que 0."},
        {"límite duro", duro, "PC no puede ser mayor que 1,000%."},
        {"nutriente desconocido", minimoSobre(999, -1), "La cantidad no puede ser menor que 0."},
    };
    ModeloRequerimiento conjunto;
    for (const Caso& c : casos) {
        EXPECT_EQ(rechazoRestriccion(c.r).value_or(""), c.mensaje) << c.nombre;
        conjunto.restricciones.push_back(c.r);
    }
    // The set now holds every row in table order. The first is valid, so the answer is that of the
    // second, the minimum of -5.
    EXPECT_EQ(rechazoRequerimiento(conjunto), "PC no puede ser menor que 0.");
    // Cutting the set down to its valid first row must make it acceptable.
    conjunto.restricciones.resize(1);
    EXPECT_FALSE(rechazoRequerimiento(conjunto));

    // A feed line's inclusion restriction is in kg.
    RestriccionIngrediente linea;
    linea.minimo = ConfiguracionRestriccionSimple{2, EnumTipoRestriccion::flexible, 50};
    EXPECT_FALSE(rechazoRestriccion(linea));
    // The minimum of 2 stays valid beside it, so finding the 200,000 means that the check goes on
    // past the first bound.
    linea.maximo = ConfiguracionRestriccionSimple{200'000, EnumTipoRestriccion::dura, {}};
    EXPECT_EQ(rechazoRestriccion(linea), "La cantidad no puede ser mayor que 100,000 kg.");
}

// The sets that ship with the program keep every rule, so that an administrator can save
// them again and a diet can use them as they are.
TEST(ReglasNumero, LosRequerimientosDelCatalogoInicialLasCumplen) {
    // Counts the sets checked: without it, a changed path prefix would skip every document and the
    // test would pass having checked nothing.
    std::size_t conjuntos = 0;
    for (const DocumentoCatalogo& d : documentosCatalogoInicial()) {
        if (!d.ruta.starts_with("databaseRequerimientos/")) continue;
        ++conjuntos;
        const ModeloRequerimiento r = ModeloRequerimiento::fromMap(d.datos);
        EXPECT_FALSE(rechazoRequerimiento(r)) << r.nombre << ": " << rechazoRequerimiento(r).value_or("");
    }
    EXPECT_GT(conjuntos, 0u);
}

}  // namespace
