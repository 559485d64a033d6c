// What the stored classic, producer and farm records read back, also when a stored
// record lacks a property.
#include <cmath>

#include "servicios/baseDeDatos/AlmacenLocalDePrueba.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesClasicasYProductores.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentos.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaProductor.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRumia.h"
#include "servicios/baseDeDatos/esquemas/EsquemaScoreHeces.h"
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas4.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"

using namespace ralvenix::pruebas;
using namespace ralvenix::esquemas;

namespace {

// Checks what the classic, producer and farm collections give back, through two generic helpers
// that work for any of them. One stores an empty document under the collection's name, past the
// mapping, and reads it as a record, which shows the value each absent property takes. The other
// stores a record through the mapping and reads it again. Each record is read by the id its own
// write produced, so the tests need no fixed ids.
class EsquemasTest : public AlmacenLocalDePrueba {
protected:
    // Stores a document holding only its id, as one written before every property existed.
    template <class T>
    T leerDocumentoVacio(const ColeccionLocal<T>& c) {
        std::int64_t id = 0;
        bd->escribir([&](plugins::IEscritura& e) {
            Mapa vacio;
            id = e.poner(c.nombre(), vacio);
        });
        return *c.obtener(*bd, id);
    }
    // Takes the record by reference because poner puts the new id in it; the caller can then
    // compare the whole record, id included, with the one returned.
    template <class T>
    T guardarYLeer(const ColeccionLocal<T>& c, T& registro) {
        bd->escribir([&](plugins::IEscritura& e) { c.poner(e, registro); });
        return *c.obtener(*bd, registro.id);
    }
};

}  // namespace

TEST_F(EsquemasTest, LosDoceEsquemasAbrenEnElOrdenDeLasColecciones) {
    std::vector<std::string> nombres;
    for (const auto& e : coleccionesClasicasYProductores()) nombres.push_back(e.nombre);
    // The order is part of the check: adding, removing or moving a collection means changing this
    // list too.
    EXPECT_EQ(nombres, (std::vector<std::string>{"UserDieta", "Alimentos", "AlimentosDietas", "Requeriments",
                                                 "RequerimentsDietas", "Productor", "AnalisisDeDigestion",
                                                 "SeparadorDeParticulas3", "SeparadorDeParticulas4", "Rumia",
                                                 "ScoreHeces", "CondicionCorporal"}));
    // A producer's uid may be absent, as the test of absences shows, and its schema asks for no
    // unique index on it; Rumia, whose absent uid reads as empty text, does have one.
    EXPECT_FALSE(coleccionProductor().esquema().indiceUnicoUid);
    EXPECT_TRUE(coleccionRumia().esquema().indiceUnicoUid);
}

TEST_F(EsquemasTest, UnaDietaSinPropiedadesLeeLosValoresDeAusencia) {
    const UserDieta d = leerDocumentoVacio(coleccionUserDieta());
    // The absence value follows the field's type: NaN for a plain decimal, kEnteroAusente for a
    // plain integer, nullopt for an optional, empty text for a string and the 1970 epoch in local
    // time for a date.
    EXPECT_TRUE(std::isnan(d.pesoVivo));
    EXPECT_TRUE(std::isnan(d.CMS));
    EXPECT_EQ(d.DiasEnFase, kEnteroAusente);
    EXPECT_EQ(d.NumeroAnimales, kEnteroAusente);
    EXPECT_EQ(d.agregarBS, std::nullopt);
    EXPECT_EQ(d.mermaVenta, std::nullopt);
    EXPECT_EQ(d.idProductor, std::nullopt);
    EXPECT_EQ(d.nombre, std::nullopt);
    EXPECT_EQ(d.fechaMod, FechaHora::utc(1970, 1, 1).aLocal());
    EXPECT_EQ(d.tipo, "");
}

TEST_F(EsquemasTest, UnaDietaGuardadaVuelveIgualSalvoLasMermasNaN) {
    UserDieta d;
    d.fechaMod = FechaHora::local(2025, 3, 7, 10, 30);
    d.nombre = "Lecheras";
    d.pesoVivo = 600;
    d.idProductor = 7;
    d.mermaVenta = std::nan("");
    d.agregarBS = true;
    UserDieta leida = guardarYLeer(coleccionUserDieta(), d);
    // An optional decimal holding NaN comes back without a value, unlike a plain decimal, which
    // can hold NaN.
    EXPECT_EQ(leida.mermaVenta, std::nullopt);
    // Cleared on both sides so that the rest can be compared whole; a NaN left in d would make the
    // records differ.
    leida.mermaVenta = d.mermaVenta = std::nullopt;
    EXPECT_EQ(leida, d);
}

TEST_F(EsquemasTest, UnaDietaSinFechaNoSeGuarda) {
    UserDieta d;
    // The default fechaMod has no value, so poner throws; the exception leaves escribir and the
    // collection stays empty.
    EXPECT_THROW(bd->escribir([&](plugins::IEscritura& e) { coleccionUserDieta().poner(e, d); }), ErrorCampoSinValor);
    EXPECT_EQ(coleccionUserDieta().contar(*bd), 0);
}

TEST_F(EsquemasTest, LineasAlimentosYRequerimientosLeenSusAusencias) {
    const AlimentosDietas l = leerDocumentoVacio(coleccionAlimentosDietas());
    EXPECT_TRUE(std::isnan(l.MS));
    EXPECT_TRUE(std::isnan(l.BH_kg));
    EXPECT_EQ(l.idDieta, std::nullopt);
    EXPECT_TRUE(l.tipo.empty());
    const Alimentos a = leerDocumentoVacio(coleccionAlimentos());
    EXPECT_TRUE(std::isnan(a.PS));
    EXPECT_FALSE(a.creadaUsuario);
    EXPECT_EQ(a.databaseVersion, std::nullopt);
    const RequerimentsDietas r = leerDocumentoVacio(coleccionRequerimentsDietas());
    // Here idDieta is a plain integer, so its absence reads as kEnteroAusente, while the one in
    // AlimentosDietas is optional and reads as nullopt.
    EXPECT_EQ(r.idDieta, kEnteroAusente);
    EXPECT_EQ(r.FDN, "");
}

TEST_F(EsquemasTest, ProductorYRegistrosDeCampoLeenSusAusencias) {
    const Productor p = leerDocumentoVacio(coleccionProductor());
    EXPECT_EQ(p.uid, std::nullopt);
    EXPECT_EQ(p.fechaActualizacion, FechaHora::utc(1970, 1, 1).aLocal());
    const Rumia r = leerDocumentoVacio(coleccionRumia());
    EXPECT_EQ(r.uid, "");
    EXPECT_EQ(r.corral, std::nullopt);
    EXPECT_EQ(r.idProductor, std::nullopt);
    EXPECT_FALSE(r.eliminado);
}

TEST_F(EsquemasTest, RegistrosDeCampoConCorralesYMallasVuelvenIguales) {
    ScoreHeces s;
    s.uid = "s1";
    s.idProductor = 3;
    s.fecha = FechaHora::local(2025, 1, 2);
    // Turned to local time first because dates are read back in local time and the whole record is
    // compared.
    s.fechaActualizacion = FechaHora::ahoraUtc().aLocal();
    CorralScoreHeces fila;
    fila.nombre = "Corral 1";
    fila.min = 2.5;
    fila.hecesValor = std::vector<std::int64_t>{1, 0, 3};
    // The second row has nothing set; it must return as a row of its own, so the list keeps its
    // length and order.
    s.corral = std::vector<CorralScoreHeces>{fila, CorralScoreHeces{}};
    EXPECT_EQ(guardarYLeer(coleccionScoreHeces(), s), s);

    SeparadorDeParticulas4 m;
    m.uid = "m1";
    m.fechaActualizacion = FechaHora::ahoraUtc().aLocal();
    m.mallaAlta = 12.0;
    m.mallaMasBaja = 3.5;
    m.noAnimales = 40;
    m.mallaData = "TMR 2013";
    EXPECT_EQ(guardarYLeer(coleccionSeparadorDeParticulas4(), m), m);
}
