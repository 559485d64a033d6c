// Schemas are checked when a database opens: names reach SQL, so only identifiers pass.
#include "baseDatosLocal/EsquemaColeccion.h"

#include <gtest/gtest.h>

#include "baseDatosLocal/CatalogoColecciones.h"
#include "baseDatosLocal/ErrorBaseDatos.h"
#include "plugins/baseDatosLocal/EsquemasPrueba.h"

using namespace ralvenix::pruebas;

TEST(EsquemaColeccion, IdentificadoresValidos) {
    struct Caso {
        std::string nombre;
        bool valido;
    };
    const Caso casos[] = {{"ModeloDieta", true}, {"z_Tipo2", true},    {"", false},
                          {"2dietas", false},    {"_oculto", false},   {"a b", false},
                          {"a\"; DROP", false},  {"año", false},       {"sqlite_master", false},
                          {"SQLite_x", false},   {"sqlitex", true},    {std::string(64, 'a'), true},
                          {std::string(65, 'a'), false}};
    for (const Caso& c : casos) EXPECT_EQ(esIdentificadorValido(c.nombre), c.valido) << c.nombre;
}

TEST(EsquemaColeccion, LosEsquemasDePruebaSonValidos) {
    for (const EsquemaColeccion& e : coleccionesPrueba()) EXPECT_NO_THROW(comprobarEsquema(e)) << e.nombre;
}

TEST(EsquemaColeccion, RechazaEsquemasDefectuosos) {
    struct Caso {
        const char* que;
        std::function<void(EsquemaColeccion&)> estropear;
    };
    const Caso casos[] = {
        {"nombre de colección", [](EsquemaColeccion& e) { e.nombre = "Pienso;"; }},
        {"nombre de propiedad", [](EsquemaColeccion& e) { e.propiedades[1].nombre = "nom bre"; }},
        {"propiedad id", [](EsquemaColeccion& e) { e.propiedades[1].nombre = "id"; }},
        {"repetida", [](EsquemaColeccion& e) { e.propiedades[2].nombre = "nombre"; }},
        {"ausente de otro tipo", [](EsquemaColeccion& e) { e.propiedades[3].valorAusente = 1.5; }},
        {"objeto sin esquema", [](EsquemaColeccion& e) { e.propiedades.back().objeto = nullptr; }},
        {"esquema en un texto", [](EsquemaColeccion& e) { e.propiedades[1].objeto = esquemaNutriente(); }},
        {"uid que no es texto", [](EsquemaColeccion& e) { e.propiedades[0].tipo = TipoPropiedad::entero; e.propiedades[0].valorAusente = 0; }},
        {"índice sin uid", [](EsquemaColeccion& e) { e.propiedades.erase(e.propiedades.begin()); }},
        {"marca de lo propio sin cuentas", [](EsquemaColeccion& e) { e.propiedadPropia = "eliminado"; }},
        {"marca de lo propio que no es booleana",
         [](EsquemaColeccion& e) {
             e.porCuenta = true;
             e.propiedadPropia = "nombre";
         }},
        {"marca de lo propio que no existe",
         [](EsquemaColeccion& e) {
             e.porCuenta = true;
             e.propiedadPropia = "propio";
         }},
        {"embebido defectuoso",
         [](EsquemaColeccion& e) {
             auto n = std::make_shared<EsquemaObjeto>(*esquemaNutriente());
             n->propiedades[0].nombre = "";
             e.propiedades.back().objeto = n;
         }},
    };
    for (const Caso& c : casos) {
        EsquemaColeccion e = esquemaPienso();
        c.estropear(e);
        EXPECT_THROW(comprobarEsquema(e), ErrorBaseDatos) << c.que;
    }
}

TEST(EsquemaColeccion, DosColeccionesQueSoloDifierenEnMayusculasChocan) {
    EsquemaColeccion otra = esquemaGranja();
    otra.nombre = "GRANJA";
    EXPECT_THROW(CatalogoColecciones({esquemaGranja(), otra}), ErrorBaseDatos);
}
