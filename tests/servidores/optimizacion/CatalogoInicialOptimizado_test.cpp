// Every starter requirement set, optimised with every starter feed through the program's own
// optimiser at the reference prices of docs/catalogo.md and at prices that make mineral
// sources, urea and fats the cheapest feeds: each answer is a ration, keeps the published
// guidance for the class the set names, and never fills the ration with a mineral source,
// urea or added fat. A set whose bounds contradict each other fails here, before it ships;
// the per-set table of docs/catalogo.md is the reference-price ration computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModelosFirebase/CatalogoInicial.h"
#include "ModelosFirebase/CatalogoNutrientes.h"
#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/RestriccionIngrediente.h"
#include "base/Json.h"
#include "optimizacion/Optimizador.h"

namespace ralvenix {
namespace {

// The catalogue's nutrient ids, in a namespace of their own so that a unity batch that also
// includes the calculation's id names sees no second kEE beside them.
namespace ids {
constexpr std::int64_t kMS = 1, kForraje = 2, kNDT = 100, kENL = 102, kPC = 202, kFDN = 214, kAlmidon = 200,
                       kEE = 216, kCa = 230, kP = 231, kMg = 232, kK = 233, kS = 234, kNa = 235;
}  // namespace ids

struct Catalogo {
    std::vector<ModeloAlimentoBase> alimentos;
    std::vector<ModeloRequerimiento> conjuntos;
};

const Catalogo& catalogo() {
    static const Catalogo c = [] {
        Catalogo r;
        for (const DocumentoCatalogo& d : documentosCatalogoInicial()) {
            if (d.ruta.starts_with("databaseAlimentos/"))
                r.alimentos.push_back(ModeloAlimentoBase::fromMap(d.datos));
            else
                r.conjuntos.push_back(ModeloRequerimiento::fromMap(d.datos));
        }
        return r;
    }();
    return c;
}

double valor(const ModeloAlimentoBase& a, std::int64_t id) {
    for (const auto& v : a.componentesNutricionales)
        if (v.idComponente == id) return v.valor;
    return 0;
}

bool esDeTipo(const ModeloAlimentoBase& a, std::initializer_list<const char*> tipos) {
    for (const char* t : tipos)
        if (std::find(a.tipos.begin(), a.tipos.end(), t) != a.tipos.end()) return true;
    return false;
}

// Reference prices per kg as fed, the table of docs/catalogo.md ("Reference prices").
const std::map<std::string, double> kPreciosReferencia = {
    {"ensilado-maiz", 0.9},         {"ensilado-alfalfa", 1.2},       {"ensilado-gramineas", 0.9},
    {"ensilado-sorgo", 0.7},        {"ensilado-cebada", 0.9},        {"pastura-gramineas", 0.5},
    {"heno-alfalfa", 4.0},          {"heno-alfalfa-temprano", 4.5},  {"heno-gramineas", 3.0},
    {"heno-avena", 2.8},            {"paja-trigo", 1.5},             {"maiz-molido", 5.0},
    {"maiz-rolado-vapor", 6.0},     {"maiz-humedo", 4.5},            {"sorgo-grano", 4.5},
    {"cebada-grano", 4.8},          {"trigo-grano", 5.2},            {"avena-grano", 4.5},
    {"harina-soya-expeller", 12.0}, {"harina-soya-48", 10.0},        {"soya-integral-tostada", 10.5},
    {"harina-canola", 8.0},         {"harina-algodon", 7.5},         {"semilla-algodon", 7.0},
    {"harina-girasol", 6.0},        {"gluten-maiz-60", 14.0},        {"ddgs-maiz", 6.5},
    {"gluten-feed-humedo", 2.5},    {"bagazo-cerveceria", 1.2},      {"cascarilla-soya", 4.0},
    {"pulpa-remolacha", 5.0},       {"pulpa-citricos", 4.5},         {"salvado-trigo", 4.0},
    {"melaza-cana", 4.0},           {"cascarilla-algodon", 3.5},     {"sebo", 20.0},
    {"jabones-calcicos", 28.0},     {"carbonato-calcio", 3.0},       {"fosfato-dicalcico", 15.0},
    {"sal", 3.0},                   {"bicarbonato-sodio", 10.0},     {"oxido-magnesio", 14.0},
    {"urea", 9.0},                  {"premezcla-mineral", 30.0},     {"agua", 0.001},
};

bool esMineral(const ModeloAlimentoBase& a) { return esDeTipo(a, {"minerales", "bufferRuminal"}) && valor(a, ids::kMS) > 0; }
bool esUrea(const ModeloAlimentoBase& a) { return esDeTipo(a, {"nnp"}); }
bool esGrasa(const ModeloAlimentoBase& a) { return a.uid == "inicial-sebo" || a.uid == "inicial-jabones-calcicos"; }

struct VectorPrecios {
    const char* nombre;
    std::function<double(const ModeloAlimentoBase&, double referencia)> precio;
};

// Adversarial prices: the named kind of feed costs almost nothing, the rest its reference.
const std::vector<VectorPrecios> kVectores = {
    {"referencia", [](const ModeloAlimentoBase&, double p) { return p; }},
    {"minerales casi gratis", [](const ModeloAlimentoBase& a, double p) { return esMineral(a) ? 0.01 : p; }},
    {"urea casi gratis", [](const ModeloAlimentoBase& a, double p) { return esUrea(a) ? 0.01 : p; }},
    {"grasas casi gratis", [](const ModeloAlimentoBase& a, double p) { return esGrasa(a) ? 0.01 : p; }},
    {"minerales, urea y grasas casi gratis",
     [](const ModeloAlimentoBase& a, double p) { return esMineral(a) || esUrea(a) || esGrasa(a) ? 0.01 : p; }},
    // Every feed at one price per kg as fed: dry feeds, minerals among them, are then cheap per kg of dry matter.
    {"todo al mismo precio", [](const ModeloAlimentoBase& a, double) { return a.uid == "inicial-agua" ? 0.001 : 1.0; }},
};

// Published guidance for the class each set names, kept here apart from the data so that a
// set loosened by mistake fails: {nutrient, minimum, maximum (0: none), source}. Id 1 (MS)
// is the ration's dry matter on the feed as fed.
struct Guia {
    std::int64_t id;
    double minimo;
    double maximo;
    const char* fuente;
};
const char* const kRG = "Ration Guidelines and Recommendations for Dry and Lactating Dairy Cow (NRC 2001)";
const char* const kHabitual = "práctica habitual, no cifra de tabla";
const char* const kMerck =
    "NASEM (2016) beef, table 'Dietary Mineral Requirements and Maximum Tolerable Amounts for Most Classes of Beef "
    "Cattle' (Merck Veterinary Manual)";
const char* const kOvinosMinerales = "NRC (1985) sheep macrominerals (Oregon State University Extension)";
const char* const kBeefnrc = "NASEM (2016) growing-cattle equations, beefnrc R/growingcattle.R at c57b221";
// Ca and Na ceilings near the requirement, so that limestone and salt are no filler; added fat
// (tallow, calcium soaps) stays at about 2-4 % through the EE ceiling.
const std::map<std::string, std::vector<Guia>> kGuias = {
    {"inicial-lecheras-inicio",
     {{ids::kENL, 1.85, 0, kRG},  // week 2, intake 20 % above the predicted one
      {ids::kPC, 15.9, 0, kRG},
      {ids::kCa, 0.68, 0.85, kRG},
      {ids::kP, 0.37, 0, kRG},
      {ids::kNa, 0.28, 0.45, kRG},
      {ids::kK, 1.14, 0, kRG},
      {ids::kMg, 0.24, 0, kRG},
      {ids::kS, 0.20, 0.30, kMerck},
      {ids::kEE, 0, 6, kRG},  // "< 6-7", the low end
      {ids::kFDN, 25, 36, kRG},
      {ids::kForraje, 35, 0, kHabitual},  // about NRC (2001)'s minimum 15 % forage NDF with corn silage
      {ids::kAlmidon, 0, 28, kHabitual}}},
    {"inicial-lecheras-media",
     {{ids::kENL, 1.47, 0, kRG}, {ids::kPC, 15.2, 0, kRG}, {ids::kCa, 0.61, 0.75, kRG}, {ids::kP, 0.35, 0, kRG},
      {ids::kNa, 0.23, 0.40, kRG}, {ids::kK, 1.04, 0, kRG}, {ids::kMg, 0.19, 0, kRG}, {ids::kS, 0.20, 0.30, kMerck},
      {ids::kEE, 0, 5.5, kHabitual}, {ids::kFDN, 25, 36, kRG}, {ids::kForraje, 45, 0, kHabitual},
      {ids::kAlmidon, 0, 28, kHabitual}}},
    {"inicial-lecheras-final",
     {{ids::kENL, 1.37, 0, kRG}, {ids::kPC, 14.1, 0, kRG}, {ids::kCa, 0.62, 0.75, kRG}, {ids::kP, 0.32, 0, kRG},
      {ids::kNa, 0.22, 0.40, kRG}, {ids::kK, 1.00, 0, kRG}, {ids::kMg, 0.18, 0, kRG}, {ids::kS, 0.20, 0.30, kMerck},
      {ids::kEE, 0, 5.5, kHabitual}, {ids::kFDN, 25, 40, kRG},  // NDF max: no straw as an energy diluent
      {ids::kForraje, 50, 0, kHabitual}, {ids::kAlmidon, 0, 28, kHabitual}}},
    {"inicial-lecheras-secas",
     {{ids::kENL, 1.05, 0, kRG},
      {ids::kENL, 0, 1.30, kHabitual},  // a far-off dry cow is held near her requirement
      {ids::kPC, 10.8, 0, kRG},
      {ids::kCa, 0.45, 0.60, kRG},
      {ids::kP, 0.23, 0, kRG},
      {ids::kNa, 0.10, 0.30, kRG},
      {ids::kK, 0.52, 0, kRG},
      {ids::kMg, 0.12, 0, kRG},
      {ids::kS, 0.20, 0.30, kMerck},
      {ids::kFDN, 33, 50, kRG},  // NDF max: straw no more than about a quarter of the ration
      {ids::kForraje, 60, 0, kHabitual},
      {ids::kAlmidon, 0, 20, kHabitual},
      {ids::kEE, 0, 4.5, kHabitual}}},
    {"inicial-engorda-crecimiento",
     {{ids::kNDT, 69.8, 0, kBeefnrc},  // calf intake, 300 kg, 1 kg/d
      {ids::kPC, 12.5, 0, kBeefnrc},
      {ids::kCa, 0.47, 0.70, kBeefnrc},
      {ids::kP, 0.24, 0, kBeefnrc},
      {ids::kNa, 0.06, 0, kMerck},
      {ids::kK, 0.60, 2.00, kMerck},
      {ids::kMg, 0.10, 0.40, kMerck},
      {ids::kS, 0.15, 0.30, kMerck},
      {ids::kForraje, 30, 0, kHabitual},
      {ids::kAlmidon, 0, 45, kHabitual},
      {ids::kEE, 0, 5, kHabitual}}},
    {"inicial-engorda-finalizacion",
     {{ids::kNDT, 75.7, 0, kBeefnrc},  // yearling intake, 450 kg, 1.5 kg/d
      {ids::kPC, 10.5, 0, kBeefnrc},
      {ids::kCa, 0.37, 0.70, kBeefnrc},
      {ids::kP, 0.20, 0, kBeefnrc},
      {ids::kNa, 0.06, 0, kMerck},
      {ids::kK, 0.60, 2.00, kMerck},
      {ids::kMg, 0.10, 0.40, kMerck},
      {ids::kS, 0.15, 0.30, kMerck},  // the table's maximum for rations over 85 % concentrate
      {ids::kForraje, 5, 0, kHabitual},  // finishing rations: 5-15 % roughage
      {ids::kAlmidon, 0, 60, kHabitual},
      {ids::kEE, 0, 5, kHabitual}}},
    {"inicial-ovejas-lactancia",
     {{ids::kNDT, 65, 0, "NRC (1985) sheep, table 1, ewes suckling twins, 70 kg (second-hand)"},
      {ids::kPC, 15.0, 0, "same source"},
      {ids::kCa, 0.39, 0.75, "same source"},
      {ids::kP, 0.29, 0, "same source"},
      {ids::kNa, 0.18, 0, kOvinosMinerales},
      {ids::kK, 0.80, 0, kOvinosMinerales},
      {ids::kMg, 0.18, 0.40, kOvinosMinerales},
      {ids::kS, 0.14, 0.30, kOvinosMinerales},
      {ids::kForraje, 40, 0, kHabitual},
      {ids::kFDN, 0, 40, kHabitual},  // no straw as an energy diluent for a ewe short of intake
      {ids::kMS, 35, 0, kHabitual},  // 2.8 kg of dry matter a day must fit in what a ewe eats
      {ids::kEE, 0, 5, kHabitual}}},
    {"inicial-corderos-crecimiento",
     {{ids::kNDT, 72, 0, "NRC (1985) sheep, table 1, finishing lambs, 30 kg, 295 g/d (second-hand)"},
      {ids::kPC, 14.5, 0, "NRC (2007) small ruminants, tables 15-3 and 15-4"},
      {ids::kCa, 0.51, 0.90, "NRC (1985), same row"},
      {ids::kP, 0.25, 0, "NRC (1985), same row"},
      {ids::kNa, 0.09, 0, kOvinosMinerales},
      {ids::kK, 0.50, 0, kOvinosMinerales},
      {ids::kMg, 0.12, 0.40, kOvinosMinerales},
      {ids::kS, 0.14, 0.30, kOvinosMinerales},
      {ids::kForraje, 10, 30, kHabitual},
      {ids::kMS, 60, 0, kHabitual},  // 1.3 kg of dry matter a day, not 4 kg of wet forage
      {ids::kEE, 0, 5, kHabitual}}},
};

// Ca:P, the usual guard against urinary calculi, which a set holds by a Ca minimum over
// twice (lambs) or one and a half times (steers, ewes) its P maximum.
const std::map<std::string, double> kCaPMinimo = {
    {"inicial-engorda-crecimiento", 1.5}, {"inicial-engorda-finalizacion", 1.5},
    {"inicial-ovejas-lactancia", 1.5},    {"inicial-corderos-crecimiento", 2.0},
};

// The share of dry matter that no single mineral source, urea or added fat may take. Urea is
// carried by crude protein alone, so no bound of a set can hold it to the usual 1 %: each
// diet that offers it carries that as the inclusion bound of its urea line, as here.
constexpr double kMaxMineral = 2.0;  // % of DM; a ration's limestone, salt or buffer is ~0.5-1.5 %
constexpr double kMaxUrea = 1.0;
constexpr double kMaxGrasa = 4.0;

// The urea line's inclusion bound: kg as fed for 1 % of the ration's dry matter.
Mapa inclusionUrea(const ModeloAlimentoBase& urea, double kgMs) {
    RestriccionIngrediente r;
    r.condicion = EnumCondicionRestriccion::maximo;
    ConfiguracionRestriccionSimple maximo;
    maximo.cantidad = kMaxUrea / 100 * kgMs / (valor(urea, ids::kMS) / 100);
    r.maximo = maximo;
    return r.toMap();
}

Mapa solicitud(const ModeloRequerimiento& conjunto, const VectorPrecios& precios, double kgMs) {
    Mapa requerimiento = conjunto.toMap();
    requerimiento.quitar("fechaActualizacion");
    requerimiento.quitar("fechaCreacion");
    Lista lineas;
    for (const ModeloAlimentoBase& a : catalogo().alimentos) {
        Mapa l = a.toMapSolver();
        l.poner("precio", precios.precio(a, kPreciosReferencia.at(a.uid.substr(std::string("inicial-").size()))));
        if (esUrea(a))
            l.poner("restriccionIngrediente", inclusionUrea(a, kgMs));
        else
            l.poner("restriccionIngrediente", nullptr);
        lineas.push_back(std::move(l));
    }
    return Mapa{{"requerimiento", std::move(requerimiento)},
                {"alimentos", std::move(lineas)},
                {"kgTotales", kgMs},
                {"baseKgTotales", std::string("ms")}};
}

// The answer's kg per feed, as fed and as dry matter, in catalogue order.
struct Racion {
    std::vector<double> kgBH, kgMS;
    double totalMS() const {
        double t = 0;
        for (double kg : kgMS) t += kg;
        return t;
    }
    double totalBH() const {
        double t = 0;
        for (double kg : kgBH) t += kg;
        return t;
    }
};

Racion racion(const Mapa& respuesta) {
    const auto& alimentos = catalogo().alimentos;
    Racion r{std::vector<double>(alimentos.size(), 0), std::vector<double>(alimentos.size(), 0)};
    const Lista& lineas = respuesta.buscar("alimentos")->comoLista();
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        r.kgBH[i] = lineas[i].comoMapa().buscar("kg")->comoNumero();
        r.kgMS[i] = r.kgBH[i] * valor(alimentos[i], ids::kMS) / 100;
    }
    return r;
}

// The ration's value of a nutrient as the balance shows it: a mean over dry matter, and for
// MS the dry matter in the ration as fed.
double media(const Racion& r, std::int64_t id) {
    if (id == ids::kMS) return 100 * r.totalMS() / r.totalBH();
    double suma = 0;
    for (std::size_t i = 0; i < r.kgMS.size(); ++i) suma += r.kgMS[i] * valor(catalogo().alimentos[i], id);
    return suma / r.totalMS();
}

Racion optimizada(const ModeloRequerimiento& conjunto, const VectorPrecios& precios, const std::string& caso) {
    const auto r = optimizacion::optimizarDieta(escribirJson(Valor(solicitud(conjunto, precios, 20))));
    if (r.tipo != optimizacion::RespuestaOptimizador::Tipo::solucion) {
        ADD_FAILURE() << caso << ": " << r.cuerpo;
        return {};
    }
    return racion(leerJson(r.cuerpo).comoMapa());
}

// Every bound of the set as {id, minimum or none, maximum or none}.
struct Cota {
    std::int64_t id;
    std::optional<double> minimo, maximo;
};
std::vector<Cota> cotas(const ModeloRequerimiento& conjunto) {
    std::vector<Cota> r;
    for (const RestriccionNutricional& c : conjunto.restricciones) {
        Cota k{c.idNutriente, {}, {}};
        if (c.condicion == EnumCondicionRestriccion::minimo && c.minimo) k.minimo = c.minimo->cantidad;
        if (c.condicion == EnumCondicionRestriccion::maximo && c.maximo) k.maximo = c.maximo->cantidad;
        if (c.condicion == EnumCondicionRestriccion::rango && c.rango) {
            k.minimo = c.rango->cantidadMinima.cantidad;
            k.maximo = c.rango->cantidadMaxima.cantidad;
        }
        r.push_back(k);
    }
    return r;
}

// What makes a set's bounds contradict each other on their face: a range upside down, a
// nutrient bounded twice, a bound that is not hard or not applied by the optimiser. (Bounds
// that no mix of the starter feeds meets together show as an infeasible answer below.)
std::vector<std::string> contradicciones(const ModeloRequerimiento& conjunto) {
    std::vector<std::string> r;
    std::set<std::int64_t> vistos;
    for (const RestriccionNutricional& c : conjunto.restricciones) {
        const std::string n = std::to_string(c.idNutriente);
        if (!vistos.insert(c.idNutriente).second) r.push_back(n + " acotado dos veces");
        if (!c.activo || !c.usarEnSolver) r.push_back(n + " no se aplica");
        if (c.condicion == EnumCondicionRestriccion::rango &&
            (!c.rango || c.rango->cantidadMinima.cantidad > c.rango->cantidadMaxima.cantidad))
            r.push_back(n + " con el mínimo sobre el máximo");
    }
    return r;
}

TEST(CatalogoInicialOptimizado, NingunConjuntoSeContradice) {
    ASSERT_EQ(catalogo().conjuntos.size(), kGuias.size());
    for (const ModeloRequerimiento& c : catalogo().conjuntos)
        EXPECT_EQ(contradicciones(c), std::vector<std::string>{}) << c.uid;

    // The check catches what it is for, and the optimiser refuses bounds that no mix meets.
    ModeloRequerimiento malo = catalogo().conjuntos.front();
    malo.restricciones.push_back(malo.restricciones.front().copia());
    RestriccionNutricional& pc = malo.restricciones[1];
    ASSERT_EQ(pc.idNutriente, ids::kPC);
    std::swap(pc.rango->cantidadMinima, pc.rango->cantidadMaxima);
    EXPECT_EQ(contradicciones(malo).size(), 2u);
    const auto r = optimizacion::optimizarDieta(escribirJson(Valor(solicitud(malo, kVectores.front(), 20))));
    EXPECT_EQ(r.tipo, optimizacion::RespuestaOptimizador::Tipo::inviable) << r.cuerpo;
}

TEST(CatalogoInicialOptimizado, CadaConjuntoConCadaAlimentoDaUnaRacionSensata) {
    for (const ModeloRequerimiento& conjunto : catalogo().conjuntos) {
        ASSERT_TRUE(kGuias.contains(conjunto.uid)) << conjunto.uid;
        // Every set names a source for each bound in its text and beside the bound.
        for (const RestriccionNutricional& c : conjunto.restricciones)
            EXPECT_TRUE(c.observaciones && !c.observaciones->empty()) << conjunto.uid << " " << c.idNutriente;
        EXPECT_NE(conjunto.descripcion.find("Fuentes:"), std::string::npos) << conjunto.uid;

        for (const VectorPrecios& precios : kVectores) {
            const std::string caso = conjunto.uid + ", " + precios.nombre;
            const Racion r = optimizada(conjunto, precios, caso);
            if (r.kgMS.empty()) continue;
            ASSERT_NEAR(r.totalMS(), 20, 1e-6) << caso;

            for (const Cota& k : cotas(conjunto)) {
                const double v = media(r, k.id);
                if (k.minimo) {
                    EXPECT_GE(v, *k.minimo - 1e-6) << caso << ": nutriente " << k.id;
                }
                if (k.maximo) {
                    EXPECT_LE(v, *k.maximo + 1e-6) << caso << ": nutriente " << k.id;
                }
            }
            for (const Guia& g : kGuias.at(conjunto.uid)) {
                const double v = media(r, g.id);
                if (g.minimo > 0) {
                    EXPECT_GE(v, g.minimo - 1e-6) << caso << ": nutriente " << g.id << " bajo " << g.fuente;
                }
                if (g.maximo > 0) {
                    EXPECT_LE(v, g.maximo + 1e-6) << caso << ": nutriente " << g.id << " sobre " << g.fuente;
                }
            }
            if (kCaPMinimo.contains(conjunto.uid)) {
                EXPECT_GE(media(r, ids::kCa) / media(r, ids::kP), kCaPMinimo.at(conjunto.uid) - 1e-6)
                    << caso << ": Ca:P, " << kHabitual;
            }
            for (std::size_t i = 0; i < r.kgMS.size(); ++i) {
                const ModeloAlimentoBase& a = catalogo().alimentos[i];
                const double parte = 100 * r.kgMS[i] / r.totalMS();
                if (esMineral(a)) {
                    EXPECT_LE(parte, kMaxMineral) << caso << ": " << a.nombre;
                }
                if (esUrea(a)) {
                    EXPECT_LE(parte, kMaxUrea + 1e-6) << caso << ": " << a.nombre;
                }
                if (esGrasa(a)) {
                    EXPECT_LE(parte, kMaxGrasa) << caso << ": " << a.nombre;
                }
            }
        }
    }
}

// The early-lactation set still admits the first-day diet's feeds, as a new installation's
// first diet does on screen: corn silage, steam-flaked corn, expeller soybean meal, whole
// cottonseed and limestone, with the salt, canola meal, soybean hulls and calcium soaps
// that the column's sodium, the energy and the fat ceiling call for.
const std::set<std::string> kDietaPrimerDia = {
    "inicial-ensilado-maiz",   "inicial-maiz-rolado-vapor", "inicial-harina-soya-expeller",
    "inicial-semilla-algodon", "inicial-carbonato-calcio",  "inicial-sal",
    "inicial-harina-canola",   "inicial-cascarilla-soya",   "inicial-jabones-calcicos"};

TEST(CatalogoInicialOptimizado, LaDietaDelPrimerDiaSigueSiendoPosible) {
    const ModeloRequerimiento* inicio = nullptr;
    for (const ModeloRequerimiento& c : catalogo().conjuntos)
        if (c.uid == "inicial-lecheras-inicio") inicio = &c;
    ASSERT_NE(inicio, nullptr);
    Mapa m = solicitud(*inicio, kVectores.front(), 20);
    Lista solo;
    for (Valor& l : m["alimentos"].comoLista())
        if (kDietaPrimerDia.contains(l.comoMapa().buscar("uid")->comoTexto())) solo.push_back(l);
    ASSERT_EQ(solo.size(), kDietaPrimerDia.size());
    m.poner("alimentos", std::move(solo));
    const auto r = optimizacion::optimizarDieta(escribirJson(Valor(m)));
    EXPECT_EQ(r.tipo, optimizacion::RespuestaOptimizador::Tipo::solucion) << r.cuerpo;
}

// ---- The per-set sections of docs/catalogo.md: each set's bounds and what "Optimizar" gives
// on day one, written from the data and the optimiser so that the docs cannot drift ----

std::string numero(double v, int decimales) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    return b;
}

std::string cifra(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string nombreCota(std::int64_t id) {
    if (id == ids::kMS) return "MS (% as fed)";
    if (id == ids::kENL) return "ENL (Mcal/kg)";
    const ComponenteNutricional* fila = CatalogoComponentesNutricionales::obtenerPorId(id);
    return fila ? fila->abreviatura : std::to_string(id);
}

std::string textoCota(const Cota& k) {
    if (k.minimo && k.maximo) return cifra(*k.minimo) + "–" + cifra(*k.maximo);
    return k.minimo ? "≥ " + cifra(*k.minimo) : "≤ " + cifra(*k.maximo);
}

// The set's least-cost ration at the reference prices: the feeds over 0.05 % of the dry
// matter, largest first, and the values a nutritionist reads first.
std::string racionReferencia(const ModeloRequerimiento& conjunto) {
    const Racion r = optimizada(conjunto, kVectores.front(), conjunto.uid);
    if (r.kgMS.empty()) return "No ration: the set is infeasible with the starter feeds.\n";
    std::vector<std::pair<double, std::string>> partes;
    double costo = 0;
    for (std::size_t i = 0; i < r.kgMS.size(); ++i) {
        const ModeloAlimentoBase& a = catalogo().alimentos[i];
        costo += r.kgBH[i] * kPreciosReferencia.at(a.uid.substr(std::string("inicial-").size()));
        const double parte = 100 * r.kgMS[i] / r.totalMS();
        if (parte >= 0.05) partes.emplace_back(parte, "`" + a.uid + "`");
    }
    std::sort(partes.begin(), partes.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::ostringstream t;
    t << "| feed | % of dry matter |\n|---|---|\n";
    for (const auto& [parte, uid] : partes) t << "| " << uid << " | " << numero(parte, 1) << " |\n";
    const bool lechero = conjunto.tipoGanado == EnumTipoGanado::GanadoLechero;
    t << "\nForage " << numero(media(r, ids::kForraje), 1) << " %, MS " << numero(media(r, ids::kMS), 1)
      << " % as fed, " << (lechero ? "ENL " + numero(media(r, ids::kENL), 2) + " Mcal/kg" : "NDT " + numero(media(r, ids::kNDT), 1) + " %")
      << ", PC " << numero(media(r, ids::kPC), 1) << " %, FDN " << numero(media(r, ids::kFDN), 1) << " %, EE "
      << numero(media(r, ids::kEE), 1) << " %, Almidón " << numero(media(r, ids::kAlmidon), 1) << " %, Ca "
      << numero(media(r, ids::kCa), 2) << " %, P " << numero(media(r, ids::kP), 2) << " % (Ca:P "
      << numero(media(r, ids::kCa) / media(r, ids::kP), 2) << "), Na " << numero(media(r, ids::kNa), 2) << " %, K "
      << numero(media(r, ids::kK), 2) << " %, Mg " << numero(media(r, ids::kMg), 2) << " %, S "
      << numero(media(r, ids::kS), 2) << " %; cost " << numero(costo / r.totalMS(), 2) << " per kg of dry matter, "
      << numero(costo / r.totalBH(), 2) << " per kg as fed.\n";
    return t.str();
}

std::string seccionesConjuntos() {
    std::ostringstream t;
    for (const ModeloRequerimiento& conjunto : catalogo().conjuntos) {
        t << "\n### `" << conjunto.uid << "`: " << conjunto.nombre << "\n\n"
          << "| nutrient | bound | source and column |\n|---|---|---|\n";
        const std::vector<Cota> k = cotas(conjunto);
        for (std::size_t i = 0; i < k.size(); ++i)
            t << "| " << nombreCota(k[i].id) << " | " << textoCota(k[i]) << " | "
              << conjunto.restricciones[i].observaciones.value_or("") << " |\n";
        t << "\nLeast-cost ration at the reference prices:\n\n" << racionReferencia(conjunto);
    }
    return t.str();
}

// The docs hold the sections between two marks; RALVENIX_ESCRIBIR_DOCS=1 writes them there.
TEST(CatalogoInicialOptimizado, LaDocumentacionMuestraCadaConjuntoYSuRacion) {
    const std::string inicio = "<!-- conjuntos: inicio -->\n", fin = "<!-- conjuntos: fin -->";
    std::ifstream entrada(RALVENIX_DOC_CATALOGO);
    ASSERT_TRUE(entrada) << RALVENIX_DOC_CATALOGO;
    std::stringstream texto;
    texto << entrada.rdbuf();
    std::string docs = texto.str();
    const auto a = docs.find(inicio), b = docs.find(fin);
    ASSERT_TRUE(a != std::string::npos && b != std::string::npos && a < b) << "faltan las marcas de la tabla";
    const std::string tabla = seccionesConjuntos() + "\n";
    if (const char* escribir = std::getenv("RALVENIX_ESCRIBIR_DOCS"); escribir && std::string(escribir) == "1") {
        docs.replace(a + inicio.size(), b - a - inicio.size(), tabla);
        std::ofstream(RALVENIX_DOC_CATALOGO) << docs;
        return;
    }
    EXPECT_EQ(docs.substr(a + inicio.size(), b - a - inicio.size()), tabla)
        << "docs/catalogo.md: run this test with RALVENIX_ESCRIBIR_DOCS=1 to write the sections";
}

}  // namespace
}  // namespace ralvenix
