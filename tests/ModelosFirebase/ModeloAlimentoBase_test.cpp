/*
 * Tests the feed record through its map form and its recipe operations. Most of the reading tests
 * start from the map of one shared example, break or remove a single key, and look either at the
 * value the reader falls back to or at the key named in the error. Together those tables draw the
 * line between keys that tolerate bad input and keys that refuse it. The rest checks the search
 * key derived from the name, and how recipe lines are added, removed and judged complete.
 */
#include "ModelosFirebase/ModeloAlimentoBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "ModelosFirebase/ComprobacionMapa_apoyo.h"
#include "ModelosFirebase/EjemplosRegistros_apoyo.h"
#include "ModelosFirebase/FormaMapa.h"

using namespace ralvenix;
using pruebas::claveDelError;
using pruebas::clavesDe;

namespace {

// Returns a new map on each call, so a case may change it freely.
Mapa mapaEjemplo() { return pruebas::alimentoEjemplo().toMap(); }

// Returns a reference into m, so a case can change one key or replace the whole line. The list
// must still be there with a map as its first element, and the reference must not be kept across
// changes to the list.
Mapa& primeraLinea(Mapa& m) { return m["ingredientesConcentrado"].comoLista()[0].comoMapa(); }
Mapa& primerNutriente(Mapa& m) { return m["componentesNutricionales"].comoLista()[0].comoMapa(); }

TEST(ModeloAlimentoBase, MapaIdaYVuelta) {
    ModeloAlimentoBase original = pruebas::alimentoEjemplo();
    Mapa mapa = original.toMap();
    // Compared as vectors, so the order of the keys matters as well as their presence.
    EXPECT_EQ(clavesDe(mapa), (std::vector<std::string>{"uid", "nombre", "nombreMinusculas", "descripcion", "tipos",
                                                      "creacionUsuario", "eliminado", "tipoAlimento",
                                                      "ingredientesConcentrado", "usarPrecioManualConcentrado",
                                                      "precioManualConcentrado", "fechaActualizacion",
                                                      "componentesNutricionales"}));
    EXPECT_EQ(*mapa.buscar("tipoAlimento"), Valor("concentrado"));
    EXPECT_TRUE(mapa.buscar("fechaActualizacion")->esMarcaTiempo());
    EXPECT_EQ(*mapa.buscar("componentesNutricionales"),
              Valor(Lista{Mapa{{"idComponente", 1}, {"valor", 88.0}}, Mapa{{"idComponente", 202}, {"valor", 9.25}},
                          Mapa{{"idComponente", 230}, {"valor", 0.03}}}));

    ModeloAlimentoBase leido = ModeloAlimentoBase::fromMap(mapa);
    // The local id is not among the keys written, so a record read from a map starts with the
    // automatic one.
    EXPECT_EQ(leido.id, kIdAutomatico);
    EXPECT_EQ(leido.uid, original.uid);
    EXPECT_EQ(leido.nombre, original.nombre);
    // Compared with the literal because writing the map derives this key from nombre.
    EXPECT_EQ(leido.nombreMinusculas, "maíz rolado");
    EXPECT_EQ(leido.descripcion, original.descripcion);
    EXPECT_EQ(leido.tipos, original.tipos);
    EXPECT_EQ(leido.creacionUsuario, original.creacionUsuario);
    EXPECT_EQ(leido.eliminado, original.eliminado);
    EXPECT_EQ(leido.tipoAlimento, original.tipoAlimento);
    EXPECT_EQ(leido.ingredientesConcentrado, original.ingredientesConcentrado);
    EXPECT_EQ(leido.usarPrecioManualConcentrado, original.usarPrecioManualConcentrado);
    EXPECT_EQ(leido.precioManualConcentrado, original.precioManualConcentrado);
    // Compares the instant and not the whole date, since a timestamp keeps no record of the zone
    // it was written from.
    EXPECT_TRUE(leido.fechaActualizacion.mismoInstante(original.fechaActualizacion));
    EXPECT_EQ(leido.componentesNutricionales, original.componentesNutricionales);
    // Writing what was read gives the same map.
    EXPECT_EQ(leido.toMap(), mapa);
}

TEST(ModeloAlimentoBase, EscribirRenuevaLaClaveDeBusqueda) {
    ModeloAlimentoBase a = pruebas::alimentoEjemplo();
    // A stale key is planted to show that toMap does not trust the stored one. It normalizes
    // nombre again, so " ÑAME Blanco" gives "ñame blanco".
    a.nombreMinusculas = "obsoleta";
    a.nombre = " ÑAME Blanco";
    Mapa mapa = a.toMap();
    EXPECT_EQ(*mapa.buscar("nombreMinusculas"), Valor("ñame blanco"));
    // toMap also updates the record itself, so calling it is not a read-only operation.
    EXPECT_EQ(a.nombreMinusculas, "ñame blanco");
}

TEST(ModeloAlimentoBase, MapaDelSolver) {
    Mapa mapa = pruebas::alimentoEjemplo().toMapSolver();
    // The solver gets three keys and nothing of the recipe, the prices or the dates, but the
    // nutrient list is passed on whole.
    EXPECT_EQ(clavesDe(mapa), (std::vector<std::string>{"uid", "nombre", "componentesNutricionales"}));
    EXPECT_EQ(mapa.buscar("componentesNutricionales")->comoLista().size(), 3u);
}

TEST(ModeloAlimentoBase, LecturasQueCaenEnSuValorPorDefecto) {
    struct Caso {
        const char* nombre;
        // Alters one aspect of the valid example, so the result checked by comprobar can be put
        // down to that change.
        std::function<void(Mapa&)> cambiar;
        std::function<void(const ModeloAlimentoBase&)> comprobar;
    };
    // Missing and null are treated alike in these keys. For nombreMinusculas both mean that the
    // key is derived from nombre, while an empty string is kept as stored. A tipoAlimento that is
    // not an exact name, or not text at all, reads as alimento and raises nothing.
    const Caso casos[] = {
        {"sin nombreMinusculas", [](Mapa& m) { m.quitar("nombreMinusculas"); },
         [](const auto& a) { EXPECT_EQ(a.nombreMinusculas, "maíz rolado"); }},
        {"nombreMinusculas nulo", [](Mapa& m) { m["nombreMinusculas"] = nullptr; },
         [](const auto& a) { EXPECT_EQ(a.nombreMinusculas, "maíz rolado"); }},
        {"nombreMinusculas vacío", [](Mapa& m) { m["nombreMinusculas"] = ""; },
         [](const auto& a) { EXPECT_EQ(a.nombreMinusculas, ""); }},
        {"tipos ausente", [](Mapa& m) { m.quitar("tipos"); }, [](const auto& a) { EXPECT_TRUE(a.tipos.empty()); }},
        {"tipos nulo", [](Mapa& m) { m["tipos"] = nullptr; }, [](const auto& a) { EXPECT_TRUE(a.tipos.empty()); }},
        {"banderas ausentes",
         [](Mapa& m) {
             m.quitar("creacionUsuario");
             m["eliminado"] = nullptr;
             m.quitar("usarPrecioManualConcentrado");
         },
         [](const auto& a) {
             EXPECT_FALSE(a.creacionUsuario);
             EXPECT_FALSE(a.eliminado);
             EXPECT_FALSE(a.usarPrecioManualConcentrado);
         }},
        {"tipoAlimento con mayúscula", [](Mapa& m) { m["tipoAlimento"] = "Concentrado"; },
         [](const auto& a) { EXPECT_EQ(a.tipoAlimento, EnumTipoAlimentoBase::alimento); }},
        {"tipoAlimento no es texto", [](Mapa& m) { m["tipoAlimento"] = 1; },
         [](const auto& a) { EXPECT_EQ(a.tipoAlimento, EnumTipoAlimentoBase::alimento); }},
        {"tipoAlimento ausente", [](Mapa& m) { m.quitar("tipoAlimento"); },
         [](const auto& a) { EXPECT_EQ(a.tipoAlimento, EnumTipoAlimentoBase::alimento); }},
        {"precio manual entero", [](Mapa& m) { m["precioManualConcentrado"] = 7; },
         [](const auto& a) { EXPECT_EQ(a.precioManualConcentrado, 7.0); }},
        {"precio manual nulo", [](Mapa& m) { m["precioManualConcentrado"] = nullptr; },
         [](const auto& a) { EXPECT_EQ(a.precioManualConcentrado, 0.0); }},
        {"receta ausente", [](Mapa& m) { m.quitar("ingredientesConcentrado"); },
         [](const auto& a) { EXPECT_TRUE(a.ingredientesConcentrado.empty()); }},
        {"elemento de receta que no es mapa se salta",
         [](Mapa& m) { m["ingredientesConcentrado"].comoLista().insert(m["ingredientesConcentrado"].comoLista().begin(), 5); },
         [](const auto& a) {
             // The number 5 was put in front of two valid lines. It is dropped without leaving an
             // empty line in its place, so soya is still first.
             ASSERT_EQ(a.ingredientesConcentrado.size(), 2u);
             EXPECT_EQ(a.ingredientesConcentrado[0].uidAlimento, "soya");
         }},
        {"línea de receta vacía", [](Mapa& m) { primeraLinea(m) = Mapa{}; },
         [](const auto& a) { EXPECT_EQ(a.ingredientesConcentrado[0], IngredienteConcentrado{}); }},
        {"nutrientes ausentes", [](Mapa& m) { m.quitar("componentesNutricionales"); },
         [](const auto& a) { EXPECT_TRUE(a.componentesNutricionales.empty()); }},
        {"valor entero", [](Mapa& m) { primerNutriente(m)["valor"] = 5; },
         [](const auto& a) { EXPECT_EQ(a.componentesNutricionales[0].valor, 5.0); }},
        {"nutriente vacío", [](Mapa& m) { primerNutriente(m) = Mapa{}; },
         [](const auto& a) { EXPECT_EQ(a.componentesNutricionales[0], ValorComponenteNutricional{}); }},
        {"claves desconocidas", [](Mapa& m) { m["id"] = 99; m["otra"] = Lista{}; },
         [](const auto& a) { EXPECT_EQ(a.id, kIdAutomatico); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Built inside the loop so that the changes of one case do not reach the next.
        Mapa m = mapaEjemplo();
        c.cambiar(m);
        c.comprobar(ModeloAlimentoBase::fromMap(m));
    }
}

TEST(ModeloAlimentoBase, NumerosLaxosDeLaReceta) {
    struct Caso {
        Valor costo;  // null here: the key is missing
        double esperado;
    };
    // A cost is read leniently: numeric text is accepted with spaces around it or an exponent, so
    // " 12.5 " gives 12.5 and "1e2" gives 100. A decimal comma, a boolean, a list or a map gives 0
    // and raises no error.
    const Caso casos[] = {
        {Valor(12), 12.0},        {Valor(12.5), 12.5},  {Valor("3.5"), 3.5}, {Valor(" 12.5 "), 12.5},
        {Valor("3,5"), 0.0},      {Valor(""), 0.0},     {Valor(true), 0.0},  {Valor(Lista{1}), 0.0},
        {Valor(Mapa{}), 0.0},     {Valor("1e2"), 100.0}, {Valor(), 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.costo.aTexto());
        Mapa linea{{"uidAlimento", "x"}, {"porcentajeBH", 10}};
        if (!c.costo.esNulo()) linea.poner("costoKg", c.costo);
        auto leida = IngredienteConcentrado::fromMap(linea);
        EXPECT_EQ(leida.costoKg, c.esperado);
        // The percentage was stored as an integer and must come out as a double whatever happened
        // to the cost.
        EXPECT_EQ(leida.porcentajeBH, 10.0);
    }
    // Kept out of the table because NaN is not equal to itself, so EXPECT_EQ could not check it.
    // The text is parsed as a number and does not fall back to 0.
    EXPECT_TRUE(std::isnan(IngredienteConcentrado::fromMap(Mapa{{"costoKg", "NaN"}}).costoKg));
}

TEST(ModeloAlimentoBase, LecturasQueFallanNombranLaClave) {
    struct Caso {
        std::function<void(Mapa&)> cambiar;
        const char* clave;
    };
    // These keys are strict, in contrast to the lenient ones above. A manual price of "7" raises
    // although a line's costoKg accepts text; an idComponente of 5.0 is refused although valor
    // takes an integer; and a nutrient that is not a map raises although such a recipe line is
    // skipped. The example has three nutrients, so the one pushed at the end is reported as [3].
    const Caso casos[] = {
        {[](Mapa& m) { m.quitar("uid"); }, "uid"},
        {[](Mapa& m) { m["uid"] = 5; }, "uid"},
        {[](Mapa& m) { m["nombre"] = nullptr; }, "nombre"},
        {[](Mapa& m) { m["nombreMinusculas"] = 5; }, "nombreMinusculas"},
        {[](Mapa& m) { m.quitar("descripcion"); }, "descripcion"},
        {[](Mapa& m) { m["tipos"] = "grano"; }, "tipos"},
        {[](Mapa& m) { m["tipos"] = Lista{"grano", 1}; }, "tipos[1]"},
        {[](Mapa& m) { m["creacionUsuario"] = "true"; }, "creacionUsuario"},
        {[](Mapa& m) { m["eliminado"] = 1; }, "eliminado"},
        {[](Mapa& m) { m["ingredientesConcentrado"] = Mapa{}; }, "ingredientesConcentrado"},
        {[](Mapa& m) { primeraLinea(m)["uidAlimento"] = 5; }, "ingredientesConcentrado[0].uidAlimento"},
        {[](Mapa& m) { m["usarPrecioManualConcentrado"] = "si"; }, "usarPrecioManualConcentrado"},
        {[](Mapa& m) { m["precioManualConcentrado"] = "7"; }, "precioManualConcentrado"},
        {[](Mapa& m) { m["componentesNutricionales"] = 3; }, "componentesNutricionales"},
        {[](Mapa& m) { m["componentesNutricionales"].comoLista().push_back("x"); }, "componentesNutricionales[3]"},
        {[](Mapa& m) { primerNutriente(m)["idComponente"] = 5.0; }, "componentesNutricionales[0].idComponente"},
        {[](Mapa& m) { primerNutriente(m)["valor"] = "1"; }, "componentesNutricionales[0].valor"},
        // The first broken key in reading order is the one reported.
        {[](Mapa& m) { m["componentesNutricionales"] = 3; m["nombre"] = 1; m["uid"] = 1; }, "uid"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        Mapa m = mapaEjemplo();
        c.cambiar(m);
        // The expected text is the whole path, including list indexes, so an error raised deep in
        // a nested record must gain each outer key on its way up.
        EXPECT_EQ(claveDelError([&] { ModeloAlimentoBase::fromMap(m); }), c.clave);
    }
}

TEST(ModeloAlimentoBase, NormalizarNombre) {
    struct Caso {
        const char* nombre;
        const char* clave;
    };
    // Both ends are trimmed, including Unicode blanks such as the no-break and ideographic spaces
    // and the byte order mark, and letters are lowered, accented ones too. Blanks inside the name
    // stay as they are, so the two spaces in "soya  48%" survive. Accents are kept, which makes
    // "maíz rolado" and "maiz rolado" different keys.
    const Caso casos[] = {
        {"\u00A0 SOYA  48% ", "soya  48%"},
        {"ÑAME", "ñame"},
        {" Maíz Rolado ", "maíz rolado"},
        {"maiz rolado", "maiz rolado"},
        {"ÁÉÍÓÚÜ àèìòù", "áéíóúü àèìòù"},
        {"\u3000\tTrigo\u2003\n", "trigo"},
        {"\uFEFFCebada\u205F", "cebada"},
        {"Heno\u00A0de alfalfa", "heno\u00A0de alfalfa"},
        {"", ""},
        {" \u2028 ", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(ModeloAlimentoBase::normalizarNombre(c.nombre), c.clave) << c.nombre;
}

TEST(ModeloAlimentoBase, EstablecerIngredienteConcentrado) {
    ModeloAlimentoBase a;
    a.uid = "propio";
    // An empty uid and the feed's own uid are ignored, so a feed cannot become its own ingredient,
    // and neither call turns it into a concentrate.
    a.establecerIngredienteConcentrado("");
    a.establecerIngredienteConcentrado("propio");
    EXPECT_EQ(a.tipoAlimento, EnumTipoAlimentoBase::alimento);
    EXPECT_TRUE(a.ingredientesConcentrado.empty());

    // The first accepted ingredient turns the feed into a concentrate and adds a line with zero
    // percentage and cost.
    a.establecerIngredienteConcentrado("soya");
    EXPECT_TRUE(a.esConcentrado());
    EXPECT_EQ(a.ingredientesConcentrado, (std::vector<IngredienteConcentrado>{{"soya", 0, 0}}));

    a.ingredientesConcentrado = {{"maiz", 30, 4}, {"soya", 70, 9}};
    // For an ingredient already in the recipe no second line is added. Its percentage goes from 30
    // back to 0, while its cost of 4, its place in the list and the soya line stay as they were.
    a.establecerIngredienteConcentrado("maiz");
    EXPECT_EQ(a.ingredientesConcentrado, (std::vector<IngredienteConcentrado>{{"maiz", 0, 4}, {"soya", 70, 9}}));
}

TEST(ModeloAlimentoBase, QuitarIngredienteConcentrado) {
    ModeloAlimentoBase a;
    a.tipoAlimento = EnumTipoAlimentoBase::concentrado;
    a.ingredientesConcentrado = {{"maiz", 30, 4}, {"soya", 20, 9}, {"maiz", 50, 5}};
    // Removes both lines for maiz, not just the first, and leaves the remaining one untouched.
    a.quitarIngredienteConcentrado("maiz");
    EXPECT_EQ(a.ingredientesConcentrado, (std::vector<IngredienteConcentrado>{{"soya", 20, 9}}));
    a.quitarIngredienteConcentrado("soya");
    EXPECT_TRUE(a.ingredientesConcentrado.empty());
    // An emptied recipe does not turn the feed back into a plain one; the type stays concentrado.
    EXPECT_TRUE(a.esConcentrado());
}

TEST(ModeloAlimentoBase, RecetaCompleta) {
    struct Caso {
        EnumTipoAlimentoBase tipo;
        std::vector<double> partes;
        bool completa;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto C = EnumTipoAlimentoBase::concentrado;
    // A recipe is complete when the feed is a concentrate and its percentages add up to 100 within
    // a narrow margin: 99.9995 passes, while 99.998 and 100.001 do not. An empty recipe adds up to
    // 0. A NaN part makes the whole sum NaN, which must not count as complete. The last case has
    // the right sum but the wrong type.
    const Caso casos[] = {
        {C, {60, 40}, true},
        {C, {100 - 0.0005}, true},
        {C, {100 - 0.002}, false},
        {C, {100.001}, false},
        {C, {}, false},
        {C, {50, nan}, false},
        {EnumTipoAlimentoBase::alimento, {100}, false},
    };
    for (const auto& c : casos) {
        ModeloAlimentoBase a;
        a.tipoAlimento = c.tipo;
        // The lines share one uid, so {60, 40} also shows that repeated ingredients each count
        // towards the sum.
        for (double p : c.partes) a.ingredientesConcentrado.push_back({"x", p, 0});
        EXPECT_EQ(a.recetaConcentradoCompleta(), c.completa) << ::testing::PrintToString(c.partes);
    }
}

}  // namespace
