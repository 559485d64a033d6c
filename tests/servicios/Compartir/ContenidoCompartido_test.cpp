// The share codes' plain parts: codes, texts, numbers read from shared maps, the checks of
// a document read back and the plan of an import.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "servicios/Compartir/ContenidoCompartido.h"

namespace ralvenix::compartido {
namespace {

// Returns the message of the error thrown, or an empty string when nothing is thrown, which lets a
// table use "" for success. An exception of another type is not caught and fails the test.
std::string mensajeDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorContenidoCompartido& e) {
        EXPECT_EQ(std::string(e.what()), "Bad state: " + e.mensaje());
        return e.mensaje();
    }
    return "";
}

TEST(ContenidoCompartido, CincoBitsPorByteSinSesgo) {
    std::array<std::uint8_t, 10> bajos{}, altos{};
    for (std::size_t i = 0; i < 10; ++i) {
        bajos[i] = static_cast<std::uint8_t>(i * 3);
        // Adding a multiple of 32 changes only the top three bits. The largest value is 7 * 3 +
        // 224 = 245, so the cast to a byte loses nothing.
        altos[i] = static_cast<std::uint8_t>(i * 3 + 32 * (i % 8));  // the same low 5 bits
    }
    const std::string codigo = codigoDesdeBytes(bajos);
    EXPECT_EQ(codigo, "ADGKNRUX25");
    EXPECT_EQ(codigoDesdeBytes(altos), codigo);
    EXPECT_TRUE(plugins::esCodigoCompartido(codigo));
    std::array<std::uint8_t, 10> maximos{};
    maximos.fill(0xFF);
    // The low five bits of 0xFF are 31, the last index, so the highest possible byte still lands
    // inside the alphabet.
    EXPECT_EQ(codigoDesdeBytes(maximos), "9999999999");
}

TEST(ContenidoCompartido, ElCodigoTecleado) {
    EXPECT_EQ(normalizarCodigo("  ab12cd34ef \n"), "AB12CD34EF");
    EXPECT_EQ(normalizarCodigo("ab12-cd34"), "AB12-CD34");  // inner characters stay
    EXPECT_FALSE(plugins::esCodigoCompartido("AB12-CD34"));
    EXPECT_FALSE(plugins::esCodigoCompartido("ABCDEFGHI2"));  // I is not in the alphabet
}

TEST(ContenidoCompartido, TextosParaCompartir) {
    EXPECT_EQ(textoCompartirDieta("Vacas", "ABCDEFGH23"),
              "Te comparto la dieta \"Vacas\".\n\nAbre Ralvenix, entra a Configuración > Importar dieta y escribe "
              "este código:\n\nABCDEFGH23\n\nVálido por 7 días.");
    EXPECT_EQ(textoCompartirAlimento("Maíz", "ABCDEFGH23"),
              "Te comparto el ingrediente \"Maíz\".\n\nAbre Ralvenix, entra a Configuración > Importar dieta e ingresa "
              "este código:\n\nABCDEFGH23\n\nVálido por 7 días.");
}

TEST(ContenidoCompartido, NumerosLeidos) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The two readings differ on purpose. A decimal is truncated toward zero for the integer, so
    // -3.7 gives -3, but a text must itself be a whole number: "12.5" reads as 12.5 and as integer
    // 0. A value beyond 64 bits keeps its real reading and gives integer 0 instead of overflowing.
    const struct {
        const char* caso;
        Valor valor;
        double real;
        std::int64_t entero;
    } casos[] = {
        {"entero", 3, 3, 3},
        {"decimal", 3.7, 3.7, 3},
        {"negativo", -3.7, -3.7, -3},
        {"texto con punto", "12.5", 12.5, 0},
        {"texto con blancos", " 7 ", 7, 7},
        {"texto con coma", "1,5", 0, 0},
        {"texto vacío", "", 0, 0},
        {"nulo", Valor(), 0, 0},
        {"no es un número", "NaN", 0, 0},
        {"infinito en texto", "inf", 0, 0},
        {"decimal no finito", nan, 0, 0},
        {"decimal infinito", inf, 0, 0},
        {"más allá de 64 bits", 1e30, 1e30, 0},
        {"texto más allá de 64 bits", "99999999999999999999", 1e20, 0},
        {"booleano", true, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The comparison is exact, and a NaN equals nothing, so a NaN that got through would fail
        // here instead of passing as zero.
        EXPECT_EQ(numero(&c.valor), c.real);
        EXPECT_EQ(entero(&c.valor), c.entero);
    }
    EXPECT_EQ(numero(nullptr), 0);
    EXPECT_EQ(entero(nullptr), 0);
}

TEST(ContenidoCompartido, ComprobacionesAlLeer) {
    // The current time is passed in as microseconds, so the expiry cases do not depend on the
    // machine's clock.
    const std::int64_t ahora = 1'700'000'000'000'000;
    const auto doc = [](Valor expira, Valor version, Valor tipo) {
        Mapa m{{"version", version}, {"tipo", tipo}};
        // A null expiry leaves the key out of the map, which makes the document one that does not
        // expire rather than one holding a null.
        if (!expira.esNulo()) m.poner("expiraEn", expira);
        return m;
    };
    // These two sit on either side of the limit: one microsecond in the past is expired, while a
    // document expiring exactly now can still be read.
    const Valor vence = MarcaTiempo::desdeMicrosegundos(ahora - 1), justo = MarcaTiempo::desdeMicrosegundos(ahora);
    // The order of the checks shows in the row that is both expired and of another version: expiry
    // is tested first, so the user is told the code ran out, not that it is incompatible.
    const struct {
        const char* caso;
        bool existe;
        Mapa datos;
        const char* mensaje;
    } casos[] = {
        {"no existe", false, {}, kNoExiste},
        {"vencido", true, doc(vence, 1, "dieta"), kExpirado},
        {"vence en este instante", true, doc(justo, 1, "dieta"), ""},
        {"sin vencimiento", true, doc(Valor(), 1, "alimento"), ""},
        {"versión 2", true, doc(justo, 2, "dieta"), kNoCompatible},
        {"vencido y de otra versión", true, doc(vence, 2, "dieta"), kExpirado},
        {"otro tipo", true, doc(Valor(), 1, "receta"), kNoCompatible},
        {"sin versión", true, {{"tipo", "dieta"}}, kNoCompatible},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(mensajeDe([&] { comprobarDocumento(c.existe, c.datos, ahora); }), c.mensaje);
    }
}

TEST(ContenidoCompartido, ElMapaDeLaDietaNoLlevaIdentidad) {
    ModeloDieta d;
    d.uid = "d1";
    d.nombre = "Engorda";
    d.tipoGanado = EnumTipoGanado::Ovinos;
    d.numeroDeAnimales = 12;
    d.ingredientes.push_back(std::make_shared<IngredienteDieta>(IngredienteDieta{"maiz", 4, 2.5, 3.5}));
    const Mapa m = mapaDieta(d);
    std::vector<std::string> claves;
    for (const auto& [k, v] : m) claves.push_back(k);
    // The full key list is compared, in order, so a field newly added to the shared map fails here
    // until someone decides it may leave the account. The diet's own uid, set above, must not
    // appear.
    EXPECT_EQ(claves, (std::vector<std::string>{"nombre", "descripcion", "observaciones", "ubicacion", "uidRequerimiento",
                                                "tipoGanado", "ingredientes", "pesoVivo", "promedioLitrosAnimalLeche",
                                                "precioLeche", "precioCompraKg", "mermaCompra", "numeroDeAnimales",
                                                "pesoVivoDeEntrada", "gdpEsperado", "diasEnFase", "precioDeVenta",
                                                "mermaVenta", "grasa", "prot", "lactosa"}));
    EXPECT_EQ(m.buscar("tipoGanado")->comoTexto(), "Ovinos");
    EXPECT_EQ(m.buscar("numeroDeAnimales")->comoEntero(), 12);
    EXPECT_EQ(m.buscar("ingredientes")->comoLista()[0],
              Valor(Mapa{{"uidAlimento", "maiz"}, {"kgBH", 4.0}, {"costoKg", 2.5}, {"materiaSecaAlimento", 3.5}}));
}

// A user feed as its shared map; `receta`: the uids of its recipe; `eliminado`: the
// publisher's deletion mark of it.
Valor alimentoUsuario(const std::string& uid, std::vector<std::string> receta = {}, bool eliminado = false) {
    ModeloAlimentoBase a;
    a.uid = uid;
    a.nombre = "Alimento " + uid;
    a.creacionUsuario = true;
    a.eliminado = eliminado;
    for (const auto& r : receta) a.ingredientesConcentrado.push_back({r, 50, 1});
    // The conversion runs after the recipe is filled in, and only for a feed that has one; the
    // others stay plain feeds.
    if (!receta.empty()) a.convertirEnConcentrado();
    return a.toMap();
}

NuevoUid contador() {
    // The count is held by shared pointer because the generator may be copied: copies then
    // continue one series instead of repeating uids. Each call of contador starts a new series at
    // "nuevo1".
    auto n = std::make_shared<int>(0);
    return [n] { return "nuevo" + std::to_string(++*n); };
}

TEST(ContenidoCompartido, PlanDeUnaDietaConRecetasAnidadas) {
    // c1 holds c2, which holds u3 (deleted by the publisher); b1 is a base feed, "ausente"
    // was not published.
    const Mapa dieta{{"nombre", "Vacas"},
                     {"ingredientes", Lista{Mapa{{"uidAlimento", "c1"}, {"kgBH", "2.5"}},
                                            Mapa{{"uidAlimento", "b1"}, {"kgBH", 3}},
                                            Mapa{{"uidAlimento", "ausente"}}, "no es un mapa"}},
                     {"numeroDeAnimales", 3.7},
                     {"tipoGanado", "Caballos"}};
    const Mapa documento{{"version", 1}, {"tipo", "dieta"}, {"dieta", dieta},
                         {"alimentosUsuario", Lista{alimentoUsuario("c1", {"c2", "b1"}), alimentoUsuario("c2", {"u3"}),
                                                    alimentoUsuario("u3", {}, true)}}};
    // A name of blanks counts as no name, so the diet keeps its own with a suffix. New uids are
    // drawn for the feeds in list order and then for the diet: c1, c2 and u3 become nuevo1 to
    // nuevo3, and the diet nuevo4.
    const PlanImportacion plan = planImportarDieta(documento, "  ", "p1", contador(), FechaHora::utc(2024, 1, 2));
    ASSERT_EQ(plan.alimentos.size(), 3u);
    EXPECT_EQ(plan.alimentos[0].uid, "nuevo1");
    // c1 names c2 before c2's turn in the list, so recipes cannot be rewritten using only the
    // feeds already passed.
    EXPECT_EQ(plan.alimentos[0].ingredientesConcentrado[0].uidAlimento, "nuevo2");
    EXPECT_EQ(plan.alimentos[0].ingredientesConcentrado[1].uidAlimento, "b1");  // a base feed keeps its uid
    EXPECT_EQ(plan.alimentos[1].ingredientesConcentrado[0].uidAlimento, "nuevo3");
    for (const auto& a : plan.alimentos) EXPECT_TRUE(a.creacionUsuario);
    // The deleted one arrives as its mark, named: never a live feed.
    EXPECT_FALSE(plan.alimentos[0].eliminado);
    EXPECT_FALSE(plan.alimentos[1].eliminado);
    EXPECT_TRUE(plan.alimentos[2].eliminado);
    EXPECT_EQ(plan.alimentos[2].nombre, "Alimento u3");
    ASSERT_TRUE(plan.dieta);
    const ModeloDieta& d = *plan.dieta;
    EXPECT_EQ(d.uid, "nuevo4");
    EXPECT_EQ(d.nombre, "Vacas (importada)");
    EXPECT_EQ(d.uidProductor, "p1");
    // An unknown cattle type falls back to this one; it does not make the import fail.
    EXPECT_EQ(d.tipoGanado, EnumTipoGanado::GanadoEngorda);
    EXPECT_EQ(d.numeroDeAnimales, 3);
    // The diet has four entries; the one that is not a map is dropped and the rest are kept.
    ASSERT_EQ(d.ingredientes.size(), 3u);
    EXPECT_EQ(d.ingredientes[0]->uidAlimento, "nuevo1");
    EXPECT_EQ(d.ingredientes[0]->kgBH, 2.5);
    EXPECT_EQ(d.ingredientes[1]->uidAlimento, "b1");
    // A feed the code does not carry keeps its uid here because the caller passed no list of feeds
    // that will never come.
    EXPECT_EQ(d.ingredientes[2]->uidAlimento, "ausente");
    EXPECT_FALSE(d.eliminado);
    // A typed name is trimmed and used as it is, without the suffix.
    EXPECT_EQ(planImportarDieta(documento, " Mía ", "p1", contador(), FechaHora()).dieta->nombre, "Mía");
}

// The feeds named and not carried: base feeds and feeds the publisher held nothing of, a
// nameless mark (an older publisher's word for the latter) counting as not carried. Those the
// importer says will never come arrive as nameless marks under new uids; the others keep
// their uids, and an older code's nameless mark is stored for none.
TEST(ContenidoCompartido, LoQueElCodigoNoTraeLoDecideQuienImporta) {
    const Mapa dieta{{"ingredientes", Lista{Mapa{{"uidAlimento", "c1"}}, Mapa{{"uidAlimento", "b1"}},
                                            Mapa{{"uidAlimento", "lejano"}}, Mapa{{"uidAlimento", "viejo"}},
                                            Mapa{{"uidAlimento", "u3"}}}}};
    const Mapa documento{{"version", 1}, {"tipo", "dieta"}, {"dieta", dieta},
                         {"alimentosUsuario", Lista{alimentoUsuario("c1", {"b1", "otroLejano"}),
                                                    alimentoUsuario("u3", {}, true), Valor(marcaSinAlimento("viejo"))}}};
    // The diet's lines come first and then the recipes, each uid once: b1 is named in both places
    // and listed at its first. c1 and u3 are carried, u3 because its deletion mark has a name.
    EXPECT_EQ(alimentosNoTraidos(documento), (std::vector<std::string>{"b1", "lejano", "viejo", "otroLejano"}));
    // The shared feed itself counts as carried even though the document has no feed list, so a
    // recipe naming its own feed does not report it.
    const Mapa deAlimento{{"tipo", "alimento"}, {"alimento", alimentoUsuario("c9", {"b1", "c9"}).comoMapa()}};
    EXPECT_EQ(alimentosNoTraidos(deAlimento), std::vector<std::string>{"b1"});
    EXPECT_TRUE(alimentosNoTraidos({{"tipo", "dieta"}, {"dieta", "x"}}).empty());

    // The last argument maps each uid that will never come to the name its mark should bear. The
    // copies draw first, c1 as nuevo1 and u3 as nuevo2; then the marks, lejano as nuevo3 and
    // otroLejano as nuevo4.
    const PlanImportacion plan =
        planImportarDieta(documento, "", "p1", contador(), FechaHora(), {{"lejano", ""}, {"otroLejano", "Heno retirado"}});
    std::vector<std::string> uids;
    for (const auto& l : plan.dieta->ingredientes) uids.push_back(l->uidAlimento);
    // c1 and u3 are copies; the marks come after them.
    EXPECT_EQ(uids, (std::vector<std::string>{"nuevo1", "b1", "nuevo3", "viejo", "nuevo2"}));
    ASSERT_EQ(plan.alimentos.size(), 4u);  // c1, u3 (the publisher's deleted one), two marks
    // Recipes are redirected to the marks just as diet lines are; otherwise the copied concentrate
    // would still wait for the old uid.
    EXPECT_EQ(plan.alimentos[0].ingredientesConcentrado[1].uidAlimento, "nuevo4");
    // Each mark of the name it is known by (none for "lejano").
    const std::pair<std::size_t, const char*> marcas[] = {{2u, ""}, {3u, "Heno retirado"}};
    for (const auto& [i, nombre] : marcas) {
        EXPECT_TRUE(plan.alimentos[i].eliminado);
        EXPECT_EQ(plan.alimentos[i].nombre, nombre);
    }
}

TEST(ContenidoCompartido, UnMapaMalformadoNoSeImporta) {
    Mapa malAlimento = alimentoUsuario("u1").comoMapa();
    malAlimento.poner("nombre", Valor(5));
    const Mapa dieta{{"nombre", "D"}};
    const struct {
        const char* caso;
        Mapa documento;
    } casos[] = {
        {"sin dieta", {{"tipo", "dieta"}}},
        {"dieta que no es un mapa", {{"tipo", "dieta"}, {"dieta", "x"}}},
        {"un alimento malformado", {{"tipo", "dieta"}, {"dieta", dieta}, {"alimentosUsuario", Lista{malAlimento}}}},
        {"alimentos que no son una lista", {{"tipo", "dieta"}, {"dieta", dieta}, {"alimentosUsuario", 3}}},
        {"un nombre que no es texto", {{"tipo", "dieta"}, {"dieta", Mapa{{"nombre", 3}}}}},
        {"líneas que no son una lista", {{"tipo", "dieta"}, {"dieta", Mapa{{"ingredientes", "x"}}}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Whatever part is malformed, the caller gets this one domain error while still planning,
        // before there is a plan to store.
        EXPECT_EQ(mensajeDe([&] { planImportarDieta(c.documento, "", "p1", contador(), FechaHora()); }), kNoCompatible);
    }
}

TEST(ContenidoCompartido, PlanDeUnAlimento) {
    const Mapa alimento = alimentoUsuario("c1", {"u2"}).comoMapa();
    const Mapa documento{{"tipo", "alimento"}, {"alimento", alimento}, {"alimentosUsuario", Lista{alimentoUsuario("u2")}}};
    // The list holds only u2, which becomes nuevo1; the shared feed is appended after it and
    // becomes nuevo2. The typed name goes to the shared feed alone.
    const PlanImportacion plan = planImportarAlimento(documento, " Mi mezcla ", contador());
    ASSERT_EQ(plan.alimentos.size(), 2u);  // the shared feed is added when the list lacks it
    EXPECT_EQ(plan.uidAlimentoImportado, "nuevo2");
    EXPECT_EQ(plan.alimentos[1].nombre, "Mi mezcla");
    EXPECT_EQ(plan.alimentos[1].ingredientesConcentrado[0].uidAlimento, "nuevo1");
    // Without a typed name a feed keeps its own unchanged; the "(importada)" suffix belongs to
    // diets.
    EXPECT_EQ(planImportarAlimento(documento, "", contador()).alimentos[1].nombre, "Alimento c1");
    EXPECT_EQ(mensajeDe([&] { planImportarAlimento({{"tipo", "dieta"}}, "", contador()); }), kNoEsAlimento);
    // The type is right in this one, so the refusal comes from the feed: an empty uid gives
    // nothing that recipes or the result could refer to.
    EXPECT_EQ(mensajeDe([&] { planImportarAlimento({{"tipo", "alimento"}, {"alimento", Mapa{{"uid", ""}}}}, "", contador()); }),
              kAlimentoInvalido);
}

}  // namespace
}  // namespace ralvenix::compartido
