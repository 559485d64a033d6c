// The diet editor's optimisation on the in-process optimiser: real requests from the
// calculation state, solved by the optimiser's core, read back and applied.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"
#include "servicios/dietaNueva/RestriccionesPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using namespace std::chrono_literals;

namespace {

// One diet line of a case: the feed, its price and, when given, the restriction on how much of it
// goes in. A row of two values such as {maiz(), 5} leaves the inclusion empty.
struct LineaCaso {
    LineaCaso(ModeloAlimentoBase a, double p, std::optional<RestriccionIngrediente> i = std::nullopt)
        : alimento(std::move(a)), precio(p), inclusion(std::move(i)) {}
    ModeloAlimentoBase alimento;
    double precio;
    std::optional<RestriccionIngrediente> inclusion;
};

using Inclusion = RestriccionIngrediente;

// Ids used both to build restrictions and to read the balance back. kPeFdn is the exception:
// cumpleTodo skips it, since a bound on it does not reach the solution.
constexpr std::int64_t kMS = 1, kPeFdn = 3, kPC = 202, kMet = 203, kLys = 204, kFDN = 214, kEE = 216;

// A value kept within a millionth of its bound, relative to the bound.
void dentroDe(double valor, double limite, bool minimo, const std::string& que) {
    // The floor of 1 keeps the margin from vanishing for small bounds: a limit of 16 allows
    // 1.6e-5, while limits of 0.5 or 0 allow 1e-6.
    const double tolerancia = 1e-6 * std::max(1.0, std::abs(limite));
    if (minimo)
        EXPECT_GE(valor, limite - tolerancia) << que;
    else
        EXPECT_LE(valor, limite + tolerancia) << que;
}

// Every hard bound of `r` holds for `valor`.
template <typename R>
void cumpleCotasDuras(double valor, const R& r, const std::string& que) {
    // A flexible bound is passed over, because a correct solution may break it and pay the
    // penalty.
    auto simple = [&](const ConfiguracionRestriccionSimple& c, bool minimo) {
        if (c.tipoRestriccion == EnumTipoRestriccion::dura) dentroDe(valor, c.cantidad, minimo, que);
    };
    // condicion decides which member counts: one that is filled in but not selected is ignored,
    // and a selected one that is empty checks nothing.
    if (r.condicion == EnumCondicionRestriccion::minimo && r.minimo) simple(*r.minimo, true);
    if (r.condicion == EnumCondicionRestriccion::maximo && r.maximo) simple(*r.maximo, false);
    if (r.condicion == EnumCondicionRestriccion::rango && r.rango) {
        simple(r.rango->cantidadMinima, true);
        simple(r.rango->cantidadMaxima, false);
    }
    // Only the outer limits are checked. In zona(12, 15, 16, 20, ...) a value of 13 is valid: it
    // is below the preferred 15, which costs a penalty, but above the hard 12.
    if (r.condicion == EnumCondicionRestriccion::rangoLimite && r.rangoLimite) {
        if (r.rangoLimite->limiteDuroMinimo) dentroDe(valor, r.rangoLimite->limiteDuroMinimo->valor, true, que);
        if (r.rangoLimite->limiteDuroMaximo) dentroDe(valor, r.rangoLimite->limiteDuroMaximo->valor, false, que);
    }
}

// Common steps of the optimisation tests: preparar fills the stored feeds, the diet and the
// requirement and loads the state, optimizar solves, and kgPorLinea and cumpleTodo read the
// result. preparar appends to the diet's lines, so a test that calls it twice has to clear them in
// between.
class OptimizacionEnProceso : public ProviderDietaPrueba {
protected:
    // Each line starts at 1 kg; the feeds are stored locally (a feed on two lines once).
    ProviderDietaNuevo& preparar(const std::vector<LineaCaso>& lineas,
                                 std::vector<RestriccionNutricional> restricciones, std::string base = "bh") {
        // Uids already stored in this call. For maize, soya and maize again, two feeds are stored
        // but three lines are added.
        std::vector<std::string> guardados;
        for (const LineaCaso& l : lineas) {
            if (std::find(guardados.begin(), guardados.end(), l.alimento.uid) == guardados.end()) {
                almacen->agregar(l.alimento);
                guardados.push_back(l.alimento.uid);
            }
            // Added for each case row, repeated feeds included, so that positions in the diet
            // match positions in `lineas`.
            dieta->ingredientes.push_back(linea(l.alimento.uid, 1, l.precio));
        }
        requerimiento->restricciones = std::move(restricciones);
        // Loaded only now, once the feeds, lines and restrictions are in place; the entries that
        // take the inclusions below come from the loaded state.
        auto& estado = cargado();
        // Matched by position, not by uid: two lines of the same feed can carry different
        // inclusions, and an empty one leaves its line unrestricted.
        for (std::size_t i = 0; i < lineas.size(); ++i)
            estado.alimentos()[i]->restriccionIngrediente = lineas[i].inclusion;
        estado.fijarObjetivoOptimizacion(10, std::move(base));  // the basis; each case sends its own target
        estado.usarServicioSolver(ServicioSolver::enProceso(30s));
        return estado;
    }

    void optimizar(ProviderDietaNuevo& estado, double kg) {
        esperar(estado.enviarDietaSolver(kg));
        // The message is read only when the assertion fails, which is when there is one. A failure
        // returns from this helper alone, so the calling test still runs its own checks.
        ASSERT_FALSE(estado.mensajeError) << estado.mensajeError->mensaje;
    }

    // As-fed amounts in line order, so index i is row i of the case, also when the target is in
    // dry matter.
    std::vector<double> kgPorLinea() const {
        std::vector<double> kg;
        for (const auto& l : dieta->ingredientes) kg.push_back(l->kgBH);
        return kg;
    }

    // The balance after the solution keeps every hard bound that was applied, and the total.
    void cumpleTodo(const ProviderDietaNuevo& estado, double kg) {
        // Skips what is not meant to bind: inactive restrictions, those kept out of the solver,
        // and kPeFdn.
        for (const RestriccionNutricional& r : estado.requerimiento().restricciones)
            if (r.activo && r.usarEnSolver && r.idNutriente != kPeFdn)
                cumpleCotasDuras(estado.balance.valor(r.idNutriente), r, "nutriente " + std::to_string(r.idNutriente));
        // Inclusion bounds are compared with as-fed kilograms whatever the basis of the total;
        // only the total below changes with it.
        for (const auto& entrada : estado.alimentos()) {
            EXPECT_GE(entrada->ingrediente->kgBH, 0);
            if (entrada->restriccionIngrediente && entrada->restriccionIngrediente->activo)
                cumpleCotasDuras(entrada->ingrediente->kgBH, *entrada->restriccionIngrediente, entrada->alimento.uid);
        }
        const double total = estado.baseKgTotales == "ms" ? estado.kgMSTotales : estado.kgBHTotales;
        // The margin grows with the target: 2.5e-5 kg for 25 kg.
        EXPECT_NEAR(total, kg, 1e-6 * kg);
    }
};

// A case that has a solution. Its mix is not written down, only the bounds it must keep, so a row
// needs no worked-out answer.
struct CasoFactible {
    const char* nombre;
    std::vector<LineaCaso> lineas;
    std::vector<RestriccionNutricional> restricciones;
    std::string base;
    double kg;
};

class Factible : public OptimizacionEnProceso, public testing::WithParamInterface<CasoFactible> {};

// Checks the balance the state computes after applying the solution, not figures reported by the
// optimiser.
TEST_P(Factible, ElBalanceCumpleCadaCotaDura) {
    const CasoFactible& caso = GetParam();
    auto& estado = preparar(caso.lineas, caso.restricciones, caso.base);
    optimizar(estado, caso.kg);
    cumpleTodo(estado, caso.kg);
}

// Rows differ in the kind of bound and in the basis. In InclusionesDeCadaTipo, maize stops at 2 kg
// and silage at 8, so soya and alfalfa must supply at least 15 of the 25 kg. The array has to stay
// above the instantiation, which takes its values from it.
const CasoFactible kFactibles[] = {
    {"MediaMinimaYMaxima",
     {{maiz(), 5}, {soya(), 12}, {alfalfa(), 4}},
     {sobre(kPC, minimo(cota(16))), sobre(kFDN, maximo(cota(30)))},
     "bh",
     25},
    {"MateriaSecaYRangoEnBaseSeca",
     {{maiz(), 5}, {soya(), 12}, {ensilado(), 1.5}, {agua(), 0}},
     {sobre(kMS, minimo(cota(50))), sobre(kPC, rango(cota(14), cota(18)))},
     "ms",
     20},
    {"SumasDeAminoacidos",
     {{maiz(), 5}, {soya(), 12}, {alfalfa(), 4}},
     {sobre(kLys, minimo(cota(100))), sobre(kMet, maximo(cota(2.5)))},
     "bh",
     25},
    {"InclusionesDeCadaTipo",
     {{maiz(), 5, maximo<Inclusion>(cota(2))},
      {soya(), 12},
      {alfalfa(), 4, minimo<Inclusion>(cota(3))},
      {ensilado(), 1.5, rango<Inclusion>(cota(4), cota(8))}},
     {sobre(kPC, minimo(cota(14)))},
     "bh",
     25},
    {"ZonaConLimitesDuros",
     {{maiz(), 5}, {soya(), 12}, {alfalfa(), 4}},
     {sobre(kPC, zona(12, 15, 16, 20, 100, 100))},
     "bh",
     20},
    {"ZonaDeInclusionEnBaseSeca",
     {{maiz(), 5, zona<Inclusion>(1, 3, 4, 6, 10, 10)}, {soya(), 12}},
     {sobre(kPC, minimo(cota(13)))},
     "ms",
     18},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(OptimizacionEnProceso, Factible, testing::ValuesIn(kFactibles),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Maize (MS 88, PC 9, 5 per kg) and soya (MS 89, PC 48, 12 per kg) for 10 kg as fed with
// at least 16 % PC: the cheapest mix has just enough soya,
// 0.88·a·(9−16) + 0.89·b·(48−16) = 0 with a + b = 10.
TEST_F(OptimizacionEnProceso, MezclaMasBarataDeDosAlimentos) {
    auto& estado = preparar({{maiz(), 5}, {soya(), 12}}, {sobre(kPC, minimo(cota(16)))});
    optimizar(estado, 10);
    // From the equation above, 0.88 × 7 = 6.16 and 0.89 × 32 = 28.48, which add up to 34.64; soya
    // is then about 1.778 kg and maize 8.222 kg.
    const double soyaKg = 10 * 6.16 / 34.64;
    EXPECT_NEAR(kgPorLinea()[0], 10 - soyaKg, 1e-6);
    EXPECT_NEAR(kgPorLinea()[1], soyaKg, 1e-6);
    EXPECT_NEAR(estado.balance.valor(kPC), 16, 1e-6);
    // All maize would cost 50, and each kg of soya adds 7: 50 + 7 × 1.778 is about 62.45.
    EXPECT_NEAR(estado.costoRacion, 5 * (10 - soyaKg) + 12 * soyaKg, 1e-6);
}

// Each kg of soya in place of maize costs 7 and lowers the protein shortfall by 34.64
// (% × kg of dry matter): below a penalty of 7 / 34.64 the shortfall is cheaper.
TEST_F(OptimizacionEnProceso, CotaFlexibleAUnoYOtroLadoDelEquilibrio) {
    {
        // At 0.15 a kg of soya saves 0.15 × 34.64 = 5.20 in penalty and costs 7 more, so the mix
        // stays all maize and the 16 % is missed.
        auto& estado = preparar({{maiz(), 5}, {soya(), 12}}, {sobre(kPC, minimo(cota(16, 0.15)))});
        optimizar(estado, 10);
        EXPECT_NEAR(kgPorLinea()[0], 10, 1e-9);
        EXPECT_EQ(kgPorLinea()[1], 0);
    }
    // preparar appends, so without this the second run would solve four lines instead of two.
    dieta->ingredientes.clear();
    {
        // At 0.25 the saving is 8.66 per kg of soya, more than the 7 it costs, so soya goes in
        // until the shortfall is gone at 16 %.
        auto& estado = preparar({{maiz(), 5}, {soya(), 12}}, {sobre(kPC, minimo(cota(16, 0.25)))});
        optimizar(estado, 10);
        EXPECT_NEAR(estado.balance.valor(kPC), 16, 1e-6);
    }
}

// Below the zone the deficit is paid per unit; a cheap deficit stops at the hard limit.
TEST_F(OptimizacionEnProceso, ZonaPagaSusPenalizacionesSinCruzarLosLimites) {
    struct Caso {
        // Maize alone gives 9 % PC, below both values, so soya is needed either way. A deficit
        // price of 1000 makes it worth reaching the zone at 15; at 0.01 only the hard limit of 12
        // brings soya in.
        double deficit, esperado;
    } casos[] = {{1000, 15}, {0.01, 12}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.deficit);
        dieta->ingredientes.clear();
        auto& estado = preparar({{maiz(), 5}, {soya(), 12}}, {sobre(kPC, zona(12, 15, 17, 20, caso.deficit, 1000))});
        optimizar(estado, 10);
        EXPECT_NEAR(estado.balance.valor(kPC), caso.esperado, 1e-6);
    }
}

// Restrictions that do not apply leave the cheapest feed alone.
TEST_F(OptimizacionEnProceso, LoQueNoSeAplicaNoLimita) {
    // Would force soya in if it applied, as maize has only 9 % PC.
    auto inactiva = sobre(kPC, minimo(cota(30)));
    inactiva.activo = false;
    auto fueraDelSolver = sobre(kFDN, minimo(cota(13)));
    fueraDelSolver.usarEnSolver = false;
    auto peFdn = sobre(kPeFdn, minimo(cota(99)));
    // The flag is switched on so that what leaves this restriction out is its nutrient, not the
    // flag tested just above.
    peFdn.usarEnSolver = true;
    // If it counted, soya would take at least 4 of the 10 kg and the zero expected below would
    // fail.
    auto inclusionInactiva = minimo<Inclusion>(cota(4));
    inclusionInactiva.activo = false;
    auto& estado = preparar({{maiz(), 5}, {soya(), 12, inclusionInactiva}}, {inactiva, fueraDelSolver, peFdn});
    optimizar(estado, 10);
    EXPECT_NEAR(kgPorLinea()[0], 10, 1e-9);
    EXPECT_EQ(kgPorLinea()[1], 0);
}

// The minimum of 3 kg belongs to the third line alone. Both maize lines have the same feed and
// price, so how the rest is split between them does not change the cost; the test checks the
// minimum and the totals and fixes no exact split.
TEST_F(OptimizacionEnProceso, UnAlimentoEnDosLineasRecibeUnaCantidadPorLinea) {
    auto& estado = preparar({{maiz(), 5}, {soya(), 12}, {maiz(), 5, minimo<Inclusion>(cota(3))}},
                            {sobre(kPC, minimo(cota(16)))});
    optimizar(estado, 10);
    EXPECT_GE(kgPorLinea()[2], 3 - 1e-6);
    cumpleTodo(estado, 10);
}

// A case without a solution. It has no basis or target because the test always asks for 10 kg as
// fed, which is why the messages say "10.0 kg base húmeda".
struct CasoInviable {
    const char* nombre;
    std::vector<LineaCaso> lineas;
    std::vector<RestriccionNutricional> restricciones;
    std::string mensaje;
};

class Inviable : public OptimizacionEnProceso, public testing::WithParamInterface<CasoInviable> {};

// The editor's text: what it cuts into sections, and no line changes.
TEST_P(Inviable, ElEditorRecibeElDiagnostico) {
    const CasoInviable& caso = GetParam();
    auto& estado = preparar(caso.lineas, caso.restricciones);
    esperar(estado.enviarDietaSolver(10));
    // Stops the test here when there is no message, since the next line reads it.
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje, caso.mensaje);
    // preparar starts each line at 1 kg, so all ones means that the failed run applied nothing.
    EXPECT_EQ(kgPorLinea(), std::vector<double>(caso.lineas.size(), 1));
}

// This text and the note below must be defined before kInviables, whose rows are built from them
// when the program starts.
const std::string kNoSeEncontro = "No se encontró una dieta que cumpla con todas las restricciones duras.";
// Expected only where several restrictions are listed and changing any one of them is enough; a
// single blocking restriction, or a conflict that no single change solves, goes without it.
const std::string kNota =
    "\n\nNota: estas restricciones son alternativas para destrabar la dieta. No es necesario modificar todas; ajusta "
    "una, conserva las demás y vuelve a optimizar.";

// Inclusion minimums of 6 and 6 kg need 12 of the 10 available, so either minimum or the total can
// give way. In DosCotasEnConflicto, 30 % PC needs at least 10 × 18.48 / 34.5, about 5.36 kg of
// soya, and no mix with that much soya reaches 3.5 % EE. Adding the FDN minimum makes a conflict
// that no single change resolves, which selects the other heading and suggestion.
const CasoInviable kInviables[] = {
    {"NutrienteSinFuente",
     {{maiz(), 5}, {alfalfa(), 4}},
     {sobre(kPC, minimo(cota(10))), sobre(kLys, minimo(cota(50)))},
     kNoSeEncontro +
         "\n\nNo hay alimentos fuente para: Lisina (Lys)."
         "\n\nRestricciones que bloquean la solución:\n• Lisina (Lys): Restricción dura (mínimo 50.0 %)"
         "\n\nSugerencia: Agrega un alimento que aporte Lisina (Lys) o quita esas restricciones."},
    {"DosCotasEnConflicto",
     {{maiz(), 5}, {soya(), 12}},
     {sobre(kPC, minimo(cota(30))), sobre(kEE, minimo(cota(3.5)))},
     kNoSeEncontro +
         "\n\nRestricciones que bloquean la solución:"
         "\n• Proteína Cruda (PC): Restricción dura (mínimo 30.0 %)"
         "\n• Extracto Etéreo (EE): Restricción dura (mínimo 3.5 %)" +
         kNota +
         "\n\nSugerencia: Cambia a Flexible una de las restricciones señaladas o agrega alimentos que aporten lo que "
         "falta."},
    {"NingunaQuitaSolaLaDestraba",
     {{maiz(), 5}, {soya(), 12}},
     {sobre(kPC, minimo(cota(30))), sobre(kEE, minimo(cota(3.5))), sobre(kFDN, minimo(cota(20)))},
     kNoSeEncontro +
         "\n\nNingún cambio de una sola restricción destraba la dieta. Restricciones duras que intervienen:"
         "\n• Proteína Cruda (PC): Restricción dura (mínimo 30.0 %)"
         "\n• Extracto Etéreo (EE): Restricción dura (mínimo 3.5 %)"
         "\n• Fibra Detergente Neutra (FDN): Restricción dura (mínimo 20.0 %)"
         "\n• Cantidad total: Objetivo (10.0 kg base húmeda)"
         "\n\nSugerencia: Cambia a Flexible varias de las restricciones duras que intervienen, o agrega alimentos "
         "que aporten lo que falta."},
    {"InclusionesMinimasSobreElTotal",
     {{maiz(), 5, minimo<Inclusion>(cota(6))}, {soya(), 12, minimo<Inclusion>(cota(6))}},
     {},
     kNoSeEncontro +
         "\n\nRestricciones que bloquean la solución:"
         "\n• Alimento maiz: Inclusión dura (mínimo 6.0 kg)"
         "\n• Alimento soya: Inclusión dura (mínimo 6.0 kg)"
         "\n• Cantidad total: Objetivo (10.0 kg base húmeda)" +
         kNota +
         "\n\nSugerencia: Cambia a Flexible una de las restricciones señaladas, o aumenta la cantidad total de la "
         "dieta (10.0 kg base húmeda), o agrega alimentos que aporten lo que falta."},
};

INSTANTIATE_TEST_SUITE_P(OptimizacionEnProceso, Inviable, testing::ValuesIn(kInviables),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
