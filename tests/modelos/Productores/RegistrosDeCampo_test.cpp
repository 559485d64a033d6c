// The readers of the six farm record kinds: each kind's own keys, and the rule that
// all of them share for "uid", "uidProductor", "fechaActualizacion" and "eliminado".

#include "modelos/Productores/RegistrosDeCampo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "modelos/CasosDeLectura.h"

namespace ralvenix {
namespace {

using namespace ralvenix::pruebas;

// The reader builds a fresh R on each call, so a failing case cannot leave values behind for the
// next. The record read is discarded, because these checks only look at whether fromMap fails and
// at which key.
template <class R>
Lector lectorDe() {
    return [](const Mapa& m) { R{}.fromMap(m); };
}

// Reads into a default-built record, so a member whose key is missing shows either its default or
// what the reader puts there. ClavesComunes::leerCon is the counterpart that starts from known
// values.
template <class R>
R leido(const Mapa& m) {
    R r;
    r.fromMap(m);
    return r;
}

TEST(AnalisisDeDigestionLectura, fallaEnLaPrimeraClaveMala) {
    comprobarFallos(mapaFixture("modelos/analisisDeDigestion.json"), lectorDe<AnalisisDeDigestion>(),
                    {
                        {"corral", Valor(3), "corral", kTipo},
                        {"fecha", kQuitar, "fecha", kTipo},
                        {"fecha", Valor("null"), "fecha", kFormato},
                        {"fecha", Valor("14/05/2024"), "fecha", kFormato},
                        {"mallaAlta", Valor(""), "mallaAlta", kFormato},
                        {"mallaMedia", kQuitar, "mallaMedia", kTipo},
                        {"mallaBaja", Valor(57.25), "mallaBaja", kTipo},
                        {"noAnimales", Valor("25"), "noAnimales", kTipo},
                        {"noAnimales", Valor(25.0), "noAnimales", kTipo},
                    });
}

// The pen and the animal count may be missing and read as none, whereas a missing date or sieve is
// refused in the test above.
TEST(AnalisisDeDigestionLectura, ausenciasQueAcepta) {
    const Mapa v = mapaFixture("modelos/analisisDeDigestion.json");
    EXPECT_EQ(leido<AnalisisDeDigestion>(con(v, "corral", kQuitar)).corral, std::nullopt);
    EXPECT_EQ(leido<AnalisisDeDigestion>(con(v, "noAnimales", kQuitar)).noAnimales, std::nullopt);
    const auto a = leido<AnalisisDeDigestion>(v);
    EXPECT_EQ(a.noAnimales, 25);
    EXPECT_EQ(a.mallaBaja, 57.25);
    // The fixture's date carries no zone and is taken as local time, not UTC.
    EXPECT_EQ(a.fecha, FechaHora::local(2024, 5, 14, 9, 30));
}

// A sieve never weighed: as the record writes it ("null", also what older data holds) and
// as null from elsewhere, it reads back as none; the other sieves keep their values.
TEST(AnalisisDeDigestionLectura, UnaMallaSinValorVuelveComoSinValor) {
    using Malla = std::optional<double> AnalisisDeDigestion::*;
    // Pairing each key with a pointer to its member lets one loop run the same check on the three
    // sieves and keeps the key and the member in step.
    const std::pair<const char*, Malla> mallas[] = {{"mallaAlta", &AnalisisDeDigestion::mallaAlta},
                                                    {"mallaMedia", &AnalisisDeDigestion::mallaMedia},
                                                    {"mallaBaja", &AnalisisDeDigestion::mallaBaja}};
    const AnalisisDeDigestion completo = leido<AnalisisDeDigestion>(mapaFixture("modelos/analisisDeDigestion.json"));
    for (const auto& [clave, malla] : mallas) {
        SCOPED_TRACE(clave);
        // Starts again from the complete record in each pass, so a single sieve is empty at a
        // time.
        AnalisisDeDigestion sinValor = completo;
        sinValor.*malla = std::nullopt;
        const Mapa escrito = sinValor.toMap();
        // The key must be written even without a value: the reader refuses a map in which a
        // sieve's key is missing.
        EXPECT_EQ(*escrito.buscar(clave), Valor("null"));
        for (const Valor& forma : {Valor("null"), Valor()}) {
            const AnalisisDeDigestion a = leido<AnalisisDeDigestion>(con(escrito, clave, forma));
            EXPECT_EQ(a.*malla, std::nullopt);
            // Comparing whole maps also shows that the other two sieves and the remaining keys
            // came back unchanged, which the check on one member would miss.
            EXPECT_EQ(a.toMap(), escrito) << "round trip";
        }
    }
}

// Here the animal count travels as text, unlike in the digestion record: the number 40 is a wrong
// type, while "40.0" and "" are texts that do not parse as an integer.
TEST(SeparadorDeParticulasLectura, fallaEnLaPrimeraClaveMala) {
    const std::vector<CasoFallo> comunes{
        {"fecha", Valor(""), "fecha", kFormato},           {"fecha", Valor(1), "fecha", kTipo},
        {"mallaAlta", kQuitar, "mallaAlta", kTipo},        {"mallaBaja", Valor(""), "mallaBaja", kFormato},
        {"noAnimales", Valor(40), "noAnimales", kTipo},    {"noAnimales", Valor("40.0"), "noAnimales", kFormato},
        {"noAnimales", Valor(""), "noAnimales", kFormato}, {"corral", Valor(Lista{}), "corral", kTipo},
    };
    comprobarFallos(mapaFixture("modelos/separadorDeParticulas3.json"), lectorDe<SeparadorDeParticulas3>(), comunes);
    // The four-sieve record must refuse everything the three-sieve one does, plus a bad lowest
    // sieve, so its cases extend a copy of the common ones.
    auto cuatro = comunes;
    cuatro.push_back({"mallaMasBaja", Valor(""), "mallaMasBaja", kFormato});
    comprobarFallos(mapaFixture("modelos/separadorDeParticulas4.json"), lectorDe<SeparadorDeParticulas4>(), cuatro);
}

// A missing sample type falls back to "TMR 2013", but an empty text is a value and stays empty;
// the pen's empty text is kept too. Spaces around the animal count are ignored, so " 25 " reads as
// 25.
TEST(SeparadorDeParticulasLectura, tipoDeMuestraYCorral) {
    const Mapa v = mapaFixture("modelos/separadorDeParticulas3.json");
    EXPECT_EQ(leido<SeparadorDeParticulas3>(con(v, "mallaData", kQuitar)).mallaData, "TMR 2013");
    EXPECT_EQ(leido<SeparadorDeParticulas3>(con(v, "mallaData", Valor(""))).mallaData, "");
    EXPECT_EQ(leido<SeparadorDeParticulas3>(con(v, "corral", Valor(""))).corral, "");
    EXPECT_EQ(leido<SeparadorDeParticulas3>(con(v, "noAnimales", Valor(" 25 "))).noAnimales, 25);
    // A record without a sample type writes the default one.
    SeparadorDeParticulas4 s;
    EXPECT_EQ(*s.toMap().buscar("mallaData"), Valor("TMR 2013"));
}

// Runs the cases shared by the three kinds that hold a list of pens, followed by the kind's own.
// The fixture needs at least two pens, because one shared case changes the name of the second.
template <class R>
void comprobarFallosPorCorrales(const char* fixture, std::vector<CasoFallo> dePenRow) {
    // The changed path and the reported one can differ: replacing the list with one that holds the
    // number 1 is reported at "corrales[0]", the element that is not a map.
    std::vector<CasoFallo> casos{
        {"fecha", kQuitar, "fecha", kTipo},
        {"fecha", Valor("null"), "fecha", kFormato},
        {"corrales", kQuitar, "corrales", kTipo},
        {"corrales", Valor(Mapa{}), "corrales", kTipo},
        {"corrales", Valor(Lista{Valor(1)}), "corrales[0]", kTipo},
        {"corrales[1].nombre", Valor(5), "corrales[1].nombre", kTipo},
    };
    casos.insert(casos.end(), dePenRow.begin(), dePenRow.end());
    comprobarFallos(mapaFixture(fixture), lectorDe<R>(), casos);
}

// The counts must be integers, so "34" and 6.0 both fail. The chewing list may be neither null nor
// missing, and a bad element is reported with its own index: in the list 1, "2" the error names
// position 1.
TEST(RumiaLectura, fallaEnLaPrimeraClaveMala) {
    comprobarFallosPorCorrales<Rumia>(
        "modelos/rumia.json",
        {
            {"corrales[0].siRumia", Valor("34"), "corrales[0].siRumia", kTipo},
            {"corrales[0].noRumia", Valor(6.0), "corrales[0].noRumia", kTipo},
            {"corrales[0].masticando", Valor(), "corrales[0].masticando", kTipo},
            {"corrales[0].masticando", kQuitar, "corrales[0].masticando", kTipo},
            {"corrales[0].masticando", Valor(Lista{Valor(1), Valor("2")}), "corrales[0].masticando[1]", kTipo},
        });
}

// The limits travel as text: null, a missing key and the number 3.5 are wrong types, while "abc"
// has the right type but does not parse.
TEST(ScoreHecesLectura, fallaEnLaPrimeraClaveMala) {
    comprobarFallosPorCorrales<ScoreHeces>("modelos/scoreHeces.json",
                                           {
                                               {"corrales[0].nombreTipo", Valor(3), "corrales[0].nombreTipo", kTipo},
                                               {"corrales[0].min", Valor(), "corrales[0].min", kTipo},
                                               {"corrales[0].min", kQuitar, "corrales[0].min", kTipo},
                                               {"corrales[0].correcto", Valor("abc"), "corrales[0].correcto", kFormato},
                                               {"corrales[1].max", Valor(3.5), "corrales[1].max", kTipo},
                                               {"corrales[0].hecesValor", Valor(), "corrales[0].hecesValor", kTipo},
                                           });
}

// A double is refused inside the list of values even when it is whole, as 1.0 is, and the error
// names the element instead of the list.
TEST(CondicionCorporalLectura, fallaEnLaPrimeraClaveMala) {
    comprobarFallosPorCorrales<CondicionCorporal>(
        "modelos/condicionCorporal.json",
        {
            {"corrales[0].max", Valor("x"), "corrales[0].max", kFormato},
            {"corrales[1].vacaValor", kQuitar, "corrales[1].vacaValor", kTipo},
            {"corrales[1].vacaValor", Valor(Lista{Valor(1.0)}), "corrales[1].vacaValor[0]", kTipo},
        });
}

// Covers what the pen readers let through: a null name and a missing count read as none, and
// limits given as text with spaces or without decimals still parse.
TEST(RegistroPorCorralesLectura, ausenciasYFormasQueAcepta) {
    const Mapa rumia = mapaFixture("modelos/rumia.json");
    const auto r = leido<Rumia>(con(con(rumia, "corrales[0].nombre", Valor()), "corrales[0].siRumia", kQuitar));
    ASSERT_TRUE(r.corral);
    EXPECT_EQ((*r.corral)[0].nombre, std::nullopt);
    EXPECT_EQ((*r.corral)[0].siRumia, std::nullopt);
    EXPECT_EQ((*r.corral)[0].masticando, (std::vector<std::int64_t>{55, 60, 62, 48, 0}));
    // An empty list is a value: the record holds a list with no pens, which is different from
    // having none.
    EXPECT_EQ(leido<Rumia>(con(rumia, "corrales", Valor(Lista{}))).corral, std::vector<CorralRumia>{});

    const Mapa score = mapaFixture("modelos/scoreHeces.json");
    const auto s =
        leido<ScoreHeces>(con(con(score, "corrales[0].min", Valor(" 2.5 ")), "corrales[0].correcto", Valor("3")));
    EXPECT_EQ((*s.corral)[0].min, 2.5);
    EXPECT_EQ((*s.corral)[0].correcto, 3.0);
    // NaN never compares equal, not even to itself, so the limit has to be checked with isnan. The
    // inner dereference opens the optional list, the outer one the optional limit.
    EXPECT_TRUE(std::isnan(*(*s.corral)[1].max));
}

// ---- The rule shared by the six kinds for the common keys ----

template <class R>
constexpr const char* kFixture = nullptr;
// Each kind under test needs its own specialisation. A type added to TiposDeRegistro without one
// would compile and pass a null path to mapaFixture.
template <>
constexpr const char* kFixture<AnalisisDeDigestion> = "modelos/analisisDeDigestion.json";
template <>
constexpr const char* kFixture<SeparadorDeParticulas3> = "modelos/separadorDeParticulas3.json";
template <>
constexpr const char* kFixture<SeparadorDeParticulas4> = "modelos/separadorDeParticulas4.json";
template <>
constexpr const char* kFixture<Rumia> = "modelos/rumia.json";
template <>
constexpr const char* kFixture<ScoreHeces> = "modelos/scoreHeces.json";
template <>
constexpr const char* kFixture<CondicionCorporal> = "modelos/condicionCorporal.json";

// Typed fixture: each TYPED_TEST below runs once for each type in TiposDeRegistro, so a kind whose
// reader departs from the shared rule fails under its own name.
template <class R>
class ClavesComunes : public testing::Test {
protected:
    // Reads the kind's fixture with one common key changed into a record that already
    // holds known values.
    R leerCon(const std::string& clave, std::optional<Valor> valor) {
        R r;
        r.uid = "previo";
        r.uidProductor = "productorPrevio";
        r.fechaActualizacion = kPrevia;
        // Starts as true so that a later false can only come from the reader.
        r.eliminado = true;
        r.id = 3;
        r.idProductor = 8;
        r.fromMap(con(mapaFixture(kFixture<R>), clave, std::move(valor)));
        return r;
    }
    // Given in UTC because the field holds UTC after a read; the date tests compare against it to
    // see that the old value was kept.
    static inline const FechaHora kPrevia = FechaHora::utc(2020, 1, 2, 3, 4, 5);
};

using TiposDeRegistro = testing::Types<AnalisisDeDigestion, SeparadorDeParticulas3, SeparadorDeParticulas4, Rumia,
                                       ScoreHeces, CondicionCorporal>;
TYPED_TEST_SUITE(ClavesComunes, TiposDeRegistro);

// Null or a missing key leaves the previous uid in place, while an empty text replaces it. Other
// plain values are turned into text: 12345 gives "12345" and true gives "true". The members are
// reached through this-> because the base class depends on the type parameter.
TYPED_TEST(ClavesComunes, uidSoloCuandoHayValor) {
    EXPECT_EQ(this->leerCon("uid", Valor(12345)).uid, "12345");
    EXPECT_EQ(this->leerCon("uid", Valor()).uid, "previo");
    EXPECT_EQ(this->leerCon("uid", kQuitar).uid, "previo");
    EXPECT_EQ(this->leerCon("uid", Valor("")).uid, "");
    EXPECT_EQ(this->leerCon("uidProductor", kQuitar).uidProductor, "productorPrevio");
    EXPECT_EQ(this->leerCon("uidProductor", Valor(true)).uidProductor, "true");
}

TYPED_TEST(ClavesComunes, fechaActualizacionSoloSiEsFecha) {
    const FechaHora previa = this->kPrevia;
    const auto local = this->leerCon("fechaActualizacion", Valor("2024-03-01T10:00:00.000")).fechaActualizacion;
    // Text without a zone is local time and is converted, so the expected value depends on the
    // machine's zone and is computed the same way. The next check confirms that the result is also
    // marked as UTC.
    EXPECT_EQ(local, FechaHora::local(2024, 3, 1, 10).aUtc());
    EXPECT_TRUE(local.esUtc());
    EXPECT_EQ(this->leerCon("fechaActualizacion", Valor("2024-03-01T10:00:00.000Z")).fechaActualizacion,
              FechaHora::utc(2024, 3, 1, 10));
    // Time stamps, the server's placeholder, unreadable text, null and a missing key are all
    // passed over without an error and keep the previous date. This differs from the kinds' own
    // "fecha", where bad text makes the read fail.
    EXPECT_EQ(this->leerCon("fechaActualizacion", Valor(MarcaTiempo{1700000000, 0})).fechaActualizacion, previa);
    EXPECT_EQ(this->leerCon("fechaActualizacion", Valor(MarcaTiempoServidor{})).fechaActualizacion, previa);
    EXPECT_EQ(this->leerCon("fechaActualizacion", Valor("ayer")).fechaActualizacion, previa);
    EXPECT_EQ(this->leerCon("fechaActualizacion", Valor()).fechaActualizacion, previa);
    EXPECT_EQ(this->leerCon("fechaActualizacion", kQuitar).fechaActualizacion, previa);
}

// Unlike uid, this flag is overwritten even when its key is missing: the record starts as true and
// comes back false. The text "true" and the number 1 do not count as true.
TYPED_TEST(ClavesComunes, eliminadoSoloConElBooleanoVerdadero) {
    EXPECT_TRUE(this->leerCon("eliminado", Valor(true)).eliminado);
    EXPECT_FALSE(this->leerCon("eliminado", Valor("true")).eliminado);
    EXPECT_FALSE(this->leerCon("eliminado", Valor(1)).eliminado);
    EXPECT_FALSE(this->leerCon("eliminado", kQuitar).eliminado);
}

// The local ids set before the read, 3 and 8, survive it, and toMap leaves them out, so they stay
// on the machine that assigned them.
TYPED_TEST(ClavesComunes, idsLocalesNoViajan) {
    const auto r = this->leerCon("uid", Valor("x"));
    EXPECT_EQ(r.id, 3);
    EXPECT_EQ(r.idProductor, 8);
    EXPECT_FALSE(r.toMap().contiene("id"));
    EXPECT_FALSE(r.toMap().contiene("idProductor"));
}

}  // namespace
}  // namespace ralvenix
