// Every starter requirement set, optimised through the program's own optimiser with every
// starter feed and with an ordinary feed list for its class, at the reference prices of
// docs/catalogo.md and with urea, fats, straw and mineral sources at a tenth of theirs: each
// answer is a ration, keeps the published guidance for the class the set names and the
// written limits on forage fibre, added fat, urea, mineral sources and dry matter as fed,
// with urea held by the set alone (no line carries an inclusion bound). A set whose bounds
// contradict each other fails here, before it ships; the per-set sections of
// docs/catalogo.md are the rations computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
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
#include "calculoDieta/ConsumoYEconomia.h"
#include "optimizacion/Optimizador.h"

namespace ralvenix {
namespace {

// The catalogue's nutrient ids, in a namespace of their own so that a unity batch that also
// includes the calculation's id names sees no second kEE beside them.
namespace ids {
constexpr std::int64_t kMS = 1, kForraje = 2, kNDT = 100, kENL = 102, kPC = 202, kNNP = 212, kFDN = 214,
                       kAlmidon = 200, kEE = 216, kCa = 230, kP = 231, kMg = 232, kK = 233, kS = 234, kNa = 235;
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
bool esPaja(const ModeloAlimentoBase& a) { return a.uid == "inicial-paja-trigo"; }
bool esMelaza(const ModeloAlimentoBase& a) { return a.uid == "inicial-melaza-cana"; }
bool esFosfato(const ModeloAlimentoBase& a) { return a.uid == "inicial-fosfato-dicalcico"; }
bool esForraje(const ModeloAlimentoBase& a) { return valor(a, ids::kForraje) >= 100; }

double precioReferencia(const ModeloAlimentoBase& a) {
    return kPreciosReferencia.at(a.uid.substr(std::string("inicial-").size()));
}

using Precio = std::function<double(const ModeloAlimentoBase&)>;

struct VectorPrecios {
    const char* nombre;
    std::function<bool(const ModeloAlimentoBase&)> rebajado;  // the feeds at a tenth of their price
    double precio(const ModeloAlimentoBase& a) const { return precioReferencia(a) * (rebajado(a) ? 0.1 : 1.0); }
    Precio comoPrecio() const {
        return [this](const ModeloAlimentoBase& a) { return precio(a); };
    }
};

// The reference prices, then the feeds a least-cost solver abuses first each at a tenth of
// its price, and all four together.
const std::vector<VectorPrecios> kVectores = {
    {"referencia", [](const ModeloAlimentoBase&) { return false; }},
    {"urea al 10 %", esUrea},
    {"grasas al 10 %", esGrasa},
    {"paja al 10 %", esPaja},
    {"minerales al 10 %", esMineral},
    {"urea, grasas, paja y minerales al 10 %",
     [](const ModeloAlimentoBase& a) { return esUrea(a) || esGrasa(a) || esPaja(a) || esMineral(a); }},
};

// The feeds a farm of each class ordinarily has: forages, grains, protein meals, mineral
// sources and urea (and for cows in milk whole cottonseed and calcium soaps). Each set must
// be met with its class's list alone.
const std::vector<std::string> kMineralesYUrea = {"carbonato-calcio", "fosfato-dicalcico", "sal", "bicarbonato-sodio",
                                             "oxido-magnesio", "urea"};
std::vector<std::string> con(std::vector<std::string> v, const std::vector<std::string>& mas) {
    v.insert(v.end(), mas.begin(), mas.end());
    return v;
}
const std::vector<std::string> kListaLactancia =
    con({"ensilado-maiz", "heno-alfalfa", "maiz-molido", "maiz-rolado-vapor", "harina-soya-48",
         "harina-soya-expeller", "harina-canola", "semilla-algodon", "jabones-calcicos"},
        kMineralesYUrea);
const std::vector<std::string> kListaCarne = con({"ensilado-maiz", "heno-alfalfa", "heno-gramineas", "maiz-molido",
                                                  "cebada-grano", "harina-soya-48", "harina-algodon"},
                                                 kMineralesYUrea);
const std::vector<std::string> kListaOvinos =
    con({"heno-alfalfa", "heno-gramineas", "ensilado-maiz", "maiz-molido", "cebada-grano", "harina-soya-48"},
        kMineralesYUrea);
const std::map<std::string, std::vector<std::string>> kListaOrdinaria = {
    {"inicial-lecheras-inicio", kListaLactancia},
    {"inicial-lecheras-media", kListaLactancia},
    {"inicial-lecheras-final", kListaLactancia},
    {"inicial-lecheras-secas",
     con({"ensilado-maiz", "heno-alfalfa", "heno-gramineas", "paja-trigo", "maiz-molido", "harina-soya-48",
          "harina-canola"},
         kMineralesYUrea)},
    {"inicial-engorda-crecimiento", kListaCarne},
    {"inicial-engorda-finalizacion", kListaCarne},
    {"inicial-ovejas-lactancia", kListaOvinos},
    {"inicial-corderos-crecimiento", kListaOvinos},
};

// The words with which each set's description names what it does not hold, and says what
// the figure of its urea bound is.
const char* const kNoGuarda = "Lo que el conjunto no guarda y fija cada finca:";
const char* const kUreaEnMateriaSeca =
    "el valor de la dieta en «Frac A NNP(% PC)» es el porcentaje de urea en la MS de la ración, no la parte de su "
    "PC que es NNP";

// Published guidance for the class each set names, kept here apart from the data so that a
// set loosened by mistake fails: {nutrient, minimum, maximum (0: none), source}. Energy is
// the daily need over the intake the program predicts for the animal of the title.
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
const char* const kNRC85 = "NRC (1985) sheep, table 1 (second-hand)";
const char* const kVictoria =
    "Agriculture Victoria, 'Feed intake - how much can they eat': intake ≤ 120/NDF % of weight";
const std::map<std::string, std::vector<Guia>> kGuias = {
    {"inicial-lecheras-inicio",
     // 41.8 Mcal a day (680 kg, 45 L) over the 25.4 kg NRC (2001) predicts in the 8th week
     {{ids::kENL, 1.65, 0, kRG},
      {ids::kPC, 15.9, 0, kRG},
      {ids::kCa, 0.68, 0.85, kRG},
      {ids::kP, 0.37, 0, kRG},
      {ids::kNa, 0.28, 0.45, kRG},
      {ids::kK, 1.14, 0, kRG},
      {ids::kMg, 0.24, 0, kRG},
      {ids::kS, 0.20, 0.30, kMerck},
      {ids::kEE, 0, 6, kRG},  // "< 6-7", the low end
      // At most what the rumen holds (1.1-1.2 % of the weight in NDF) of the 25.4 kg the
      // energy floor is for.
      {ids::kFDN, 25, 32, kRG},
      {ids::kAlmidon, 0, 28, kHabitual}}},
    {"inicial-lecheras-media",
     {{ids::kENL, 1.38, 0, kRG}, {ids::kPC, 15.2, 0, kRG}, {ids::kCa, 0.61, 0.75, kRG}, {ids::kP, 0.35, 0, kRG},
      {ids::kNa, 0.23, 0.40, kRG}, {ids::kK, 1.04, 0, kRG}, {ids::kMg, 0.19, 0, kRG}, {ids::kS, 0.20, 0.30, kMerck},
      {ids::kEE, 0, 5.5, kHabitual}, {ids::kFDN, 25, 36, kRG}, {ids::kAlmidon, 0, 28, kHabitual}}},
    {"inicial-lecheras-final",
     {{ids::kENL, 1.27, 0, kRG}, {ids::kPC, 14.1, 0, kRG}, {ids::kCa, 0.62, 0.75, kRG}, {ids::kP, 0.32, 0, kRG},
      {ids::kNa, 0.22, 0.40, kRG}, {ids::kK, 1.00, 0, kRG}, {ids::kMg, 0.18, 0, kRG}, {ids::kS, 0.20, 0.30, kMerck},
      {ids::kEE, 0, 5.5, kHabitual}, {ids::kFDN, 25, 40, kRG}, {ids::kAlmidon, 0, 28, kHabitual}}},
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
      {ids::kFDN, 33, 50, kRG},
      {ids::kAlmidon, 0, 20, kHabitual},
      {ids::kEE, 0, 3.5, kHabitual}}},
    {"inicial-engorda-crecimiento",
     {{ids::kNDT, 69.8, 0, kBeefnrc},  // at the source's own intake, about 6.7 kg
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
     {{ids::kNDT, 75.7, 0, kBeefnrc},  // at the source's own intake, about 10.1 kg
      {ids::kPC, 10.5, 0, kBeefnrc},
      {ids::kCa, 0.37, 0.70, kBeefnrc},
      {ids::kP, 0.20, 0, kBeefnrc},
      {ids::kNa, 0.06, 0, kMerck},
      {ids::kK, 0.60, 2.00, kMerck},
      {ids::kMg, 0.10, 0.40, kMerck},
      {ids::kS, 0.15, 0.30, kMerck},
      {ids::kForraje, 5, 20, kHabitual},  // 5-15 % roughage as usual; 20 lets the ordinary list meet the set
      {ids::kAlmidon, 0, 60, kHabitual},
      {ids::kEE, 0, 5, kHabitual}}},
    {"inicial-ovejas-lactancia",
     {{ids::kNDT, 65, 0, kNRC85},  // ewes suckling twins, 70 kg, at 2.8 kg, the program's intake
      {ids::kPC, 15.0, 0, kNRC85},
      {ids::kCa, 0.39, 0.75, kNRC85},
      {ids::kP, 0.29, 0, kNRC85},
      {ids::kNa, 0.18, 0, kOvinosMinerales},
      {ids::kK, 0.80, 0, kOvinosMinerales},
      {ids::kMg, 0.18, 0.40, kOvinosMinerales},
      {ids::kS, 0.14, 0.30, kOvinosMinerales},
      {ids::kForraje, 40, 0, kHabitual},
      {ids::kFDN, 0, 30, kVictoria},  // 4 % of weight, the program's intake
      {ids::kEE, 0, 5, kHabitual}}},
    {"inicial-corderos-crecimiento",
     {{ids::kNDT, 78, 0, kNRC85},  // finishing lambs, 30 kg: 0.94 kg TDN over the program's 1.2 kg
      {ids::kPC, 15.9, 0, kNRC85},
      {ids::kCa, 0.55, 0.90, kNRC85},
      {ids::kP, 0.27, 0, kNRC85},
      {ids::kNa, 0.09, 0, kOvinosMinerales},
      {ids::kK, 0.50, 0, kOvinosMinerales},
      {ids::kMg, 0.12, 0.40, kOvinosMinerales},
      {ids::kS, 0.14, 0.30, kOvinosMinerales},
      {ids::kForraje, 10, 30, kHabitual},
      {ids::kFDN, 0, 30, kVictoria},
      {ids::kEE, 0, 5, kHabitual}}},
};

// Ca:P, the usual guard against urinary calculi, which a set holds by a Ca minimum over
// twice (lambs) or one and a half times (steers, ewes) its P maximum.
const std::map<std::string, double> kCaPMinimo = {
    {"inicial-engorda-crecimiento", 1.5}, {"inicial-engorda-finalizacion", 1.5},
    {"inicial-ovejas-lactancia", 1.5},    {"inicial-corderos-crecimiento", 2.0},
};

// The written limits on what a least-cost solver puts in the ration, each with its source
// (docs/catalogo.md names them): forage NDF, added fat (tallow and calcium soaps), urea,
// any one mineral source, and the ration's dry matter as fed, which sets how many kg a day
// the animal must eat. 0: no limit.
struct Limites {
    double fdnForrajeMinima;
    double grasaAnadidaMaxima;
    double materiaSecaMinima;
};
// % of DM; J. Anim. Sci. 41(3):945 (1975): "Generally, 1% urea in the milking ration is acceptable"
constexpr double kUreaMaxima = 1.0;
constexpr double kMineralMaximo = 2.0;  // % of DM, práctica habitual: a ration's limestone or salt is ~0.5-1.5 %
const std::map<std::string, Limites> kLimites = {
    // Forage NDF > 21 %: RG. Added fat: the calcium-soap sheet's dose for high-yielding cows,
    // 0.5-1 kg a day, is 3.5 % of 28 kg. Dry matter: Lahr et al. (1983) found intake falling
    // with the ration's dry matter down to 40 %, the wettest they fed.
    // Early lactation: 1 kg, the sheet's top dose, of the 25.4 kg its energy floor is for.
    {"inicial-lecheras-inicio", {21, 3.9, 40}},
    {"inicial-lecheras-media", {21, 3.5, 40}},
    {"inicial-lecheras-final", {21, 3.5, 40}},
    {"inicial-lecheras-secas", {21, 1.5, 40}},  // no added fat for a far-off dry cow, práctica habitual
    // Beef and sheep: the dose sheet's 1-3 % for calves and 50-150 g a day for ewes; dry
    // matter as the sets' own floors, práctica habitual.
    {"inicial-engorda-crecimiento", {0, 3.5, 35}},
    {"inicial-engorda-finalizacion", {0, 3.5, 35}},
    {"inicial-ovejas-lactancia", {0, 3.5, 50}},
    {"inicial-corderos-crecimiento", {0, 3.5, 60}},
};

Mapa solicitud(const ModeloRequerimiento& conjunto, const Precio& precio, double kgMs,
               const std::vector<std::string>* lista = nullptr) {
    Mapa requerimiento = conjunto.toMap();
    requerimiento.quitar("fechaActualizacion");
    requerimiento.quitar("fechaCreacion");
    Lista lineas;
    for (const ModeloAlimentoBase& a : catalogo().alimentos) {
        const std::string corto = a.uid.substr(std::string("inicial-").size());
        if (lista && std::find(lista->begin(), lista->end(), corto) == lista->end()) continue;
        Mapa l = a.toMapSolver();
        l.poner("precio", precio(a));
        l.poner("restriccionIngrediente", nullptr);  // urea too: the set alone holds it
        lineas.push_back(std::move(l));
    }
    return Mapa{{"requerimiento", std::move(requerimiento)},
                {"alimentos", std::move(lineas)},
                {"kgTotales", kgMs},
                {"baseKgTotales", std::string("ms")}};
}

// The answer's kg per feed, as fed and as dry matter, in catalogue order (0 for a feed the
// request did not offer).
struct Racion {
    std::vector<double> kgBH, kgMS;
    double totalMS() const { return std::accumulate(kgMS.begin(), kgMS.end(), 0.0); }
    double totalBH() const { return std::accumulate(kgBH.begin(), kgBH.end(), 0.0); }
    double parte(std::size_t i) const { return 100 * kgMS[i] / totalMS(); }
};

Racion racion(const Mapa& respuesta) {
    const auto& alimentos = catalogo().alimentos;
    Racion r{std::vector<double>(alimentos.size(), 0), std::vector<double>(alimentos.size(), 0)};
    for (const Valor& v : respuesta.buscar("alimentos")->comoLista()) {
        const Mapa& l = v.comoMapa();
        const std::string uid = l.buscar("uid")->comoTexto();
        for (std::size_t i = 0; i < alimentos.size(); ++i)
            if (alimentos[i].uid == uid) {
                r.kgBH[i] = l.buscar("kg")->comoNumero();
                r.kgMS[i] = r.kgBH[i] * valor(alimentos[i], ids::kMS) / 100;
            }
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

// What the written limits are about, read off a ration.
double fdnForraje(const Racion& r) {
    double suma = 0;
    for (std::size_t i = 0; i < r.kgMS.size(); ++i) {
        const ModeloAlimentoBase& a = catalogo().alimentos[i];
        if (valor(a, ids::kForraje) >= 100) suma += r.kgMS[i] * valor(a, ids::kFDN);
    }
    return suma / r.totalMS();
}
double parteDe(const Racion& r, const std::function<bool(const ModeloAlimentoBase&)>& es) {
    double suma = 0;
    for (std::size_t i = 0; i < r.kgMS.size(); ++i)
        if (es(catalogo().alimentos[i])) suma += r.parte(i);
    return suma;
}
double mayorMineral(const Racion& r) {
    double mayor = 0;
    for (std::size_t i = 0; i < r.kgMS.size(); ++i)
        if (esMineral(catalogo().alimentos[i])) mayor = std::max(mayor, r.parte(i));
    return mayor;
}

// The least-cost ration of 20 kg of dry matter; none when no mix of the feeds offered keeps
// every bound.
std::optional<Racion> resuelta(const ModeloRequerimiento& conjunto, const Precio& precio,
                               const std::vector<std::string>* lista = nullptr) {
    const auto r = optimizacion::optimizarDieta(escribirJson(Valor(solicitud(conjunto, precio, 20, lista))));
    if (r.tipo != optimizacion::RespuestaOptimizador::Tipo::solucion) return std::nullopt;
    return racion(leerJson(r.cuerpo).comoMapa());
}

Racion optimizada(const ModeloRequerimiento& conjunto, const Precio& precio, const std::string& caso,
                  const std::vector<std::string>* lista = nullptr) {
    std::optional<Racion> r = resuelta(conjunto, precio, lista);
    if (!r) {
        ADD_FAILURE() << caso << ": sin solución";
        return {};
    }
    return std::move(*r);
}

// The intake the program predicts for the animal of the set's title, kg of dry matter a day:
// weight, and for cows the milk at the top of the title's range.
double consumoPrevisto(const ModeloRequerimiento& conjunto) {
    static const std::map<std::string, std::pair<double, double>> kAnimal = {
        {"inicial-lecheras-inicio", {680, 45}},     {"inicial-lecheras-media", {680, 35}},
        {"inicial-lecheras-final", {680, 25}},      {"inicial-lecheras-secas", {680, 0}},
        {"inicial-engorda-crecimiento", {300, 0}},  {"inicial-engorda-finalizacion", {450, 0}},
        {"inicial-ovejas-lactancia", {70, 0}},      {"inicial-corderos-crecimiento", {30, 0}},
    };
    ModeloDieta dieta;
    dieta.tipoGanado = conjunto.tipoGanado;
    dieta.pesoVivo = kAnimal.at(conjunto.uid).first;
    dieta.promedioLitrosAnimalLeche = kAnimal.at(conjunto.uid).second;
    ResultadosDieta resultados;
    calcularCms(dieta, resultados);
    return resultados.cms;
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
    const auto r = optimizacion::optimizarDieta(escribirJson(Valor(solicitud(malo, kVectores.front().comoPrecio(), 20))));
    EXPECT_EQ(r.tipo, optimizacion::RespuestaOptimizador::Tipo::inviable) << r.cuerpo;
}

// Each bound of the set, the class's guidance, Ca:P and the written limits on one ration.
void comprobarRacion(const ModeloRequerimiento& conjunto, const Racion& r, const std::string& caso) {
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
    const Limites& l = kLimites.at(conjunto.uid);
    EXPECT_GE(fdnForraje(r), l.fdnForrajeMinima - 1e-6) << caso << ": FDN de forraje";
    EXPECT_LE(parteDe(r, esGrasa), l.grasaAnadidaMaxima) << caso << ": grasa añadida";
    EXPECT_LE(parteDe(r, esUrea), kUreaMaxima + 1e-6) << caso << ": urea";
    EXPECT_LE(mayorMineral(r), kMineralMaximo) << caso << ": fuente mineral";
    EXPECT_GE(media(r, ids::kMS), l.materiaSecaMinima - 1e-6) << caso << ": MS tal cual";
}

TEST(CatalogoInicialOptimizado, CadaConjuntoDaUnaRacionSensataConCadaListaYPrecio) {
    for (const ModeloRequerimiento& conjunto : catalogo().conjuntos) {
        ASSERT_TRUE(kGuias.contains(conjunto.uid) && kLimites.contains(conjunto.uid)) << conjunto.uid;
        // Every set names a source for each bound in its text and beside the bound, and says
        // what it does not hold.
        for (const RestriccionNutricional& c : conjunto.restricciones)
            EXPECT_TRUE(c.observaciones && !c.observaciones->empty()) << conjunto.uid << " " << c.idNutriente;
        EXPECT_NE(conjunto.descripcion.find("Fuentes:"), std::string::npos) << conjunto.uid;
        EXPECT_NE(conjunto.descripcion.find(kNoGuarda), std::string::npos) << conjunto.uid;

        for (const VectorPrecios& precios : kVectores) {
            const std::string caso = conjunto.uid + ", " + precios.nombre;
            if (const Racion r = optimizada(conjunto, precios.comoPrecio(), caso); !r.kgMS.empty())
                comprobarRacion(conjunto, r, caso + ", todos los alimentos");
            const auto& lista = kListaOrdinaria.at(conjunto.uid);
            if (const Racion r = optimizada(conjunto, precios.comoPrecio(), caso + ", lista ordinaria", &lista); !r.kgMS.empty())
                comprobarRacion(conjunto, r, caso + ", lista ordinaria");
        }
    }
}

// The early-lactation set still admits the first-day diet's feeds, as a new installation's
// first diet does on screen.
const std::vector<std::string> kDietaPrimerDia = {"ensilado-maiz",   "maiz-rolado-vapor", "harina-soya-expeller",
                                                  "semilla-algodon", "carbonato-calcio",  "sal",
                                                  "harina-canola",   "cascarilla-soya",   "jabones-calcicos"};

TEST(CatalogoInicialOptimizado, LaDietaDelPrimerDiaSigueSiendoPosible) {
    const ModeloRequerimiento* inicio = nullptr;
    for (const ModeloRequerimiento& c : catalogo().conjuntos)
        if (c.uid == "inicial-lecheras-inicio") inicio = &c;
    ASSERT_NE(inicio, nullptr);
    const auto r =
        optimizacion::optimizarDieta(escribirJson(Valor(solicitud(*inicio, kVectores.front().comoPrecio(), 20, &kDietaPrimerDia))));
    EXPECT_EQ(r.tipo, optimizacion::RespuestaOptimizador::Tipo::solucion) << r.cuerpo;
}

// The most of the feeds `es` picks that some ration keeping every bound of the set holds, %
// of its dry matter, with every starter feed offered: those feeds free and every other
// priced at its dry matter, the least-cost ration is the one with the least dry matter from
// the others. No line carries an inclusion bound.
double mayorParteAdmitida(const ModeloRequerimiento& conjunto, const std::function<bool(const ModeloAlimentoBase&)>& es) {
    const Racion r = optimizada(
        conjunto, [&](const ModeloAlimentoBase& a) { return es(a) ? 0.0 : valor(a, ids::kMS) / 100; },
        conjunto.uid + ", la mayor parte admitida");
    return r.kgMS.empty() ? 0 : parteDe(r, es);
}

const ModeloRequerimiento& conjuntoDe(const std::string& uid) {
    for (const ModeloRequerimiento& c : catalogo().conjuntos)
        if (c.uid == uid) return c;
    throw std::out_of_range(uid);
}

// A figure as the sets write it: a decimal comma and no trailing zeros.
std::string cifraComa(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    std::string t = b;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

// What the sets' texts say each lets into a ration at most, whatever the prices, as
// "<what> hasta <figure> % de la MS": each figure must be the most the set admits with every
// starter feed, rounded up (a lower one would be a ceiling the set does not keep, as a fat
// note that named a dose did), and the set's description or a bound's note must say it.
struct Dicho {
    const char* conjunto;
    const char* que;
    std::function<bool(const ModeloAlimentoBase&)> es;
    double figura;
};
const std::vector<Dicho> kDichos = {
    {"inicial-lecheras-inicio", "la grasa añadida", esGrasa, 4.4},
    {"inicial-lecheras-inicio", "la paja de trigo", esPaja, 21.7},
    {"inicial-lecheras-inicio", "la melaza", esMelaza, 28.3},
    {"inicial-lecheras-inicio", "el fosfato dicálcico", esFosfato, 1.3},
    {"inicial-lecheras-media", "la grasa añadida", esGrasa, 4.4},
    {"inicial-lecheras-media", "la paja de trigo", esPaja, 35},
    {"inicial-lecheras-media", "la melaza", esMelaza, 25.7},
    {"inicial-lecheras-media", "el fosfato dicálcico", esFosfato, 1.4},
    {"inicial-lecheras-final", "la grasa añadida", esGrasa, 4.5},
    {"inicial-lecheras-final", "la paja de trigo", esPaja, 45.5},
    {"inicial-lecheras-final", "la melaza", esMelaza, 25.7},
    {"inicial-lecheras-final", "el fosfato dicálcico", esFosfato, 1.5},
    {"inicial-lecheras-secas", "la grasa añadida", esGrasa, 2.5},
    {"inicial-lecheras-secas", "la paja de trigo", esPaja, 63.7},
    {"inicial-lecheras-secas", "la melaza", esMelaza, 18.9},
    {"inicial-engorda-crecimiento", "la grasa añadida", esGrasa, 4.2},
    {"inicial-engorda-crecimiento", "la paja de trigo", esPaja, 52.9},
    {"inicial-engorda-crecimiento", "la melaza", esMelaza, 15.9},
    {"inicial-engorda-finalizacion", "la grasa añadida", esGrasa, 4.2},
    {"inicial-engorda-finalizacion", "la paja de trigo", esPaja, 20},
    {"inicial-engorda-finalizacion", "la melaza", esMelaza, 16},
    {"inicial-engorda-finalizacion", "el forraje", esForraje, 20},
    {"inicial-ovejas-lactancia", "la grasa añadida", esGrasa, 4.1},
    {"inicial-ovejas-lactancia", "la paja de trigo", esPaja, 31.8},
    {"inicial-ovejas-lactancia", "la melaza", esMelaza, 19},
    {"inicial-corderos-crecimiento", "la grasa añadida", esGrasa, 4.4},
    {"inicial-corderos-crecimiento", "la paja de trigo", esPaja, 30},
    {"inicial-corderos-crecimiento", "la melaza", esMelaza, 19.4},
    {"inicial-corderos-crecimiento", "el forraje", esForraje, 30},  // the 10-30 % its note cites
};

std::string textoDicho(const Dicho& d) { return std::string(d.que) + " hasta " + cifraComa(d.figura) + " % de la MS"; }

// The highest ENL a ration keeping every bound of the set has, Mcal/kg of dry matter: each
// feed priced at its dry matter times what its ENL falls short of a ceiling above every feed's.
double mayorEnlAdmitida(const ModeloRequerimiento& conjunto) {
    constexpr double kTecho = 100;
    const Racion r = optimizada(
        conjunto, [](const ModeloAlimentoBase& a) { return valor(a, ids::kMS) / 100 * (kTecho - valor(a, ids::kENL)); },
        conjunto.uid + ", la mayor ENL admitida");
    return r.kgMS.empty() ? 0 : media(r, ids::kENL);
}

TEST(CatalogoInicialOptimizado, CadaTextoDiceLoMasQueAdmiteElConjunto) {
    std::map<std::string, std::set<std::string>> dichos;
    for (const Dicho& d : kDichos) {
        const ModeloRequerimiento& conjunto = conjuntoDe(d.conjunto);
        const std::string caso = std::string(d.conjunto) + ": " + d.que;
        dichos[d.conjunto].insert(d.que);
        const double mayor = mayorParteAdmitida(conjunto, d.es);
        EXPECT_GE(d.figura, mayor - 0.05) << caso << ": el conjunto admite " << mayor;
        EXPECT_LE(d.figura, mayor + 1.0) << caso << ": el conjunto admite " << mayor;
        std::string texto = conjunto.descripcion;
        for (const RestriccionNutricional& c : conjunto.restricciones) texto += " " + c.observaciones.value_or("");
        EXPECT_NE(texto.find(textoDicho(d)), std::string::npos) << caso << ": falta «" << textoDicho(d) << "»";
    }
    // The early-lactation energy note says the densest ration the set admits.
    const ModeloRequerimiento& inicio = conjuntoDe("inicial-lecheras-inicio");
    const double enl = mayorEnlAdmitida(inicio);
    const std::string comoMucho = "como mucho " + cifraComa(std::ceil(enl * 100 - 1e-4) / 100) + " Mcal/kg";
    EXPECT_NE(inicio.descripcion.find(comoMucho), std::string::npos) << comoMucho;
    // Every set says how much added fat, straw and molasses it lets in.
    for (const ModeloRequerimiento& conjunto : catalogo().conjuntos)
        for (const char* que : {"la grasa añadida", "la paja de trigo", "la melaza"})
            EXPECT_TRUE(dichos[conjunto.uid].contains(que)) << conjunto.uid << ": " << que;
}

// ---- What the notes say a set does, checked against the set's own optimum ----

double costoReferencia(const Racion& r) {
    double costo = 0;
    for (std::size_t i = 0; i < r.kgBH.size(); ++i) costo += r.kgBH[i] * precioReferencia(catalogo().alimentos[i]);
    return costo / r.totalMS();
}

bool esForrajeHumedo(const ModeloAlimentoBase& a) { return esForraje(a) && valor(a, ids::kMS) < 50; }

// The set with its forage bound replaced: at least `minimo`, at most `maximo` (0: no maximum).
ModeloRequerimiento conForraje(const ModeloRequerimiento& conjunto, double minimo, double maximo) {
    ModeloRequerimiento c = conjunto;
    for (RestriccionNutricional& r : c.restricciones) {
        if (r.idNutriente != ids::kForraje) continue;
        ConfiguracionRestriccionSimple base = r.rango ? r.rango->cantidadMinima : *r.minimo;
        base.cantidad = minimo;
        if (maximo > 0) {
            ConfiguracionRestriccionSimple tope = base;
            tope.cantidad = maximo;
            r.condicion = EnumCondicionRestriccion::rango;
            r.rango = ConfiguracionRango{base, tope};
            r.minimo.reset();
        } else {
            r.condicion = EnumCondicionRestriccion::minimo;
            r.minimo = base;
            r.rango.reset();
        }
    }
    return c;
}

// The set's texts, the description and each bound's note together.
std::string textos(const ModeloRequerimiento& conjunto) {
    std::string t = conjunto.descripcion;
    for (const RestriccionNutricional& c : conjunto.restricciones) t += " " + c.observaciones.value_or("");
    return t;
}

// The early-lactation set's fibre ceiling fits the intake its energy floor is for: 25.4 kg of
// dry matter (week 8, NRC 2001) at the ceiling is at most the 1.2 % of the weight in NDF a
// cow's rumen holds (University of Wisconsin–Madison, «Dairy Nutrient»), so the ration the
// set gives can be eaten in the amount its energy floor assumes. It stays feasible with
// every starter feed and with the ordinary list, at reference prices.
TEST(CatalogoInicialOptimizado, LaFibraDeInicioDeLactanciaCabeEnLoQueComeLaVaca) {
    const ModeloRequerimiento& inicio = conjuntoDe("inicial-lecheras-inicio");
    std::optional<double> fdnMaxima;
    for (const Cota& k : cotas(inicio))
        if (k.id == ids::kFDN) fdnMaxima = k.maximo;
    ASSERT_TRUE(fdnMaxima);
    constexpr double kConsumoSemana8 = 25.4, kPeso = 680, kLlenadoMaximo = 1.2;
    EXPECT_LE(*fdnMaxima / 100 * kConsumoSemana8, kLlenadoMaximo / 100 * kPeso + 1e-9);
    const auto& lista = kListaOrdinaria.at(inicio.uid);
    for (const std::vector<std::string>* l : {static_cast<const std::vector<std::string>*>(nullptr), &lista}) {
        const std::optional<Racion> r = resuelta(inicio, kVectores.front().comoPrecio(), l);
        ASSERT_TRUE(r) << (l ? "lista ordinaria" : "todos los alimentos");
        EXPECT_LE(media(*r, ids::kFDN), *fdnMaxima + 1e-6);
        EXPECT_GE(media(*r, ids::kENL), 1.65 - 1e-6);
    }
    EXPECT_NE(textos(inicio).find("FDN 28–32 %"), std::string::npos);
}

// A figure a note gives, what the optimiser finds for it, and the words the note says it in.
struct Nota {
    const char* conjunto;
    const char* que;
    std::function<std::optional<double>(const ModeloRequerimiento&)> calcular;  // none: no ration
    std::optional<double> figura;                                               // none: the note says none exists
    const char* texto;
};

// The share of `es` in the least-cost ration at reference prices, of the feeds `lista`.
std::function<std::optional<double>(const ModeloRequerimiento&)> parteEnLaMasBarata(
    std::vector<std::string> lista, std::function<bool(const ModeloAlimentoBase&)> es,
    std::function<ModeloRequerimiento(const ModeloRequerimiento&)> cambio = {}) {
    return [lista = std::move(lista), es = std::move(es), cambio = std::move(cambio)](
               const ModeloRequerimiento& c) -> std::optional<double> {
        const ModeloRequerimiento conjunto = cambio ? cambio(c) : c;
        const std::optional<Racion> r =
            resuelta(conjunto, kVectores.front().comoPrecio(), lista.empty() ? nullptr : &lista);
        if (!r) return std::nullopt;
        return parteDe(*r, es);
    };
}

// How much dearer, %, the least-cost ration of `lista` is under `cambio` than the set's own
// with the ordinary list, at reference prices.
std::function<std::optional<double>(const ModeloRequerimiento&)> sobrecosto(
    std::vector<std::string> lista, std::function<ModeloRequerimiento(const ModeloRequerimiento&)> cambio) {
    return [lista = std::move(lista), cambio = std::move(cambio)](const ModeloRequerimiento& c) -> std::optional<double> {
        const std::optional<Racion> propia = resuelta(c, kVectores.front().comoPrecio(), &kListaOrdinaria.at(c.uid));
        const std::optional<Racion> otra = resuelta(cambio(c), kVectores.front().comoPrecio(), &lista);
        if (!propia || !otra) return std::nullopt;
        return 100 * (costoReferencia(*otra) / costoReferencia(*propia) - 1);
    };
}

const std::vector<std::string> kSecasSinPaja =
    con({"ensilado-maiz", "heno-alfalfa", "heno-gramineas", "maiz-molido", "harina-soya-48", "harina-canola"},
        kMineralesYUrea);
const auto kSinMaximoDeForraje = [](double minimo) {
    return [minimo](const ModeloRequerimiento& c) { return conForraje(c, minimo, 0); };
};

const std::vector<Nota>& notas() {
    static const std::vector<Nota> n = {
        {"inicial-lecheras-secas", "sin paja, con los forrajes de la lista ordinaria", parteEnLaMasBarata(kSecasSinPaja, esPaja),
         std::nullopt, "sin paja, con ensilado de maíz, heno de alfalfa y heno de gramíneas como forrajes"},
        {"inicial-lecheras-secas", "con melaza", parteEnLaMasBarata(con(kSecasSinPaja, {"melaza-cana"}), esMelaza), 5.8,
         "con melaza (5,8 % de la MS)"},
        {"inicial-lecheras-secas", "con cascarilla de algodón",
         parteEnLaMasBarata(con(kSecasSinPaja, {"cascarilla-algodon"}),
                            [](const ModeloAlimentoBase& a) { return a.uid == "inicial-cascarilla-algodon"; }),
         4.8, "con cascarilla de semilla de algodón (4,8 %)"},
        {"inicial-corderos-crecimiento", "el forraje sin el máximo",
         [](const ModeloRequerimiento& c) -> std::optional<double> {
             return mayorParteAdmitida(conForraje(c, 10, 0), esForraje);
         },
         57.7, "sin el máximo admitiría hasta 57,7 % de forraje"},
        {"inicial-corderos-crecimiento", "el forraje húmedo sin el máximo",
         [](const ModeloRequerimiento& c) -> std::optional<double> {
             return mayorParteAdmitida(conForraje(c, 10, 0), esForrajeHumedo);
         },
         43.2, "43,2 % de forraje húmedo"},
        {"inicial-engorda-finalizacion", "15 % de forraje con la lista ordinaria",
         parteEnLaMasBarata(kListaCarne, esForraje, [](const ModeloRequerimiento& c) { return conForraje(c, 8, 15); }),
         std::nullopt, "con 15 % ninguna ración de esa lista"},
        {"inicial-engorda-finalizacion", "15 % de forraje con DDGS",
         sobrecosto(con(kListaCarne, {"ddgs-maiz"}), [](const ModeloRequerimiento& c) { return conForraje(c, 8, 15); }),
         0.9, "con DDGS además sí la hay, un 0,9 % más cara"},
        {"inicial-engorda-finalizacion", "el forraje sin el máximo, con la lista ordinaria",
         parteEnLaMasBarata(kListaCarne, esForraje, kSinMaximoDeForraje(8)), 30.7,
         "sin el máximo la más barata de esa lista lleva 30,7 % de forraje"},
    };
    return n;
}

TEST(CatalogoInicialOptimizado, CadaNotaDiceLoQueHaceElConjunto) {
    for (const Nota& n : notas()) {
        const std::string caso = std::string(n.conjunto) + ": " + n.que;
        const ModeloRequerimiento& conjunto = conjuntoDe(n.conjunto);
        const std::optional<double> hallado = n.calcular(conjunto);
        if (!n.figura) {
            EXPECT_FALSE(hallado) << caso << ": el optimizador da " << *hallado;
        } else if (!hallado) {
            ADD_FAILURE() << caso << ": sin ración";
        } else {
            // A share is written to a tenth, a price difference to a whole per cent.
            const double tolerancia = *n.figura == std::round(*n.figura) ? 0.5 : 0.05;
            EXPECT_NEAR(*hallado, *n.figura, tolerancia) << caso << ": el optimizador da " << *hallado;
        }
        EXPECT_NE(textos(conjunto).find(n.texto), std::string::npos) << caso << ": falta «" << n.texto << "»";
    }
}

// Each description says what the urea bound's figure is: the diet's value of nutrient 212
// is a mean over dry matter, and only urea carries it.
TEST(CatalogoInicialOptimizado, CadaConjuntoDiceQueElTopeDeUreaEsSuParteDeLaMateriaSeca) {
    for (const ModeloRequerimiento& conjunto : catalogo().conjuntos)
        EXPECT_NE(conjunto.descripcion.find(kUreaEnMateriaSeca), std::string::npos) << conjunto.uid;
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

// The values a nutritionist reads first, and the kg as fed a day at the program's intake.
std::string valores(const ModeloRequerimiento& conjunto, const Racion& r) {
    double costo = 0;
    for (std::size_t i = 0; i < r.kgBH.size(); ++i) costo += r.kgBH[i] * precioReferencia(catalogo().alimentos[i]);
    const bool lechero = conjunto.tipoGanado == EnumTipoGanado::GanadoLechero;
    const double consumo = consumoPrevisto(conjunto);
    std::ostringstream t;
    t << "Forage " << numero(media(r, ids::kForraje), 1) << " % (forage NDF " << numero(fdnForraje(r), 1) << " %), MS "
      << numero(media(r, ids::kMS), 1) << " % as fed (" << numero(consumo * 100 / media(r, ids::kMS), 1)
      << " kg as fed a day), "
      << (lechero ? "ENL " + numero(media(r, ids::kENL), 2) + " Mcal/kg" : "NDT " + numero(media(r, ids::kNDT), 1) + " %")
      << ", PC " << numero(media(r, ids::kPC), 1) << " %, FDN " << numero(media(r, ids::kFDN), 1) << " %, EE "
      << numero(media(r, ids::kEE), 1) << " %, Almidón " << numero(media(r, ids::kAlmidon), 1) << " %, Ca "
      << numero(media(r, ids::kCa), 2) << " %, P " << numero(media(r, ids::kP), 2) << " % (Ca:P "
      << numero(media(r, ids::kCa) / media(r, ids::kP), 2) << "), Na " << numero(media(r, ids::kNa), 2) << " %, K "
      << numero(media(r, ids::kK), 2) << " %, Mg " << numero(media(r, ids::kMg), 2) << " %, S "
      << numero(media(r, ids::kS), 2) << " %, urea " << numero(parteDe(r, esUrea), 2) << " %; cost "
      << numero(costo / r.totalMS(), 2) << " per kg of dry matter at the reference prices.\n";
    return t.str();
}

// A ration's feeds over 0.05 % of the dry matter, largest first.
std::string tablaRacion(const Racion& r) {
    std::vector<std::pair<double, std::string>> partes;
    for (std::size_t i = 0; i < r.kgMS.size(); ++i)
        if (r.parte(i) >= 0.05) partes.emplace_back(r.parte(i), "`" + catalogo().alimentos[i].uid + "`");
    std::sort(partes.begin(), partes.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::ostringstream t;
    t << "| feed | % of dry matter |\n|---|---|\n";
    for (const auto& [parte, uid] : partes) t << "| " << uid << " | " << numero(parte, 1) << " |\n";
    return t.str();
}

// The worst figure of each written limit over the other price vectors, with every starter
// feed and with the class's ordinary list, and the straw the set lets in.
std::string peores(const ModeloRequerimiento& conjunto) {
    double fdnForrajeMin = 1e9, grasa = 0, urea = 0, mineral = 0, msMin = 1e9, paja = 0;
    for (std::size_t v = 1; v < kVectores.size(); ++v)
        for (const std::vector<std::string>* lista : {static_cast<const std::vector<std::string>*>(nullptr),
                                                      &kListaOrdinaria.at(conjunto.uid)}) {
            const Racion r = optimizada(conjunto, kVectores[v].comoPrecio(), conjunto.uid, lista);
            if (r.kgMS.empty()) continue;
            fdnForrajeMin = std::min(fdnForrajeMin, fdnForraje(r));
            grasa = std::max(grasa, parteDe(r, esGrasa));
            urea = std::max(urea, parteDe(r, esUrea));
            mineral = std::max(mineral, mayorMineral(r));
            msMin = std::min(msMin, media(r, ids::kMS));
            paja = std::max(paja, parteDe(r, esPaja));
        }
    const Limites& l = kLimites.at(conjunto.uid);
    std::ostringstream t;
    t << "Worst figures with urea, fats, straw and mineral sources at 10 % of their price (each alone and all four), "
         "with every starter feed and with the ordinary list (limit in brackets): forage NDF "
      << numero(fdnForrajeMin, 1) << " % ("
      << (l.fdnForrajeMinima > 0 ? "≥ " + cifra(l.fdnForrajeMinima) : std::string("no limit")) << "), added fat "
      << numero(grasa, 1)
      << " % (≤ " << cifra(l.grasaAnadidaMaxima) << "), urea " << numero(urea, 2) << " % (≤ " << cifra(kUreaMaxima)
      << "), one mineral source " << numero(mineral, 1) << " % (≤ " << cifra(kMineralMaximo) << "), MS as fed "
      << numero(msMin, 1) << " % (≥ " << cifra(l.materiaSecaMinima) << "; "
      << numero(consumoPrevisto(conjunto) * 100 / msMin, 1) << " kg as fed a day), wheat straw " << numero(paja, 1)
      << " % (no limit).\n";
    return t.str();
}

// The most of what a least-cost solver fills a ration with that the set admits at all, at
// any prices, with every starter feed, rounded up to the figures its texts give.
std::string admitidos(const ModeloRequerimiento& conjunto) {
    const auto mayor = [&](const std::function<bool(const ModeloAlimentoBase&)>& es) {
        return numero(std::ceil(mayorParteAdmitida(conjunto, es) * 10 - 1e-4) / 10, 1);
    };
    std::ostringstream t;
    t << "The most the set admits at any prices, every starter feed offered (% of dry matter, rounded up): added fat "
      << mayor(esGrasa) << ", wheat straw " << mayor(esPaja) << ", molasses " << mayor(esMelaza)
      << ", dicalcium phosphate " << mayor(esFosfato) << ", forage " << mayor(esForraje) << ".\n";
    return t.str();
}

std::string seccionesConjuntos() {
    std::ostringstream t;
    for (const ModeloRequerimiento& conjunto : catalogo().conjuntos) {
        t << "\n### `" << conjunto.uid << "`: " << conjunto.nombre << "\n\n"
          << "Intake the program predicts for the animal of the title: " << numero(consumoPrevisto(conjunto), 2)
          << " kg of dry matter a day.\n\n"
          << "| nutrient | bound | source and column |\n|---|---|---|\n";
        const std::vector<Cota> k = cotas(conjunto);
        for (std::size_t i = 0; i < k.size(); ++i)
            t << "| " << nombreCota(k[i].id) << " | " << textoCota(k[i]) << " | "
              << conjunto.restricciones[i].observaciones.value_or("") << " |\n";
        const Racion r = optimizada(conjunto, kVectores.front().comoPrecio(), conjunto.uid);
        if (r.kgMS.empty()) {
            t << "\nNo ration: the set is infeasible with the starter feeds.\n";
            continue;
        }
        t << "\nLeast-cost ration at the reference prices, every starter feed offered:\n\n" << tablaRacion(r) << "\n"
          << valores(conjunto, r);
        const auto& lista = kListaOrdinaria.at(conjunto.uid);
        const Racion o = optimizada(conjunto, kVectores.front().comoPrecio(), conjunto.uid, &lista);
        if (!o.kgMS.empty())
            t << "\nWith the ordinary list only:\n\n" << tablaRacion(o) << "\n" << valores(conjunto, o);
        t << "\n" << peores(conjunto) << "\n" << admitidos(conjunto);
        const auto n = conjunto.descripcion.find(kNoGuarda);
        if (n != std::string::npos)
            t << "\n**" << kNoGuarda << "**" << conjunto.descripcion.substr(n + std::strlen(kNoGuarda)) << "\n";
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

