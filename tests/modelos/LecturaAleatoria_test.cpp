// Every map reader fed random maps and randomly damaged valid maps: each read either
// succeeds (and the record then writes its map again) or stops with ErrorLecturaMapa.
// Nothing else may escape and nothing may crash (the tests run under the sanitizers).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <set>

#include "modelos/MapasDePrueba.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "modelos/Productores/copiaProductor.h"
#include "modelos/alimentos.h"
#include "modelos/requeriments.h"

namespace ralvenix {
namespace {

// Takes any table whose entries have a clave. Tables may share keys; the set keeps one of each.
template <class R>
void anadirClaves(std::set<std::string>& claves, const TablaMapa<R>& tabla) {
    for (const auto& c : tabla) claves.insert(c.clave);
}

// Every key some reader looks up, so that random maps often hit real keys.
std::vector<std::string> clavesConocidas() {
    // These keys are listed by hand and the tables below add theirs. A key that a reader looks up
    // outside its table has to be added here, or random maps will hit it only when another table
    // happens to have it.
    std::set<std::string> claves{"Alimentos",
                                 "Requerimiento",
                                 "dietas",
                                 "separadorP3",
                                 "separadorP4",
                                 "rumia",
                                 "scoreDeHeces",
                                 "digestion",
                                 "condicionCorporal",
                                 "nombre",
                                 "imagen",
                                 "noTelefono",
                                 "correo",
                                 "uid",
                                 "corrales",
                                 "fecha",
                                 "",
                                 "clave rara"};
    anadirClaves(claves, UserDieta::tablaMapa());
    anadirClaves(claves, AlimentosDietas::tablaMapa());
    anadirClaves(claves, Alimentos::tablaMapa());
    anadirClaves(claves, TextosRequerimiento::tablaMapa());
    anadirClaves(claves, AnalisisDeDigestion::tablaMapa());
    anadirClaves(claves, SeparadorDeParticulas4::tablaMapa());
    anadirClaves(claves, CorralRumia::tablaMapa());
    anadirClaves(claves, CorralScoreHeces::tablaMapa());
    anadirClaves(claves, CorralCondicionCorporal::tablaMapa());
    // The set hands its keys over sorted and without repeats, so a given index means the same key
    // on each run, which a fixed seed relies on.
    return {claves.begin(), claves.end()};
}

// Source of random values, maps and damage. Everything is drawn from one generator, so a seed
// fixes the whole sequence for a given build, and one extra draw anywhere shifts all that follow
// it.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : gen_(semilla), claves_(clavesConocidas()) {}

    // Gives an index from 0 to n - 1, so hasta(5) yields 0 to 4. n must be at least 1: with 0 the
    // subtraction wraps round to the largest size, which is why callers test for empty containers
    // first.
    std::size_t hasta(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(gen_); }

    // Draws one value of a random kind. The depth drops by one at each list or map, and at 0 no
    // container can be drawn, so the recursion ends.
    Valor valor(int profundidad) {
        // Texts near the limits of what number, boolean and date readers take. For instance,
        // 9223372036854775808 is one more than an int64 can hold while its negative just fits,
        // 1e400 is too large for a double, and 30 February has the form of a date but does not
        // exist.
        static const std::vector<std::string> textos{"",
                                                     "null",
                                                     "true",
                                                     "false",
                                                     "True",
                                                     "0",
                                                     "50",
                                                     "50.0",
                                                     "0x1F",
                                                     "0x",
                                                     "-",
                                                     " 2.5 ",
                                                     "12,5",
                                                     "1e400",
                                                     "-1e-400",
                                                     "NaN",
                                                     "-Infinity",
                                                     "Infinity",
                                                     "9223372036854775808",
                                                     "-9223372036854775808",
                                                     "2024-03-01 10:00:00.000",
                                                     "2024-03-01T10:00:00.000Z",
                                                     "2024-02-30",
                                                     "2024-03-01",
                                                     "+275760-09-13",
                                                     "-271821-04-20T00:00:00Z",
                                                     "9999-12-31T23:59:59.999999Z",
                                                     "2024-03-01T10:00:00+25:00",
                                                     "\xff\xfe",
                                                     std::string(4096, '9'),
                                                     "TMR 2013",
                                                     "\0x"};
        constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        // Cases 0 to 8 are plain values, 9 is a list and 10, the default, is a map. Drawing from 9
        // instead of 11 at depth 0 leaves the containers out. A new plain kind must go before the
        // list and raise both numbers.
        switch (hasta(profundidad > 0 ? 11 : 9)) {
            case 0:
                return Valor();
            case 1:
                return Valor(hasta(2) == 0);
            case 2: {
                const std::int64_t enteros[] = {0, 1, -1, 25, kMin, kMax};
                return Valor(enteros[hasta(6)]);
            }
            case 3: {
                // Includes negative zero, the values that are not finite and 5e-324, the smallest
                // positive double.
                const double decimales[] = {0.0, -0.0, 12.5, 1e308, std::nan(""), INFINITY, -INFINITY, 5e-324};
                return Valor(decimales[hasta(8)]);
            }
            // Text takes two of the cases, so it is drawn twice as often as any other kind.
            case 4:
            case 5:
                return Valor(textos[hasta(textos.size())]);
            case 6:
                // Both numbers are raw random bits, so negative and absurdly large timestamps
                // occur as well.
                return Valor(MarcaTiempo{static_cast<std::int64_t>(gen_()), static_cast<std::int32_t>(gen_())});
            case 7:
                return Valor(MarcaTiempoServidor{});
            case 8:
                // The remainder is taken while the number is still unsigned, so it runs from 0 to
                // just under 4e17. Subtracting 2e17 then centres it on zero, a span of roughly
                // 6300 years to either side. The last argument is a coin toss.
                return Valor(FechaHora::desdeMicrosegundos(
                    static_cast<std::int64_t>(gen_() % 400'000'000'000'000'000ULL) - 200'000'000'000'000'000LL,
                    hasta(2) == 0));
            case 9: {
                Lista lista;
                // From 0 to 4 elements, so empty lists occur too.
                for (std::size_t i = hasta(5); i > 0; --i) lista.push_back(valor(profundidad - 1));
                return Valor(std::move(lista));
            }
            default:
                return Valor(mapa(profundidad - 1));
        }
    }

    // Draws 0 to 11 entries, and the same key may be drawn more than once. The values keep the
    // depth given; only valor lowers it, so mapa(3) can hold maps nested up to three levels below
    // the outer one.
    Mapa mapa(int profundidad) {
        Mapa m;
        for (std::size_t i = hasta(12); i > 0; --i) m.poner(claves_[hasta(claves_.size())], valor(profundidad));
        return m;
    }

    // Replaces some values of a valid map, or removes some keys, anywhere in it.
    Mapa danado(Mapa m) {
        // One to three changes, made on the copy received by value, so the caller's valid map
        // stays whole.
        for (std::size_t cambios = 1 + hasta(3); cambios > 0; --cambios) {
            std::vector<Valor*> nodos;
            std::vector<std::pair<Mapa*, std::string>> claves;
            // Collected afresh for each change: the one before may have removed or replaced a
            // container, and pointers into it would dangle. Nothing touches the map between this
            // call and the use of the pointers.
            recoger(m, nodos, claves);
            // About one change in three removes a key and the others overwrite a value. If earlier
            // changes have emptied the map, both lists are empty and nothing is done.
            if (hasta(3) == 0 && !claves.empty()) {
                auto& [dueno, clave] = claves[hasta(claves.size())];
                dueno->quitar(clave);
            } else if (!nodos.empty()) {
                *nodos[hasta(nodos.size())] = valor(2);
            }
        }
        return m;
    }

private:
    // Pairs each key with the map that directly holds it, so that danado can remove a key at any
    // depth.
    static void recoger(Mapa& m, std::vector<Valor*>& nodos, std::vector<std::pair<Mapa*, std::string>>& claves) {
        for (auto& [clave, v] : m) {
            claves.emplace_back(&m, clave);
            recogerValor(v, nodos, claves);
        }
    }
    // A container is listed as well as what it contains, so a change can replace a whole list or
    // just one leaf in it. List elements have no key and can therefore be replaced but not
    // removed.
    static void recogerValor(Valor& v, std::vector<Valor*>& nodos, std::vector<std::pair<Mapa*, std::string>>& claves) {
        nodos.push_back(&v);
        if (v.esLista())
            for (auto& e : v.comoLista()) recogerValor(e, nodos, claves);
        else if (v.esMapa())
            recoger(v.comoMapa(), nodos, claves);
    }

    std::mt19937_64 gen_;
    // Never empty, thanks to the keys listed by hand, as the draw in mapa needs.
    std::vector<std::string> claves_;
};

// Reads a map and, when that succeeds, writes the record's map again.
using LeerYEscribir = std::function<void(const Mapa&)>;

// Builds a fresh R for each map, so nothing read from one map can hide a failure on the next. The
// written map is thrown away: what counts is that writing does not throw or crash.
template <class R>
LeerYEscribir registro() {
    return [](const Mapa& m) {
        R r;
        r.fromMap(m);
        (void)r.toMap();
    };
}

// One reader under test. The name is used in failure messages.
struct LectorAleatorio {
    const char* nombre;
    const char* fixture;  // a valid map to damage, or nullptr
    LeerYEscribir leer;
};

// Built once and shared by both tests. Readers without a fixture take part only in the test with
// purely random maps.
const std::vector<LectorAleatorio>& lectores() {
    static const std::vector<LectorAleatorio> todos{
        {"CopiaUserDieta", "modelos/copiaUserDieta.json",
         [](const Mapa& m) {
             const auto r = CopiaUserDieta::fromCopyFirestore(m, 1);
             (void)CopiaUserDieta::toCopyFirestore(r.dieta, r.alimentos, r.requerimiento);
         }},
        {"CopiaProductor", "modelos/copiaProductor.json",
         [](const Mapa& m) {
             // The diets are read but not written back here, as toFirestore wants them as finished
             // maps. Writing a diet is exercised by the CopiaUserDieta entry above.
             const auto r = CopiaProductor::leer(m);
             (void)CopiaProductor::toFirestore(r.productor, {}, r.registros);
         }},
        {"UserDieta", nullptr,
         [](const Mapa& m) {
             UserDieta d;
             d.fromMapNoAlimOrReq(m);
             (void)d.toMapNoAlimOrReq();
         }},
        {"AlimentosDietas", nullptr,
         [](const Mapa& m) {
             AlimentosDietas a;
             a.FromMap(m);
             (void)a.toMap();
         }},
        {"Alimentos", "modelos/alimentos.json", registro<Alimentos>()},
        {"Requeriments", nullptr, [](const Mapa& m) { Requeriments{}.fromMap(m); }},
        {"RequerimentsDietas", nullptr,
         [](const Mapa& m) {
             // Given an id when built, so it cannot go through registro, which default-constructs
             // its record.
             RequerimentsDietas r(1);
             r.fromMap(m);
             (void)r.toMap();
         }},
        {"AnalisisDeDigestion", "modelos/analisisDeDigestion.json", registro<AnalisisDeDigestion>()},
        {"SeparadorDeParticulas3", "modelos/separadorDeParticulas3.json", registro<SeparadorDeParticulas3>()},
        {"SeparadorDeParticulas4", "modelos/separadorDeParticulas4.json", registro<SeparadorDeParticulas4>()},
        {"Rumia", "modelos/rumia.json", registro<Rumia>()},
        {"ScoreHeces", "modelos/scoreHeces.json", registro<ScoreHeces>()},
        {"CondicionCorporal", "modelos/condicionCorporal.json", registro<CondicionCorporal>()},
        {"CorralRumia", nullptr, registro<CorralRumia>()},
        {"CorralScoreHeces", nullptr, registro<CorralScoreHeces>()},
        {"CorralCondicionCorporal", nullptr, registro<CorralCondicionCorporal>()},
    };
    return todos;
}

// Lets ErrorLecturaMapa pass and reports any other standard exception under the reader's name.
// ADD_FAILURE does not stop the test, so the remaining rounds and readers still run.
void leerSinEscapes(const LectorAleatorio& lector, const Mapa& mapa) {
    try {
        lector.leer(mapa);
    } catch (const ErrorLecturaMapa&) {
        // The expected refusal.
    } catch (const std::exception& e) {
        ADD_FAILURE() << lector.nombre << ": " << e.what();
    }
}

// Rounds per reader: with 16 readers that makes 6400 random maps, and with the 9 that have a
// fixture 3600 damaged ones.
constexpr int kRondas = 400;

TEST(LecturaAleatoria, mapasAlAzar) {
    // The seed is fixed so that a failure can be repeated. All readers draw from this one
    // sequence, so inserting a reader changes the maps of those after it.
    Azar azar(20240301);
    for (const auto& lector : lectores())
        for (int i = 0; i < kRondas; ++i) leerSinEscapes(lector, azar.mapa(3));
}

TEST(LecturaAleatoria, mapasValidosDanados) {
    Azar azar(7);
    for (const auto& lector : lectores()) {
        if (!lector.fixture) continue;
        const Mapa valido = pruebas::mapaFixture(lector.fixture);
        // Each round damages the valid map anew, so damage never builds up beyond three changes.
        for (int i = 0; i < kRondas; ++i) leerSinEscapes(lector, azar.danado(valido));
    }
}

}  // namespace
}  // namespace ralvenix
