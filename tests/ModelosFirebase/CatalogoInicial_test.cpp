// The starter catalogue that ships inside the program: every map reads back exactly through
// its record, it covers the kinds of feed and livestock the program is for, and a damaged
// catalogue file is refused whole, naming the entry.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ModelosFirebase/CatalogoInicial.h"
#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "base/FormasTexto.h"
#include "base/Json.h"

namespace ralvenix {
namespace {

const Lista& documentosDe(const Valor& archivo) { return archivo.comoMapa().buscar("documentos")->comoLista(); }

TEST(CatalogoInicial, CadaMapaSeLeeYSeEscribeIgual) {
    for (std::string_view texto : {textoCatalogoInicialAlimentos(), textoCatalogoInicialRequerimientos()}) {
        const Valor archivo = leerJson(texto);
        const bool alimentos = archivo.comoMapa().buscar("coleccion")->comoTexto() == "databaseAlimentos";
        ASSERT_FALSE(archivo.comoMapa().buscar("fuentes")->comoLista().empty());
        for (const Valor& v : documentosDe(archivo)) {
            const Mapa& m = v.comoMapa();
            const Mapa escrito = alimentos ? ModeloAlimentoBase::fromMap(m).toMap() : ModeloRequerimiento::fromMap(m).toMap();
            EXPECT_EQ(escribirJson(Valor(escrito)), escribirJson(v)) << m.buscar("uid")->comoTexto();
        }
    }
}

TEST(CatalogoInicial, AlimentosDeCadaClaseYRequerimientosDeCadaGanado) {
    std::set<std::string> tipos;
    std::size_t alimentos = 0;
    std::map<EnumTipoGanado, int> conjuntos;
    for (const DocumentoCatalogo& d : documentosCatalogoInicial()) {
        if (d.ruta.starts_with("databaseAlimentos/")) {
            ++alimentos;
            const ModeloAlimentoBase a = ModeloAlimentoBase::fromMap(d.datos);
            EXPECT_FALSE(a.componentesNutricionales.empty()) << a.nombre;
            EXPECT_NE(a.descripcion.find("Fuente"), std::string::npos) << a.nombre;
            tipos.insert(a.tipos.begin(), a.tipos.end());
            // Dates are timestamps in the documents, as the editors write them.
            EXPECT_TRUE(d.datos.buscar("fechaActualizacion")->esMarcaTiempo());
        } else {
            ++conjuntos[ModeloRequerimiento::fromMap(d.datos).tipoGanado];
        }
    }
    EXPECT_GE(alimentos, 40u);
    for (const char* t : {"silo", "heno", "paja", "grano", "harina", "subproducto", "energiaGrasa", "minerales",
                          "premezcla", "nnp", "liquido"})
        EXPECT_TRUE(tipos.contains(t)) << t;
    EXPECT_EQ(conjuntos[EnumTipoGanado::GanadoLechero], 4);
    EXPECT_EQ(conjuntos[EnumTipoGanado::GanadoEngorda], 2);
    EXPECT_EQ(conjuntos[EnumTipoGanado::Ovinos], 2);
}

struct CasoDanado {
    const char* nombre;
    std::string texto;
    std::string nombrado;  // what the refusal must name
};

std::string alimentosCon(const std::string& segundo) {
    return R"({"coleccion":"databaseAlimentos","documentos":[{"uid":"a","nombre":"A","descripcion":""},)" + segundo +
           "]}";
}

TEST(CatalogoInicial, UnArchivoDanadoSeRechazaNombrandoLaEntrada) {
    const CasoDanado casos[] = {
        {"valor en texto",
         alimentosCon(R"({"uid":"b","nombre":"B","descripcion":"","componentesNutricionales":[{"idComponente":1,"valor":"35"}]})"),
         "databaseAlimentos[1] (b)"},
        {"sin nombre", alimentosCon(R"({"uid":"b","descripcion":""})"), "databaseAlimentos[1] (b)"},
        {"uid repetido", alimentosCon(R"({"uid":"a","nombre":"B","descripcion":""})"), "databaseAlimentos[1]"},
        {"uid con barra", alimentosCon(R"({"uid":"x/y","nombre":"B","descripcion":""})"), "databaseAlimentos[1]"},
        {"entrada que no es mapa", alimentosCon("7"), "databaseAlimentos[1]"},
        {"restricción con decimal por id",
         R"({"coleccion":"databaseRequerimientos","documentos":[{"uid":"r","restricciones":[{"idNutriente":3.0}]}]})",
         "databaseRequerimientos[0] (r)"},
        {"colección desconocida", R"({"coleccion":"otra","documentos":[]})", "otra"},
        {"sin documentos", R"({"coleccion":"databaseAlimentos"})", "documentos"},
        {"texto truncado", R"({"coleccion":"databaseAlimentos","documentos":[)", ""},
    };
    for (const CasoDanado& c : casos) {
        try {
            leerArchivoCatalogo(c.texto);
            ADD_FAILURE() << c.nombre << ": aceptado";
        } catch (const ErrorFormato& e) {
            EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << c.nombre << ": " << e.what();
        }
    }
}

TEST(CatalogoInicial, CadaDocumentoVaALaRutaDeSuUid) {
    const auto docs = leerArchivoCatalogo(alimentosCon(R"({"uid":"b","nombre":"B","descripcion":""})"));
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[1].ruta, "databaseAlimentos/b");
    EXPECT_EQ(docs[1].datos.buscar("nombreMinusculas")->comoTexto(), "b");
}

}  // namespace
}  // namespace ralvenix
