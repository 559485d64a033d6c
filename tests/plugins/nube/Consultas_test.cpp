// Queries: every filter kind, order, limit and cursors, over one small collection.
#include <cmath>

#include "plugins/nube/ContratoNube_apoyo.h"

namespace ralvenix::plugins::pruebas {
namespace {

MarcaTiempo t(std::int64_t s) { return MarcaTiempo{s, 0}; }

class Consultas : public ContratoConAna {
protected:
    void SetUp() override {
        ContratoConAna::SetUp();
        // Held by pointer because the reference can be made only here, once db exists.
        coleccion = std::make_unique<RefColeccion>(db->coleccion(areaSincronizada("alimentos")));
        // The gaps and mixed types are deliberate: d has no precio, e lacks precio, tipos and
        // activo, b and c tie with 20 and 20.0, and the kg of e is a text. Changing a value shifts
        // several expected lists.
        const std::pair<const char*, Mapa> docs[] = {
            {"a", {{"nombre", "alfalfa"}, {"kg", 10}, {"precio", 2.5}, {"tipos", Lista{"forraje", "heno"}}, {"fecha", t(100)}, {"activo", true}}},
            {"b", {{"nombre", "maiz"}, {"kg", 20}, {"precio", 3.0}, {"tipos", Lista{"grano"}}, {"fecha", t(200)}, {"activo", false}}},
            {"c", {{"nombre", "maizena"}, {"kg", 20.0}, {"precio", 1.0}, {"tipos", Lista{"grano", "harina"}}, {"fecha", t(300)}, {"activo", true}}},
            {"d", {{"nombre", "soya"}, {"kg", 5}, {"tipos", Lista{"grano"}}, {"fecha", t(400)}, {"activo", true}}},
            {"e", {{"nombre", "urea"}, {"kg", "n/a"}, {"fecha", t(50)}}},
        };
        auto lote = db->lote();
        for (const auto& [id, datos] : docs) lote.establecer(coleccion->documento(id), datos);
        esperar(lote.confirmar());
    }

    // Keeps the order in which the query returned the documents, so comparisons check order as
    // well as content.
    std::vector<std::string> ids(const ConsultaNube& q) {
        std::vector<std::string> r;
        for (const auto& d : esperar(q.obtener()).documentos) r.push_back(d.id);
        return r;
    }

    std::unique_ptr<RefColeccion> coleccion;
};

using V = std::vector<std::string>;

TEST_P(Consultas, CadaTipoDeFiltroOrdenYCursor) {
    const RefColeccion& c = *coleccion;
    // A document read beforehand serves as cursor: ordered by fecha, b stands at 200, so the page
    // after it begins with c at 300.
    const InstantaneaDocumento b = esperar(c.documento("b").obtener());
    // Ranges stay within one type: kg < 20 leaves out the text of e. Across types, texts rank
    // above numbers, so kg descending begins with e; b and c tie at 20, and the tie by id also
    // runs descending, which gives c. A document without the filtered or ordered field drops out,
    // even for != and not-in. The prefix case ends at "maiz" plus U+F8FF, a character above
    // ordinary letters, and so takes in maiz and maizena.
    const struct {
        const char* nombre;
        ConsultaNube consulta;
        V esperado;
    } casos[] = {
        {"sin nada: por id", c, V{"a", "b", "c", "d", "e"}},
        {"== texto", c.donde("nombre", Operador::igual, "maiz"), V{"b"}},
        {"== número: 20 y 20.0 son iguales", c.donde("kg", Operador::igual, 20), V{"b", "c"}},
        {"< no mezcla tipos", c.donde("kg", Operador::menor, 20), V{"a", "d"}},
        {"<=", c.donde("kg", Operador::menorIgual, 10), V{"a", "d"}},
        {"> marca de tiempo", c.donde("fecha", Operador::mayor, t(200)).ordenarPor("fecha"), V{"c", "d"}},
        {">= descendente", c.donde("fecha", Operador::mayorIgual, t(200)).ordenarPor("fecha", true), V{"d", "c", "b"}},
        {"!= excluye a quien no tiene el campo", c.donde("activo", Operador::distinto, true), V{"b"}},
        {"array-contains", c.donde("tipos", Operador::contieneEnLista, "grano"), V{"b", "c", "d"}},
        {"array-contains-any", c.donde("tipos", Operador::contieneAlguno, Lista{"heno", "harina"}), V{"a", "c"}},
        {"in", c.donde("nombre", Operador::en, Lista{"soya", "alfalfa", "zzz"}), V{"a", "d"}},
        {"not-in", c.donde("nombre", Operador::noEn, Lista{"maiz", "soya"}), V{"a", "c", "e"}},
        {"== sobre una lista entera", c.donde("tipos", Operador::igual, Lista{"grano", "harina"}), V{"c"}},
        {"in sobre el id", c.donde(kCampoIdDocumento, Operador::en, Lista{"c", "a", "x"}), V{"a", "c"}},
        {"orden: sin el campo no entra", c.ordenarPor("precio"), V{"c", "a", "b"}},
        {"orden desc, empate por id, límite", c.ordenarPor("kg", true).limitar(2), V{"e", "c"}},
        {"filtro y orden por otro campo", c.donde("activo", Operador::igual, true).ordenarPor("kg"), V{"d", "a", "c"}},
        {"prefijo con startAt/endAt", c.ordenarPor("nombre").empezarEn({"maiz"}).terminarEn({"maiz\xef\xa3\xbf"}), V{"b", "c"}},
        {"startAfter un valor", c.ordenarPor("nombre").empezarDespues(Lista{"maiz"}), V{"c", "d", "e"}},
        {"startAfter un documento, página de 2", c.ordenarPor("fecha").empezarDespues(b).limitar(2), V{"c", "d"}},
        {"endBefore", c.ordenarPor("fecha").terminarAntes({t(300)}), V{"e", "a", "b"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(ids(caso.consulta), caso.esperado);
    }
}

TEST_P(Consultas, PaginasSinSaltosNiRepeticiones) {
    std::vector<std::string> vistos;
    ConsultaNube pagina = coleccion->ordenarPor("kg").limitar(2);
    // The pages are d, a, then b, c, then e alone, which is short and ends the loop. The bound of
    // 5 stops a cursor that never advances from looping forever.
    for (int i = 0; i < 5; ++i) {
        const auto r = esperar(pagina.obtener());
        for (const auto& d : r.documentos) vistos.push_back(d.id);
        if (r.documentos.size() < 2) break;
        // The whole document is the cursor, not just its kg: with the value alone, documents tied
        // at a page edge could be skipped or repeated.
        pagina = coleccion->ordenarPor("kg").limitar(2).empezarDespues(r.documentos.back());
    }
    EXPECT_EQ(vistos, (V{"d", "a", "b", "c", "e"}));
}

TEST_P(Consultas, PorUnCampoIndexadoComoPorCualquierOtro) {
    // The fields the program orders its pages by (change date, names, e-mail, message
    // date); whatever a document holds in one of them, a query on it filters, orders, pages
    // and limits exactly as on a field of no importance.
    const char* indexados[] = {"fechaActualizacion", "nombreMinusculas", "nombre", "fechaEnvio", "correo-electronico"};
    // Two texts share these 200 characters and differ only in the last one, so an index that kept
    // just the beginning of a text would sort them wrongly.
    const std::string largo(200, 'x');
    // Chosen to hurt an index: repeated dates, 7 beside 7.0, -0.0 beside 0, NaN, a null, and 2^60
    // beside 2^60 + 1, which a double cannot tell apart. The position in this list becomes the
    // document id, so inserting a value moves the ids named in the cases and in the last checks.
    const Valor valores[] = {
        t(300), t(100), t(300), MarcaTiempo{300, 5}, t(-50), 7, 7.0, -0.0, 0, std::nan(""), 2.5,
        std::int64_t{1} << 60, (std::int64_t{1} << 60) + 1, static_cast<double>(std::int64_t{1} << 60), "", "abc", "abd", largo + "b", largo + "a",
        Lista{1, 2}, Lista{1}, Lista{}, Mapa{{"a", 1}}, Mapa{}, Valor(), true, false, t(100),
        "maiz", "maiz blanco", "maizena", "Maiz", "ma", "mb",
    };
    const RefColeccion c = db->coleccion(areaSincronizada("ordenes"));
    auto lote = db->lote();
    int n = 0;
    for (const auto& v : valores) {
        const std::string id = "doc" + std::to_string(n);
        // copia holds the same value under a field the program does not order by and serves as the
        // reference. n grows here, after the id was built, so even ids get par = true.
        Mapa datos{{"copia", v}, {"par", n++ % 2 == 0}};
        for (const char* campo : indexados) datos.poner(campo, v);
        lote.establecer(c.documento(id), std::move(datos));
    }
    // Has none of the ordered fields, so it must stay out of every query that filters or orders by
    // them.
    lote.establecer(c.documento("sinCampos"), {{"par", true}});
    esperar(lote.confirmar());
    const InstantaneaDocumento tercero = esperar(c.documento("doc2").obtener());

    using Hacer = std::function<ConsultaNube(const std::string&)>;
    const struct {
        const char* nombre;
        // Takes the field name, so that the very same query can be built on an indexed field and
        // on copia.
        Hacer hacer;
    } casos[] = {
        {"todo ascendente", [&](const std::string& f) { return c.ordenarPor(f); }},
        {"todo descendente", [&](const std::string& f) { return c.ordenarPor(f, true); }},
        {"los tres primeros", [&](const std::string& f) { return c.ordenarPor(f).limitar(3); }},
        {"los diez últimos", [&](const std::string& f) { return c.ordenarPor(f, true).limitar(10); }},
        {"empates en el límite", [&](const std::string& f) { return c.ordenarPor(f).limitar(12); }},
        {"textos largos en el límite", [&](const std::string& f) { return c.ordenarPor(f, true).limitar(15); }},
        {"con filtro", [&](const std::string& f) { return c.donde("par", Operador::igual, true).ordenarPor(f).limitar(4); }},
        {"mayor que una fecha", [&](const std::string& f) { return c.donde(f, Operador::mayor, t(100)).ordenarPor(f); }},
        {"después de un documento",
         [&](const std::string& f) { return c.ordenarPor(f).empezarDespues(Lista{Valor(300), Valor(tercero.id)}).limitar(2); }},
        {"desde un valor, descendente", [&](const std::string& f) { return c.ordenarPor(f, true).empezarEn({7}).limitar(5); }},
        {"hasta un valor", [&](const std::string& f) { return c.ordenarPor(f).terminarAntes({"abd"}).limitar(30); }},
        {"y luego por otro campo", [&](const std::string& f) { return c.ordenarPor(f).ordenarPor("par", true).limitar(6); }},
        {"prefijo por filtros, página tras un documento",
         [&](const std::string& f) {
             // The range holds doc28 "maiz", doc29 "maiz blanco" and doc30 "maizena". The cursor
             // names value and id, so the page after doc28 is doc29 and doc30. "Maiz" stays out,
             // as capitals sort before small letters.
             return c.donde(f, Operador::mayorIgual, "maiz").donde(f, Operador::menorIgual, "maiz\xef\xa3\xbf")
                 .ordenarPor(f).limitar(2).empezarDespues(Lista{Valor("maiz"), Valor("doc28")});
         }},
        {"igual a un número", [&](const std::string& f) { return c.donde(f, Operador::igual, 7).ordenarPor(f); }},
        {"menor, descendente, con límite",
         [&](const std::string& f) { return c.donde(f, Operador::menor, "maizena").ordenarPor(f, true).limitar(4); }},
        {"menor o igual que una lista", [&](const std::string& f) { return c.donde(f, Operador::menorIgual, Lista{1}).ordenarPor(f); }},
        {"rango vacío", [&](const std::string& f) { return c.donde(f, Operador::mayor, "mb").donde(f, Operador::menor, "ma").ordenarPor(f); }},
        {"filtro y cursores a la vez",
         [&](const std::string& f) {
             // Going down from 7 to zero with the filter > 0 leaves doc6 (7.0), doc5 (7) and doc10
             // (2.5): the tie goes by descending id, and the filter removes both zeros although
             // the end cursor would admit them.
             return c.donde(f, Operador::mayor, 0).ordenarPor(f, true).empezarEn({7}).terminarEn({-0.0}).limitar(3);
         }},
    };
    for (const char* campo : indexados)
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(campo) + ": " + caso.nombre);
            // No expected lists are written out: the answer on copia is the expectation, so a
            // failure means the indexed field was treated differently.
            EXPECT_EQ(ids(caso.hacer(campo)), ids(caso.hacer("copia")));
        }
    EXPECT_EQ(ids(c.ordenarPor("fechaActualizacion").limitar(1)), V{"doc24"});  // null first
    // The loop would miss a mistake made equally on both fields, so these last two checks use
    // fixed ids.
    EXPECT_EQ(ids(c.donde("nombreMinusculas", Operador::mayorIgual, "maiz")
                      .donde("nombreMinusculas", Operador::menorIgual, "maiz\xef\xa3\xbf")
                      .ordenarPor("nombreMinusculas")),
              (V{"doc28", "doc29", "doc30"}));
}

TEST_P(Consultas, ElResultadoTraeLosDatos) {
    const auto r = esperar(coleccion->donde("nombre", Operador::igual, "soya").obtener());
    ASSERT_EQ(r.documentos.size(), 1u);
    EXPECT_EQ(r.documentos[0].datos.buscar("kg")->comoEntero(), 5);
    // A first read has nothing to compare with, so the document it finds is reported as added.
    ASSERT_EQ(r.cambios.size(), 1u);
    EXPECT_EQ(r.cambios[0].tipo, TipoCambio::agregado);
}

TEST_P(Consultas, UnFiltroMalFormadoEsUnError) {
    // The operator in needs a list. donde is evaluated before codigoDe is entered, so the error
    // has to come from the awaited query and not from building it.
    EXPECT_EQ(codigoDe(coleccion->donde("nombre", Operador::en, "no-es-lista").obtener()), "invalid-argument");
}

INSTANTIATE_TEST_SUITE_P(Nube, Consultas, ::testing::ValuesIn(fabricasNube()), nombreFabrica);

}  // namespace
}  // namespace ralvenix::plugins::pruebas
