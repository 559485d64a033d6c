// Random and malformed maps fed to every map reader: each either reads a record or raises
// ErrorLecturaMapa, and whatever it reads writes a map that reads back to the same map.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>

#include "ModelosFirebase/CambioTipos.h"
#include "ModelosFirebase/EjemplosRegistros_apoyo.h"
#include "ModelosFirebase/FormaMapa.h"
#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/ModeloUsuarioFirebase.h"

using namespace ralvenix;

namespace {

// Keys the readers know, so that random maps hit real rules and not only unknown keys.
const char* const kClaves[] = {
    "uid", "nombre", "nombreMinusculas", "descripcion", "tipos", "creacionUsuario", "eliminado", "tipoAlimento",
    "ingredientesConcentrado", "usarPrecioManualConcentrado", "precioManualConcentrado", "fechaActualizacion",
    "componentesNutricionales", "idComponente", "valor", "uidAlimento", "porcentajeBH", "costoKg", "tipoModelo",
    "restricciones", "fechaCreacion", "tipoGanado", "idNutriente", "condicion", "minimo", "maximo", "rango",
    "rangoLimite", "observaciones", "activo", "color", "usarEnSolver", "usoSolverConfigurado", "cantidad",
    "tipoRestriccion", "penalizacion", "cantidadMinima", "cantidadMaxima", "penalizacionDeficit",
    "penalizacionExceso", "optimo", "limiteDuroMinimo", "limiteDuroMaximo", "correo-electronico", "especie",
    "telefono", "desconocida", ""};

// Texts picked to sit on the edges of the parsers: numbers with spaces, a decimal comma or an
// exponent too large for a double, enum names in right and wrong case, dates with and without a
// zone, a day that does not exist, and bytes that are not valid UTF-8.
const char* const kTextos[] = {
    "", " ", "12.5", " 3.5 ", "3,5", "NaN", "-Infinity", "1e400", "0x1F", "minimo", "Rango", "rangoLimite", "dura",
    "flexible", "concentrado", "Ovinos", "torvial", "2024-05-01 10:00:00.000", "2024-05-01T10:00:00Z",
    "+999999-01-01T00:00:00Z", "-000001-01-01", "2024-02-30", "ayer", "\xFF\xFE", "Ñ\u00A0\u3000", "\xC3"};

// Source of random values, texts and maps. Every draw goes through the one engine, so a seed
// repeats the same run within a build, and adding or removing a draw anywhere shifts all the
// values after it.
class Azar {
public:
    explicit Azar(std::uint32_t semilla) : motor_(semilla) {}

    // Draws from 0 to n - 1. n must be at least 1, because n - 1 wraps around for 0 and the result
    // would be useless as an index; callers check for empty containers first.
    std::size_t hasta(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(motor_); }

    std::string texto() {
        // Three draws in four pick a prepared text. The fourth builds 0 to 11 arbitrary bytes,
        // which may include zero bytes and broken UTF-8.
        if (hasta(4) > 0) return kTextos[hasta(std::size(kTextos))];
        std::string t;
        for (std::size_t i = hasta(12); i > 0; --i) t += static_cast<char>(hasta(256));
        return t;
    }

    // profundidad counts the lists and maps around the value and is what ends the recursion.
    Valor valor(int profundidad = 0) {
        const std::int64_t enteros[] = {0, 1, -1, 3, 202, std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max()};
        const double decimales[] = {0.0, -0.0, 5.0, 12.5, 1e308, -1e-320, std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity()};
        // Below depth 3 there are eleven cases, the last two being a list and a map. From depth 3
        // on the draw stops at 8, so just the plain values remain: a list at depth 0 can hold one
        // at 1 and that one at 2, whose elements are plain.
        switch (hasta(profundidad < 3 ? 11 : 9)) {
            case 0: return Valor();
            case 1: return Valor(hasta(2) == 0);
            case 2: return Valor(enteros[hasta(std::size(enteros))]);
            case 3: return Valor(decimales[hasta(std::size(decimales))]);
            case 4:
            // Text takes two of the cases, which makes it twice as likely as any other kind.
            case 5: return Valor(texto());
            case 6: {
                // The extreme seconds do not fit in 64 bits once turned into microseconds, so a
                // reader that multiplies without checking would overflow.
                const std::int64_t segundos[] = {0, -62'135'596'801, 253'402'300'800, 1'714'557'600,
                                                 std::numeric_limits<std::int64_t>::max(),
                                                 std::numeric_limits<std::int64_t>::min()};
                // The last two lie just outside the 0 to 999'999'999 range of nanoseconds within a
                // second.
                const std::int32_t nanos[] = {0, 999'999'999, -1, 1'000'000'000};
                return Valor(MarcaTiempo{segundos[hasta(std::size(segundos))], nanos[hasta(std::size(nanos))]});
            }
            case 7: return Valor(MarcaTiempoServidor{});
            // Years go from 1 to 9999 and months from 1 to 12; the day stays at 1 so that each
            // combination is a real date.
            case 8: return Valor(FechaHora::utc(1 + static_cast<int>(hasta(9999)), 1 + static_cast<int>(hasta(12)), 1));
            case 9: {
                Lista l;
                // The count is drawn once, when i is set, giving 0 to 3 elements.
                for (std::size_t i = hasta(4); i > 0; --i) l.push_back(valor(profundidad + 1));
                return Valor(std::move(l));
            }
            default: return Valor(mapa(profundidad + 1));
        }
    }

    Mapa mapa(int profundidad = 0) {
        Mapa m;
        // Makes 0 to 5 draws, and the same key may come up more than once. The depth is passed on
        // unchanged because valor raises it when it opens a nested list or map.
        for (std::size_t i = hasta(6); i > 0; --i) m.poner(kClaves[hasta(std::size(kClaves))], valor(profundidad));
        return m;
    }

    // A few changes at random places of a valid map: a key set to a random value, or removed.
    void mutar(Mapa& raiz) {
        // One to three changes, each starting again from the root.
        for (std::size_t n = 1 + hasta(3); n > 0; --n) {
            Mapa* m = &raiz;
            // Walk down into nested maps (also inside lists) for a while.
            for (int paso = 0; paso < 4 && hasta(2) == 0; ++paso) {
                // Holds pointers into the map being walked. They stay valid because nothing is
                // modified until the walk ends, and the next round collects them anew after the
                // change.
                std::vector<Mapa*> hijos;
                for (auto& [k, v] : *m) {
                    if (v.esMapa()) hijos.push_back(&v.comoMapa());
                    // Looks one level into a list, so maps inside a list of lists are not reached.
                    if (v.esLista())
                        for (auto& e : v.comoLista())
                            if (e.esMapa()) hijos.push_back(&e.comoMapa());
                }
                // With no nested map left, the change is made in the deepest map reached so far.
                if (hijos.empty()) break;
                m = hijos[hasta(hijos.size())];
            }
            // The empty check comes first because hasta cannot take 0. About one change in three
            // removes a key, and an empty map always gets a new one instead.
            if (!m->empty() && hasta(3) == 0) {
                auto it = m->begin();
                std::advance(it, static_cast<std::ptrdiff_t>(hasta(m->size())));
                // The key is copied into its own string, so the argument does not refer to the
                // entry that is being removed.
                m->quitar(std::string(it->first));
            } else {
                // Starts at depth 1, which leaves the new value one level less of nesting than a
                // value drawn from the top.
                m->poner(kClaves[hasta(std::size(kClaves))], valor(1));
            }
        }
    }

private:
    std::mt19937 motor_;
};

// One reader under test. valido builds a new map on each call, so the changes made in one round do
// not carry over to the next.
struct LectorConNombre {
    const char* nombre;
    std::function<Mapa()> valido;
    std::function<Mapa(const Mapa&)> leerYEscribir;  // may raise ErrorLecturaMapa
};

// Builds the entry for a type whose fromMap accepts a map and whose result has toMap, hiding the
// type behind a plain map-to-map function so that one loop can run them all.
template <typename T>
LectorConNombre lector(const char* nombre, std::function<Mapa()> valido) {
    return {nombre, std::move(valido), [](const Mapa& m) { return T::fromMap(m).toMap(); }};
}

// A new record type joins the random test by getting an entry here. Each one needs a valid sample,
// because the mutated half of the inputs starts from it.
std::vector<LectorConNombre> lectores() {
    return {
        {"ModeloAlimentoBase", [] { return pruebas::alimentoEjemplo().toMap(); },
         [](const Mapa& m) { return ModeloAlimentoBase::fromMap(m).toMap(); }},
        lector<ModeloRequerimiento>("ModeloRequerimiento", [] { return pruebas::requerimientoEjemplo().toMap(); }),
        lector<RestriccionNutricional>("RestriccionNutricional",
                                       [] { return pruebas::requerimientoEjemplo().restricciones[3].toMap(); }),
        lector<ValorComponenteNutricional>("ValorComponenteNutricional", [] { return ValorComponenteNutricional{1, 2}.toMap(); }),
        lector<IngredienteConcentrado>("IngredienteConcentrado", [] { return IngredienteConcentrado{"a", 1, 2}.toMap(); }),
        lector<ConfiguracionRestriccionSimple>("ConfiguracionRestriccionSimple",
                                               [] { return ConfiguracionRestriccionSimple{}.toMap(); }),
        lector<ConfiguracionRango>("ConfiguracionRango", [] { return ConfiguracionRango{}.toMap(); }),
        lector<ConfiguracionOptimo>("ConfiguracionOptimo", [] { return ConfiguracionOptimo{}.toMap(); }),
        lector<ConfiguracionLimiteDuro>("ConfiguracionLimiteDuro", [] { return ConfiguracionLimiteDuro{}.toMap(); }),
        lector<ConfiguracionRangoLimite>("ConfiguracionRangoLimite", [] { return ConfiguracionRangoLimite{}.toMap(); }),
        lector<ModeloUsuarioFirebase>("ModeloUsuarioFirebase", [] { return ModeloUsuarioFirebase{"a", "b", "c", "d"}.toMap(); }),
    };
}

TEST(LectoresMapa, MapasAlAzarNuncaRompenUnLector) {
    for (const auto& l : lectores()) {
        SCOPED_TRACE(l.nombre);
        // Each reader gets a new generator with the same seed, so its inputs do not depend on the
        // readers that ran before it.
        Azar azar(20240501);
        int leidos = 0;
        for (int i = 0; i < 1500; ++i) {
            // Even rounds use a wholly random map and odd rounds a valid one with a few changes,
            // 750 of each. The second kind gets past the first required keys and reaches the
            // nested rules.
            Mapa entrada = i % 2 == 0 ? azar.mapa() : l.valido();
            if (i % 2 == 1) azar.mutar(entrada);
            try {
                Mapa escrito = l.leerYEscribir(entrada);
                ++leidos;
                // What was read writes a map that reads back to itself.
                EXPECT_EQ(l.leerYEscribir(escrito), escrito) << Valor(entrada).aTexto();
            } catch (const ErrorLecturaMapa&) {
            } catch (const std::exception& e) {
                // Any other standard exception counts as a failure, and the input is printed so
                // that the case can be repeated on its own.
                ADD_FAILURE() << "error inesperado: " << e.what() << " con " << Valor(entrada).aTexto();
            }
        }
        // Guards against a reader that refuses every input, for which the loop above would check
        // nothing.
        EXPECT_GT(leidos, 0);
    }
}

TEST(LectoresMapa, FechasAlAzarNuncaFallan) {
    Azar azar(7);
    for (int i = 0; i < 3000; ++i) {
        // Draws at depth 0, so lists, maps, nulls and out-of-range timestamps reach the date
        // reader as well as texts.
        Valor v = azar.valor();
        EXPECT_NO_THROW(CambioTipos::dynamicToDate(v)) << v.aTexto();
    }
}

TEST(LectoresMapa, NombresAlAzarSeNormalizan) {
    Azar azar(11);
    for (int i = 0; i < 3000; ++i) {
        // Includes random bytes, so normalizing must also settle after one pass on text that is
        // not valid UTF-8.
        std::string t = azar.texto();
        std::string clave = ModeloAlimentoBase::normalizarNombre(t);
        EXPECT_EQ(ModeloAlimentoBase::normalizarNombre(clave), clave);  // idempotent
    }
}

}  // namespace
