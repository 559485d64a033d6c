/*
 * Checks the Spanish notice that tells a user which values another device's later save left in
 * place. The table cases send a record's conflicts through reemplazoPorConflictos and then
 * textoDeReemplazo, comparing the whole sentence. A second test checks which feed ids
 * alimentosNombrados asks for, since the text step needs their names handed to it. The last test
 * goes from the data side: it turns a filled sample of each mirrored type into its document and
 * looks up the keys in the word tables the notice depends on.
 */
#include "servicios/sincronizacion/AvisoDeReemplazo.h"

#include <gtest/gtest.h>

#include <set>

#include "servicios/sincronizacion/EtiquetasDeRegistros.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/MuestrasEspejo.h"

namespace ralvenix::espejo {
namespace {

// What the user reads when values gave way: the record by its name or its date, each
// field by the words its screen gives it, a row by its feed's, nutrient's or pen's name,
// with the value that stayed as the screens write it; a list of values or an id is named,
// never printed.
struct CasoAviso {
    // Becomes the test's suffix, so it must be unique, not empty and made of ASCII letters, digits
    // or underscores; googletest refuses other names.
    const char* nombre;
    // Selects the record's wording and the format of its values: mallaBaja is written "40.0 g" for
    // mediciones_separador3 but "3.0", without a unit, for mediciones_digestion.
    const char* tipo;
    // Supplies the record's name ("nombre") or date ("fecha") for the sentence. When empty, the
    // notice gives only the kind, as in "la dieta".
    Mapa datos;
    // Each conflict holds, in order, the field or list key, the row's id (nullopt for a field of
    // the record itself), the field within the row (empty for the whole row) and the value that
    // stayed. A whole row with no value reads "se quitó"; a whole row with one reads "sigue".
    std::vector<Conflicto> conflictos;
    // The exact text expected; an empty string means there is nothing to tell.
    const char* aviso;
};

class AvisoDeReemplazoTest : public ::testing::TestWithParam<CasoAviso> {};

TEST_P(AvisoDeReemplazoTest, NombraElRegistroElCampoYElValorQueQuedo) {
    const CasoAviso& c = GetParam();
    // Only these two ids have names, so the row idQueYaNoEsta reads «alimento que ya no está»
    // instead of showing its id.
    const NombresDeAlimentos alimentos{{"maiz", "Maíz molido"}, {"soya", "Pasta de soya"}};
    // Whole strings are compared, so separators and order count too: parts follow the order of the
    // conflicts, which is why soya's cost comes before its quantity. The id "id1" must not show up
    // in the text.
    EXPECT_EQ(textoDeReemplazo(reemplazoPorConflictos(c.tipo, "id1", c.datos, c.conflictos), alimentos), c.aviso);
}

// Must stay above kCasos, whose initialiser reads it: objects at namespace scope in one file are
// initialised from top to bottom.
const Valor kConteos(Lista{Valor(0), Valor(0), Valor(1), Valor(0)});

// Numbers held as text are formatted like real ones: the weights "4" and 40 become "4.0 g" and
// "40.0 g", while the animal count "30" stays "30". Keys such as nombreMinusculas are left out in
// silence, but an unknown one is told as "otro dato".
const CasoAviso kCasos[] = {
    {"unProductor", "productores", {{"nombre", "Rancho de uno"}},
     {{"nombre", std::nullopt, "", Valor("Rancho de uno")},
      {"noTelefono", std::nullopt, "", Valor("555")},
      {"fechaActualizacion", std::nullopt, "", Valor("x")}},
     "Otro equipo guardó después el productor «Rancho de uno» y quedaron sus valores: Nombre: Rancho de uno; "
     "Telefono: 555"},
    {"lasCifrasDeUnaDieta", "dietas", {{"nombre", "Lactancia"}},
     {{"pesoVivo", std::nullopt, "", Valor(650.0)},
      {"precioLeche", std::nullopt, "", Valor(7.25)},
      {"uidRequerimiento", std::nullopt, "", Valor("req_8fK2")}},
     "Otro equipo guardó después la dieta «Lactancia» y quedaron sus valores: Peso vivo: 650 kg; Precio de la Leche ($): "
     "7.25; Etapa"},
    // A quantity carries its unit; a line's copy of its feed's dry matter follows the feed
    // and is not told; a figure's binary noise is not shown.
    {"lasLineasDeUnaDietaPorSuAlimento", "dietas", {{"nombre", "Lactancia"}},
     {{"ingredientes", "maiz", "kgBH", Valor(12.5)},
      {"ingredientes", "maiz", "materiaSecaAlimento", Valor(88.0)},
      {"ingredientes", "soya", "costoKg", Valor(8)},
      {"ingredientes", "soya", "kgBH", Valor(2.8000000000000003)},
      {"ingredientes", "idQueYaNoEsta", "", std::nullopt}},
     "Otro equipo guardó después la dieta «Lactancia» y quedaron sus valores: Alimento «Maíz molido», Cantidad: 12.5 kg; "
     "Alimento «Pasta de soya», Costo / kg: 8; Alimento «Pasta de soya», Cantidad: 2.8 kg; Alimento «alimento que ya no "
     "está»: se quitó"},
    // Nothing but derived figures gave way: nothing to tell.
    {"soloCifrasDerivadas", "dietas", {{"nombre", "Lactancia"}},
     {{"ingredientes", "maiz", "materiaSecaAlimento", Valor(88.0)}, {"fechaActualizacion", std::nullopt, "", Valor("x")}},
     ""},
    {"laRecetaYLosNutrientesDeUnConcentrado", "alimentos", {{"nombre", "Concentrado A"}},
     {{"nombreMinusculas", std::nullopt, "", Valor("concentrado a")},
      {"ingredientesConcentrado", "maiz", "", std::nullopt},
      {"ingredientesConcentrado", "soya", "porcentajeBH", Valor(60)},
      {"componentesNutricionales", "202", "valor", Valor(18.5)},
      {"componentesNutricionales", "1", "", Valor(Mapa{{"idComponente", 1}})},
      {"tipos", std::nullopt, "", Valor(Lista{Valor("grano")})}},
     "Otro equipo guardó después el alimento «Concentrado A» y quedaron sus valores: Ingrediente «Maíz molido»: se "
     "quitó; Ingrediente «Pasta de soya», Porcentaje: 60 %; Proteína Cruda: 18.5; Materia Seca: sigue; Categoría / Tipos"},
    {"unCorralDeUnaRumia", "mediciones_rumia", {{"fecha", "2024-03-01T00:00:00.000Z"}},
     {{"corrales", "C1", "siRumia", Valor(12)}, {"corrales", "C2", "masticando", Valor(Lista{Valor(50), Valor(60)})}},
     "Otro equipo guardó después la rumia del 1 de marzo de 2024 y quedaron sus valores: Corral «C1», Rumia si: 12; "
     "Corral «C2», Masticando"},
    {"losPuntajesDeUnaCondicionCorporalSeNombran", "mediciones_condicion_corporal",
     {{"fecha", "2026-12-17T00:00:00.000Z"}},
     {{"corrales", "Corral B", "vacaValor", kConteos}, {"corrales", "Corral B", "correcto", Valor("3.5")}},
     "Otro equipo guardó después la condición corporal del 17 de diciembre de 2026 y quedaron sus valores: Corral "
     "«Corral B», Puntajes; Corral «Corral B», Meta: 3.5"},
    {"losPesosYLosAnimalesDeUnSeparador", "mediciones_separador4", {{"fecha", "2024-03-07T00:00:00.000Z"}},
     {{"mallaAlta", std::nullopt, "", Valor("120.5")},
      {"mallaMasBaja", std::nullopt, "", Valor("4")},
      {"noAnimales", std::nullopt, "", Valor("30")},
      {"fecha", std::nullopt, "", Valor("2024-03-07T00:00:00.000Z")}},
     "Otro equipo guardó después el separador de partículas 4 del 7 de marzo de 2024 y quedaron sus valores: Malla "
     "Alta: 120.5 g; Malla Mas Baja: 4.0 g; Animales: 30; Fecha: 7 de marzo de 2024"},
    // A weight and a target as their screens write them: every digit, a fractional part,
    // the weights table's unit.
    {"losPesosComoLosEscribeSuPantalla", "mediciones_separador3", {{"fecha", "2024-03-07T00:00:00.000Z"}},
     {{"mallaMedia", std::nullopt, "", Valor(250.1234567)}, {"mallaBaja", std::nullopt, "", Valor(40)}},
     "Otro equipo guardó después el separador de partículas 3 del 7 de marzo de 2024 y quedaron sus valores: Malla "
     "Media: 250.1234567 g; Malla Baja: 40.0 g"},
    {"lasMetasDeUnScoreDeHeces", "mediciones_score_heces", {{"fecha", "2026-12-17T00:00:00.000Z"}},
     {{"corrales", "Frescas", "min", Valor(2.75)}, {"corrales", "Frescas", "max", Valor("3")}},
     "Otro equipo guardó después el score de heces del 17 de diciembre de 2026 y quedaron sus valores: Corral "
     "«Frescas», Mínimo: 2.75; Corral «Frescas», Máximo: 3.0"},
    {"unaDigestionYUnaClaveDesconocida", "mediciones_digestion", {},
     {{"mallaBaja", std::nullopt, "", Valor("3")}, {"claveNueva", std::nullopt, "", Valor("x")}},
     "Otro equipo guardó después el análisis de digestión y quedaron sus valores: Malla Baja: 3.0; otro dato: x"},
    {"unaRecetaQueQuedaEntera", "alimentos", {{"nombre", "Concentrado A"}},
     {{"ingredientesConcentrado", std::nullopt, "",
       Valor(Lista{Mapa{{"uidAlimento", "maiz"}}, Mapa{{"uidAlimento", "soya"}}})}},
     "Otro equipo guardó después el alimento «Concentrado A» y quedaron sus valores: Receta: entera, de 2 "
     "ingredientes"},
    {"unValorVacioDeUnRegistroSinNombre", "dietas", {}, {{"descripcion", std::nullopt, "", Valor("")}},
     "Otro equipo guardó después la dieta y quedaron sus valores: Descripción: (vacío)"},
};

// The generator names each test after its case instead of its index, so a failure points straight
// to the row of the table.
INSTANTIATE_TEST_SUITE_P(Casos, AvisoDeReemplazoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The feeds whose names the notice needs: those of the diet's and the recipe's lines only.
TEST(AvisoDeReemplazo, PideLosNombresDeLosAlimentosDeSusLineas) {
    const auto r = reemplazoPorConflictos("alimentos", "c", {},
                                          {{"ingredientesConcentrado", "maiz", "costoKg", Valor(1)},
                                           {"componentesNutricionales", "202", "valor", Valor(2)},
                                           {"nombre", std::nullopt, "", Valor("x")}});
    // "202" is a row id as well, but of a nutrient, so it must not be asked for as a feed.
    EXPECT_EQ(alimentosNombrados(r), std::vector<std::string>{"maiz"});
    // The list decides, not the id: a pen that happens to be called "maiz" is no feed.
    EXPECT_TRUE(alimentosNombrados(reemplazoPorConflictos("mediciones_rumia", "r", {},
                                                          {{"corrales", "maiz", "siRumia", Valor(1)}}))
                    .empty());
}

// Every key a mirrored kind's document holds, and every key of its rows, has its words in
// that kind's table (besides the record's bookkeeping and the rows' identities), so no
// notice falls back to "otro dato" for a field the user edits.
TEST(AvisoDeReemplazo, CadaClaveDeCadaTipoTieneSusPalabras) {
    // These keys are skipped both in the record and in its rows. Adding one here also stops this
    // test from noticing that its words are missing.
    const std::set<std::string> contabilidad{"uid", "uidProductor", "fechaActualizacion", "fechaCreacion",
                                             "eliminado", "creacionUsuario", "uidAlimento", "idComponente"};
    const Productor dueno = [] {
        Productor p = pruebas::productor("p1", "Rancho");
        p.id = 1;
        return p;
    }();
    // Runs once per mirrored type, so a type added to TiposEspejados is checked without touching
    // this test.
    TiposEspejados::paraCada([&](auto clase) {
        using R = typename decltype(clase)::Tipo;
        R r = pruebas::Muestra<R>::nuevo(1, dueno);
        // Row keys are read from a list's first row, so the recipe and the nutrients each need one
        // here.
        if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
            r.convertirEnConcentrado();
            r.ingredientesConcentrado = {{"maiz", 100, 3}};
            r.componentesNutricionales = {{202, 18}};
        }
        // The requires expression is only checked for validity, never evaluated, so an unset
        // corral is not dereferenced. Types without such rows skip the branch at compile time.
        if constexpr (requires { r.corral->front().nombre; }) {
            r.corral.emplace();
            r.corral->emplace_back();
            r.corral->back().nombre = "C1";
        }
        const std::optional<Mapa> documento = contenido(r);
        // A failed ASSERT returns from the lambda alone: this type is abandoned before the
        // dereference below, and the remaining types are still checked.
        ASSERT_TRUE(documento) << typeid(R).name();
        const std::string tipo(TipoEspejo<R>::tipo);
        const TablaDeRegistro* tabla = tablaDeRegistro(tipo);
        ASSERT_NE(tabla, nullptr) << tipo;
        for (const auto& [clave, valor] : *documento) {
            if (contabilidad.contains(clave)) continue;
            // Only a non-empty list whose first element is a map counts as rows. A list of plain
            // values, or an empty one, is looked up as an ordinary field.
            const bool esLista = valor.esLista() && !valor.comoLista().empty() && valor.comoLista()[0].esMapa();
            if (!esLista) {
                EXPECT_NE(campoDe(*tabla, clave), nullptr) << tipo << ": " << clave;
                continue;
            }
            EXPECT_NE(listaDe(*tabla, clave), nullptr) << tipo << ": " << clave;
            // Looks at the first row only; a key present just in later rows would go unnoticed.
            for (const auto& [claveFila, v] : valor.comoLista()[0].comoMapa()) {
                if (contabilidad.contains(claveFila)) continue;
                // Row keys share the table's field lookup with the record's own keys; only the
                // list's key has a separate one. EXPECT lets one run report all the missing words.
                EXPECT_NE(campoDe(*tabla, claveFila), nullptr) << tipo << ": " << clave << "." << claveFila;
            }
        }
    });
}

}  // namespace
}  // namespace ralvenix::espejo
