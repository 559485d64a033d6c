// A record's one declaration gives its collection schema and both conversions; a record
// read from a document that lacks properties gets each property's declared absent value.
#include <gtest/gtest.h>

#include "baseDatosLocal/FormatoDocumento.h"
#include "servicios/baseDeDatos/RegistrosPrueba.h"

using namespace ralvenix::pruebas;
using plugins::EsquemaColeccion;
using plugins::EsquemaPropiedad;

namespace {

// Both records' documents as stored text: NaN compares equal to NaN there.
std::string texto(const Granja& g) { return plugins::escribirDocumento(coleccionGranja().aMapa(g)); }

// Converts without a database, so a test can hand over documents with missing, null or mistyped
// properties directly.
Granja leer(Mapa m) { return coleccionGranja().desdeMapa(m); }

}  // namespace

TEST(EsquemaLocal, ElEsquemaDeLaColeccionSaleDeLaDeclaracion) {
    const EsquemaColeccion e = coleccionGranja().esquema();
    // comprobarEsquema reports a bad schema by throwing, so the declaration is checked as a whole
    // before its parts are looked at.
    EXPECT_NO_THROW(plugins::comprobarEsquema(e));
    EXPECT_EQ(e.nombre, "Granja");
    EXPECT_TRUE(e.indiceUnicoUid);
    struct Caso {
        const char* propiedad;
        TipoPropiedad tipo;
        Valor ausente;
    };
    // An optional number is marked absent by a reserved value, NaN for altitud and kEnteroAusente
    // for idDueno, while optional text, lists and objects use null. The absent ubicacion is the
    // Medida given in coleccionGranja, with unit m and value 0, not the empty unit and NaN that
    // esquemaMedida declares for its own properties.
    const Caso casos[] = {
        {"altitud", TipoPropiedad::decimal, std::nan("")},
        {"codigo", TipoPropiedad::entero, kEnteroAusente},
        {"codigos", TipoPropiedad::listaEnteros, Valor()},
        {"corrales", TipoPropiedad::listaObjetos, Lista{}},
        {"etiquetas", TipoPropiedad::listaTextos, Lista{}},
        {"fechaActualizacion", TipoPropiedad::fechaHora, kEpoca},
        {"idDueno", TipoPropiedad::entero, kEnteroAusente},
        {"nombre", TipoPropiedad::texto, Valor()},
        {"pesos", TipoPropiedad::listaDecimales, Lista{}},
        {"principal", TipoPropiedad::objeto, Valor()},
        {"totalAnimales", TipoPropiedad::entero, 0},
        {"ubicacion", TipoPropiedad::objeto, Mapa{{"rango", Valor()}, {"unidad", "m"}, {"valor", 0.0}}},
        {"zEspecie", TipoPropiedad::enumeracion, 0},
    };
    for (const Caso& c : casos) {
        const EsquemaPropiedad* p = e.propiedad(c.propiedad);
        // Stops the test here when a property is not found, because p is dereferenced right after.
        ASSERT_TRUE(p) << c.propiedad;
        EXPECT_EQ(p->tipo, c.tipo) << c.propiedad;
        // Both values are wrapped in a one-key document and compared as text, since the NaN of
        // altitud would not equal itself with ==.
        EXPECT_EQ(plugins::escribirDocumento(Mapa{{"v", p->valorAusente}}), plugins::escribirDocumento(Mapa{{"v", c.ausente}}))
            << c.propiedad;
    }
    // Embedded schemas nest three deep.
    const auto& corral = *e.propiedad("corrales")->objeto;
    // The path goes from corrales to medidas to rango; each objeto points to the schema of the
    // embedded type, whether the property holds one object or a list.
    const auto& medida = *corral.propiedad("medidas")->objeto;
    EXPECT_EQ(medida.propiedad("rango")->objeto->nombre, "Rango");
}

TEST(EsquemaLocal, ElDocumentoLlevaElIdPrimeroYLasPropiedadesEnOrden) {
    Granja g = granjaCompleta();
    g.id = 5;
    const Mapa m = coleccionGranja().aMapa(g);
    std::vector<std::string> claves;
    for (const auto& [clave, valor] : m) claves.push_back(clave);
    // The id is not among the declared properties and is put first; the rest follow the order of
    // the declaration, which is alphabetical. That is why the species property, named zEspecie,
    // closes the list.
    EXPECT_EQ(claves, (std::vector<std::string>{"id", "altitud", "codigo", "codigos", "corrales", "eliminado", "etiquetas",
                                                "fechaActualizacion", "idDueno", "nombre", "pesos", "principal",
                                                "superficie", "totalAnimales", "uid", "ubicacion", "zEspecie"}));
    // The stored number is the position in the list passed to enumeracion: bovino 0, ovino 1,
    // caprino 2. Reordering that list would change the meaning of records already stored, while
    // changing the enum's own values, such as 30, would not.
    EXPECT_EQ(*m.buscar("zEspecie"), Valor(2));
    // Computed from the pens while writing, 10 + 25.
    EXPECT_EQ(*m.buscar("totalAnimales"), Valor(35));
    EXPECT_EQ(*m.buscar("fechaActualizacion"), Valor(FechaHora::utc(2024, 3, 7, 14, 5, 9, 123456)));
}

TEST(EsquemaLocal, UnRegistroVuelveIgualDeSuDocumento) {
    Granja g = granjaCompleta();
    g.id = 9;
    Granja leida = leer(coleccionGranja().aMapa(g));
    EXPECT_EQ(leida.id, 9);
    EXPECT_EQ(texto(leida), texto(g));
    // The pens and the location hold no NaN, so they can be compared directly. The whole record
    // cannot, because pesos contains one.
    EXPECT_EQ(leida.corrales, g.corrales);
    EXPECT_EQ(leida.ubicacion, g.ubicacion);
    // Dates come back as local time, at the same instant.
    EXPECT_FALSE(leida.fechaActualizacion.esUtc());
    EXPECT_TRUE(leida.fechaActualizacion.mismoInstante(g.fechaActualizacion));
}

TEST(EsquemaLocal, LoQueFaltaSeLeeConSuValorAusenteYNoConElDelConstructor) {
    // Only uid is present, so every other field shows what reading does with a missing property.
    // The constructor's values must not survive: they suit a new farm, whereas an old document has
    // to read as the declared absent value.
    const Granja g = leer(Mapa{{"uid", "vieja"}});
    EXPECT_EQ(g.id, kIdAutomatico);
    EXPECT_EQ(g.especie, Especie::bovino);  // the constructor says ovino
    EXPECT_EQ(g.superficie, 0.0);           // the constructor says 1
    // codigo is not optional, so the reserved integer comes through as a plain number; the same
    // stored value in idDueno becomes an empty optional.
    EXPECT_EQ(g.codigo, kEnteroAusente);
    EXPECT_FALSE(g.nombre);
    EXPECT_FALSE(g.altitud);
    EXPECT_FALSE(g.idDueno);
    EXPECT_FALSE(g.codigos);
    EXPECT_FALSE(g.principal);
    EXPECT_TRUE(g.corrales.empty());
    EXPECT_EQ(g.ubicacion, (Medida{"m", 0, std::nullopt}));
    EXPECT_TRUE(g.fechaActualizacion.mismoInstante(kEpoca));
}

TEST(EsquemaLocal, ValoresGuardadosQueSeLeenDistinto) {
    struct Caso {
        const char* que;
        Mapa documento;
        // Each case carries its own check because each looks at a different field of the farm that
        // was read.
        std::function<void(const Granja&)> comprobar;
    };
    const Caso casos[] = {
        {"NaN en decimal opcional: ausente", Mapa{{"altitud", std::nan("")}}, [](const Granja& g) { EXPECT_FALSE(g.altitud); }},
        {"menor entero en opcional: ausente", Mapa{{"idDueno", kEnteroAusente}}, [](const Granja& g) { EXPECT_FALSE(g.idDueno); }},
        {"menor entero en obligatorio: ese número", Mapa{{"codigo", kEnteroAusente}},
         [](const Granja& g) { EXPECT_EQ(g.codigo, kEnteroAusente); }},
        {"NaN en superficie: 0 (alLeer)", Mapa{{"superficie", std::nan("")}}, [](const Granja& g) { EXPECT_EQ(g.superficie, 0.0); }},
        {"entero en decimal", Mapa{{"superficie", 3}}, [](const Granja& g) { EXPECT_EQ(g.superficie, 3.0); }},
        {"nulo en obligatorio: su ausente", Mapa{{"eliminado", Valor()}, {"ubicacion", Valor()}},
         [](const Granja& g) {
             EXPECT_FALSE(g.eliminado);
             EXPECT_EQ(g.ubicacion.unidad, "m");
         }},
        {"posición fuera de la enumeración", Mapa{{"zEspecie", 7}}, [](const Granja& g) { EXPECT_EQ(g.especie, Especie::bovino); }},
        {"posición 1", Mapa{{"zEspecie", 1}}, [](const Granja& g) { EXPECT_EQ(g.especie, Especie::ovino); }},
        {"elementos nulos de listas",
         Mapa{{"etiquetas", Lista{Valor(), Valor("x")}}, {"pesos", Lista{Valor()}}, {"corrales", Lista{Valor()}}},
         [](const Granja& g) {
             EXPECT_EQ(g.etiquetas, (std::vector<std::string>{"", "x"}));
             EXPECT_TRUE(std::isnan(g.pesos.at(0)));
             // A null element becomes a default-constructed Corral with 0 animals. That differs
             // from a pen document lacking the property, which would read kEnteroAusente.
             EXPECT_EQ(g.corrales, std::vector<Corral>{Corral{}});
         }},
        {"derivado no se lee", Mapa{{"totalAnimales", 99}}, [](const Granja& g) { EXPECT_EQ(g.totalAnimales(), 0); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        c.comprobar(leer(c.documento));
    }
}

TEST(EsquemaLocal, UnValorDeOtroTipoDaUnErrorQueNombraLaPropiedad) {
    struct Caso {
        Mapa documento;
        const char* nombra;
    };
    // The error names the schema that declares the property, so a bad value inside a pen is
    // reported under Corral and not under Granja.corrales. Number conversion goes one way: the
    // integer 3 was accepted for a decimal above, but 1.5 in a list of integers is refused.
    const Caso casos[] = {
        {Mapa{{"uid", 5}}, "Granja.uid"},
        {Mapa{{"corrales", Lista{Valor(Mapa{{"animales", "diez"}})}}}, "Corral.animales"},
        {Mapa{{"codigos", Lista{Valor(1.5)}}}, "Granja.codigos"},
        {Mapa{{"fechaActualizacion", "2024-01-01"}}, "Granja.fechaActualizacion"},
    };
    for (const Caso& c : casos) {
        try {
            leer(c.documento);
            // Reached only when leer accepts the document, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.nombra;
        } catch (const plugins::ErrorBaseDatos& e) {
            EXPECT_NE(std::string(e.what()).find(c.nombra), std::string::npos) << e.what();
        }
    }
    Granja fuera = granjaCompleta();
    // Reading an unknown position falls back to the absent value, but writing a value outside the
    // declared list throws, as it has no position to store.
    fuera.especie = static_cast<Especie>(99);
    EXPECT_THROW(coleccionGranja().aMapa(fuera), plugins::ErrorBaseDatos);
}
