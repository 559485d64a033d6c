// A list read from the store turns each stored text straight into its record. For every
// stored form, plain or odd or damaged, the record (or the refusal, word for word) is the
// one the usual reading gives: the document as a map, then the record from the map.
#include <gtest/gtest.h>

#include <cmath>

#include "apoyo/CarpetaTemporal.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "baseDatosLocal/FormatoDocumento.h"
#include "baseDatosLocal/LectorDocumentoGuardado.h"
#include "servicios/baseDeDatos/RegistrosPrueba.h"
#include "sqlite/ConexionSqlite.h"

using namespace ralvenix::pruebas;

namespace {

// A record, or the text of its refusal.
struct Leido {
    std::optional<Granja> granja;
    std::string error;
};

template <class Leer>
Leido leido(Leer leer) {
    try {
        return {leer(), ""};
    } catch (const std::exception& e) {
        return {std::nullopt, e.what()};
    }
}

// Equal records: every stored field as stored (NaN equal to NaN), the id, and the date's zone.
void esperarIguales(const Leido& a, const Leido& b) {
    ASSERT_EQ(a.error, b.error);
    ASSERT_EQ(a.granja.has_value(), b.granja.has_value());
    if (!a.granja) return;
    const ColeccionLocal<Granja>& granjas = coleccionGranja();
    EXPECT_EQ(plugins::escribirDocumento(granjas.aMapa(*a.granja)), plugins::escribirDocumento(granjas.aMapa(*b.granja)));
    EXPECT_EQ(a.granja->id, b.granja->id);
    EXPECT_EQ(a.granja->fechaActualizacion, b.granja->fechaActualizacion);
}

[[noreturn]] void fallar(const plugins::FalloSqlite&) { throw std::runtime_error("sqlite"); }

class LecturaDirectaTest : public ::testing::Test {
protected:
    CarpetaTemporal carpeta;
    std::string ruta = carpeta.archivo("default.sqlite");
    const ColeccionLocal<Granja>& granjas = coleccionGranja();
    const plugins::EsquemaColeccion esquema = granjas.esquema();
    std::shared_ptr<plugins::IBaseDatos> bd = plugins::FabricaBaseDatosSqlite().abrir(ruta, {esquema});

    // The text stored as it is, as if written by another version or damaged on disk.
    void guardarTexto(std::int64_t id, const std::string& texto) {
        plugins::ConexionSqlite c(ruta, fallar);
        plugins::ConexionSqlite::Sentencia s = c.preparar("INSERT INTO \"Granja\" (id, documento) VALUES (?, ?)");
        s.enlazar(1, id);
        s.enlazar(2, std::string_view(texto));
        s.ejecutar();
    }

    Leido usual(std::int64_t id) {
        return leido([&] { return granjas.desdeMapa(*bd->obtener("Granja", id)); });
    }
    Leido directo(std::int64_t id, const std::string& texto) {
        return leido([&] {
            plugins::LectorDocumentoGuardado lector(esquema, id, texto);
            Granja g = granjas.leidoDirecto(lector);
            if (!lector.terminado()) throw std::logic_error("not read to its end");
            return g;
        });
    }
};

std::string comoSeGuarda(const Granja& g) { return plugins::escribirDocumento(coleccionGranja().aMapa(g)); }

Granja conCorralesIguales() {
    Granja g = granjaCompleta();
    g.corrales.push_back(g.corrales[0]);  // rows alike, and a table inside a row's cell
    g.principal = std::nullopt;
    return g;
}

}  // namespace

TEST_F(LecturaDirectaTest, CadaFormaGuardadaDaElRegistroOElRechazoDeLaLecturaUsual) {
    struct Caso {
        std::string texto;
        bool directo;  // read straight, not left to the usual reading
        bool leible;
    };
    const std::vector<Caso> casos = {
        // What the program writes: tables of rows, a table inside a row, NaN, infinities, a date.
        {comoSeGuarda(granjaCompleta()), true, true},
        {comoSeGuarda(conCorralesIguales()), true, true},
        {comoSeGuarda(Granja{}), true, true},
        // Keys missing, nulls, numbers of either kind, values out of their range.
        {"{}", true, true},
        {R"({"uid":"a","nombre":"x"})", true, true},
        {R"({"altitud":null,"codigo":null,"codigos":null,"corrales":null,"eliminado":null,"etiquetas":null,)"
         R"("fechaActualizacion":null,"idDueno":null,"nombre":null,"pesos":null,"principal":null,)"
         R"("superficie":null,"uid":null,"ubicacion":null,"zEspecie":null})",
         true, true},
        {R"({"superficie":3,"altitud":2,"codigo":-9223372036854775808,"pesos":[1,2.5,1e400,-0.0]})", true, true},
        {R"({"superficie":{"$decimal":"NaN"},"altitud":{"$decimal":"-Infinity"},"idDueno":-9223372036854775808})",
         true, true},
        {R"({"codigo":99999999999999999999})", false, false},
        {R"({"zEspecie":7,"codigos":[null,4]})", true, true},
        {R"({"zEspecie":"x"})", true, true},
        // Unicode, escapes (keys too), blanks.
        {R"({"uid":"\u00f1and\u00fa \"q\" \\ \/ \b\f\n\r\t","nombre":"Ñandú 🐄 \ud83d\udc04 \ud800x",)"
         R"("etiquetas":["a\tb","€"],"sup\u0065rficie":2})",
         true, true},
        {" \n{ \"uid\" : \"a\" ,\t\"superficie\" : 2.5 , \"corrales\" : { \"$tabla\" : [ [ \"animales\" ] , [ 1 , "
         "2 ] ] } }\r\n",
         true, true},
        // Keys of no property, of a derived one, tags inside them, the document's own top level.
        {R"({"uid":"a","otra":{"$decimal":"NaN"},"mas":[1,{"b":{"$marcaTiempo":[1,2]}}],"totalAnimales":99})", true, true},
        {R"({"$decimal":"x","$tabla":5})", true, true},
        {R"({"ubicacion":{"$mapa":{"$x":1}},"principal":{"nombre":"P","medidas":[{"valor":2}]}})", true, true},
        // Tables with a column missing or of no property, rows lacking embedded values, one row,
        // none, a plain list of one row and a null one.
        {R"({"corrales":{"$tabla":[["nombre","x"],["A",1]]}})", true, true},
        {R"({"corrales":{"$tabla":[["animales","medidas"],[1,[{"valor":2},null],2,null]]}})", true, true},
        {R"({"corrales":{"$tabla":[["animales","medidas"],[1,{"$tabla":[["valor"],[1,{"$decimal":"NaN"}]]}]]}})",
         true, true},
        {R"({"corrales":{"$tabla":[["nombre"],[]]}})", true, true},
        {R"({"corrales":[{"nombre":"A"},null],"principal":null})", true, true},
        {R"({"pesos":{"$tabla":[["a"],[1]]}})", false, false},
        // Left to the usual reading: a key twice, a column twice, an id inside the text.
        {R"({"uid":"a","uid":"b"})", false, true},
        {R"({"corrales":{"$tabla":[["animales","animales"],[1,2]]}})", false, true},
        {R"({"id":7,"uid":"a"})", false, true},
        {R"({"id":"siete"})", false, false},
        // Values of another kind, bad tags, bad tables, bad text.
        {R"({"uid":5})", false, false},
        {R"({"corrales":{"$tabla":[["animales"],["muchos"]]}})", false, false},
        {R"({"etiquetas":[1]})", false, false},
        {R"({"otra":{"$decimal":"x"}})", false, false},
        {R"({"corrales":{"$tabla":[["animales"],[{"$fechaHora":"x"}]]}})", false, false},
        {R"({"corrales":{"$tabla":[["a","b"],[1,2,3]]}})", false, false},
        {R"({"corrales":{"$tabla":[[],[]]}})", false, false},
        {R"({"corrales":{"$tabla":[["a"],[1]],"x":1}})", false, false},
        {R"({"corrales":{"$tabla":[["a"],[1],[2]]}})", false, false},
        {R"({"fechaActualizacion":{"$fechaHora":1.5}})", false, false},
        {R"({"uid":"a")", false, false},
        {R"({"uid":"a"} x)", false, false},
        {R"({"uid":"a",})", false, false},
        {R"({"uid":"a\q"})", false, false},
        {"{\"uid\":\"a\x01\"}", false, false},
        {R"([1])", false, false},
        {"", false, false},
    };
    std::int64_t id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        guardarTexto(++id, c.texto);
        const Leido esperado = usual(id);
        EXPECT_EQ(esperado.error.empty(), c.leible) << esperado.error;
        const Leido directamente = directo(id, c.texto);
        EXPECT_EQ(!directamente.error.empty(), !c.directo) << directamente.error;
        if (c.directo) esperarIguales(directamente, esperado);
        // The list takes what the direct reading refuses to the usual one, its refusal included.
        const Leido enLista = leido([&] { return granjas.buscar(*bd).at(0); });
        esperarIguales(enLista, esperado);
        bd->escribir([&](plugins::IEscritura& e) { granjas.eliminar(e, id); });
    }
}

TEST_F(LecturaDirectaTest, UnaListaLargaLeidaEnParaleloEsLaDeLaLecturaUsual) {
    bd->escribir([&](plugins::IEscritura& e) {
        for (int i = 0; i < 300; ++i) {
            Granja g = i % 2 ? granjaCompleta("g-" + std::to_string(i)) : conCorralesIguales();
            if (i % 2 == 0) g.uid = "g-" + std::to_string(i);
            g.nombre = "Granja " + std::to_string((i * 7) % 300);
            granjas.poner(e, g);
        }
    });
    guardarTexto(1000, R"({"uid":"a","uid":"b","nombre":"Granja 5"})");
    const std::vector<Granja> lista = granjas.buscar(*bd, {{}, "nombre"});
    const std::vector<Mapa> documentos = bd->buscar("Granja", {{}, "nombre"});
    ASSERT_EQ(lista.size(), 301u);
    ASSERT_EQ(documentos.size(), lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i)
        esperarIguales({lista[i], ""}, {granjas.desdeMapa(documentos[i]), ""});
}
