// The optimiser's answer body itself: what the editor does not show.

#include "optimizacion/Optimizador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "optimizacion/FormulacionDieta.h"
#include "optimizacion/SolicitudOptimizacion.h"

#include "ModelosFirebase/ReglasNumero.h"
#include "base/FormasTexto.h"
#include "base/Json.h"
#include "calculoDieta/CoeficienteNutriente.h"
#include "calculoDieta/ValoresNutrientesAlimento.h"
#include "servicios/dietaNueva/SolicitudPrueba_apoyo.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using optimizacion::optimizarDieta;
using optimizacion::RespuestaOptimizador;

namespace {

Mapa respuesta(const SolicitudSolver& s) { return leerJson(optimizarDieta(escribirJson(s.toMap())).cuerpo).comoMapa(); }

// One amount per request line, in request order, under the line's own uid.
TEST(Optimizador, UnaCantidadPorLineaEnElOrdenDeLaSolicitud) {
    SolicitudSolver s = solicitudMaizYSoya();
    s.lineas.push_back({linea("maiz", 1, 5), maiz(), minimo<RestriccionIngrediente>(cota(3))});
    Mapa r = respuesta(s);
    EXPECT_EQ(r.buscar("status")->comoTexto(), "Optimal");
    const Lista& alimentos = r.buscar("alimentos")->comoLista();
    ASSERT_EQ(alimentos.size(), 3u);
    std::vector<std::string> uids;
    for (const Valor& a : alimentos) {
        uids.push_back(a.comoMapa().buscar("uid")->comoTexto());
        EXPECT_GE(a.comoMapa().buscar("kg")->comoNumero(), 0);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{"maiz", "soya", "maiz"}));
    EXPECT_GE(alimentos[2].comoMapa().buscar("kg")->comoNumero(), 3 - 1e-9);
}

// peFDN is a product of two means: never a row, and the answer says why.
TEST(Optimizador, PeFdnSeNombraComoNoAplicada) {
    auto peFdn = sobre(3, minimo(cota(99)));
    peFdn.usarEnSolver = true;
    Mapa r = respuesta(solicitudMaizYSoya({peFdn}));
    EXPECT_EQ(r.buscar("status")->comoTexto(), "Optimal");
    EXPECT_EQ(*r.buscar("restriccionesNoAplicadas"),
              Valor(Lista{Mapa{{"idNutriente", 3},
                               {"nombre", "Proteína Efectiva de la Fibra Detergente Neutra (peFDN)"},
                               {"motivo", "Se muestra como FDN × factor pefFDN; aún no se optimiza con CBC."}}}));
}

TEST(Optimizador, LaMismaSolicitudDaLaMismaRespuesta) {
    std::string cuerpo = escribirJson(solicitudMaizYSoya({sobre(202, minimo(cota(16))), sobre(216, minimo(cota(9)))}).toMap());
    RespuestaOptimizador primera = optimizarDieta(cuerpo);
    EXPECT_EQ(primera.tipo, RespuestaOptimizador::Tipo::inviable);
    EXPECT_EQ(optimizarDieta(cuerpo).cuerpo, primera.cuerpo);
}

// A null nutrient value counts 0: soya without protein cannot lift it.
TEST(Optimizador, ValorNuloCuentaCero) {
    Mapa m = solicitudMaizYSoya().toMap();
    for (Valor& v : m["alimentos"].comoLista()[1].comoMapa()["componentesNutricionales"].comoLista())
        if (v.comoMapa().buscar("idComponente")->comoEntero() == 202) v.comoMapa().poner("valor", nullptr);
    RespuestaOptimizador r = optimizarDieta(escribirJson(m));
    EXPECT_EQ(r.tipo, RespuestaOptimizador::Tipo::inviable) << r.cuerpo;
    EXPECT_EQ(r.codigoHttp(), 200);
}

// The same diet in other units: prices and penalties times 8e10, the total and the kg
// bounds times 1e8 (the total then at its largest, 1e9 kg). Its optimum is the first one's
// amounts times 1e8, at a cost 8e18 times the first.
TEST(Optimizador, PreciosYTotalesGrandesDanElOptimoDeLaCopiaEscalada) {
    auto dieta = [](double porPrecio, double porKg) {
        SolicitudSolver s = solicitudMaizYSoya(
            {sobre(202, minimo(cota(16))), sobre(216, maximo(cota(3, 5 * porPrecio))), sobre(214, minimo(cota(14)))});
        s.lineas[0].ingrediente->costoKg = 5 * porPrecio;
        s.lineas[1].ingrediente->costoKg = 12 * porPrecio;
        s.lineas.push_back({linea("alfalfa", 1, 7 * porPrecio), alfalfa(), maximo<RestriccionIngrediente>(cota(3 * porKg))});
        s.kgTotales = 10 * porKg;
        return s;
    };
    auto kg = [](const Mapa& r) {
        std::vector<double> v;
        for (const Valor& a : r.buscar("alimentos")->comoLista()) v.push_back(a.comoMapa().buscar("kg")->comoNumero());
        return v;
    };
    auto costo = [](const SolicitudSolver& s, const std::vector<double>& x) {
        double c = 0;
        for (std::size_t i = 0; i < x.size(); ++i) c += s.lineas[i].ingrediente->costoKg * x[i];
        return c;
    };
    const SolicitudSolver pequena = dieta(1, 1), grande = dieta(8e10, 1e8);
    const Mapa r1 = respuesta(pequena), r2 = respuesta(grande);
    ASSERT_EQ(*r1.buscar("status"), Valor("Optimal")) << escribirJson(r1);
    ASSERT_EQ(*r2.buscar("status"), Valor("Optimal")) << escribirJson(r2);
    const std::vector<double> x1 = kg(r1), x2 = kg(r2);
    ASSERT_EQ(x1.size(), x2.size());
    for (std::size_t i = 0; i < x1.size(); ++i) EXPECT_NEAR(x2[i], x1[i] * 1e8, 1e-6 * 1e9) << i;
    EXPECT_NEAR(costo(grande, x2) / costo(pequena, x1), 8e18, 8e18 * 1e-7);

    // At the largest price and total taken.
    SolicitudSolver limite = solicitudMaizYSoya();
    limite.lineas[1].ingrediente->costoKg = 1e12;
    limite.kgTotales = 1e9;
    EXPECT_EQ(*respuesta(limite).buscar("status"), Valor("Optimal"));
}

// Whether the request's programme, with one row given other bounds, has a solution: built
// and solved afresh, from no earlier basis, with the prices.
bool conSolucionSinFila(const std::string& cuerpo, int fila, double inferior, double superior) {
    optimizacion::FormulacionDieta formulacion(optimizacion::SolicitudOptimizacion::leer(cuerpo));
    auto& programa = formulacion.programa();
    programa.acotarFila(fila, inferior, superior);
    return programa.resolver(std::chrono::seconds(30)) == optimizacion::ProgramaLineal::Estado::optimo;
}

// The diagnosis solves again only the hard bounds that the proofs of infeasibility use,
// each from the last basis and for any ration rather than the cheapest; its blocking list
// is the one solving afresh without each hard bound gives, on random diets with one
// conflict, two or more, totals as fed and of dry matter. The target total blocks only
// when some total the editor takes makes the diet feasible: with it dropped outright, the
// ration of no amount would meet every mean bound.
TEST(Optimizador, BloqueantesIgualesAResolverCadaCotaDura) {
    std::mt19937 azar(45);
    std::uniform_real_distribution<double> u(0, 1);
    int inviables = 0, sinBloqueante = 0, totalSinSalida = 0;
    for (int n = 0; n < 200; ++n) {
        std::vector<RestriccionNutricional> restricciones;
        for (std::int64_t id : {202, 214, 216}) {
            if (u(azar) < 0.4) restricciones.push_back(sobre(id, minimo(cota(5 + 40 * u(azar)))));
            if (u(azar) < 0.4) restricciones.push_back(sobre(id, maximo(cota(2 + 30 * u(azar)))));
        }
        SolicitudSolver s = solicitudMaizYSoya(restricciones);
        s.lineas.push_back({linea("alfalfa", 1, 1 + 9 * u(azar)), alfalfa(),
                            u(azar) < 0.5 ? std::optional(minimo<RestriccionIngrediente>(cota(8 * u(azar)))) : std::nullopt});
        s.lineas.push_back({linea("ensilado", 1, 1 + 9 * u(azar)), ensilado(),
                            u(azar) < 0.5 ? std::optional(minimo<RestriccionIngrediente>(cota(8 * u(azar)))) : std::nullopt});
        s.baseKgTotales = u(azar) < 0.5 ? "ms" : "bh";
        const std::string cuerpo = escribirJson(s.toMap());
        const Mapa r = leerJson(optimizarDieta(cuerpo).cuerpo).comoMapa();
        if (r.buscar("status")->comoTexto() != "infeasible") continue;
        ++inviables;

        const optimizacion::FormulacionDieta formulacion(optimizacion::SolicitudOptimizacion::leer(cuerpo));
        constexpr double kInf = optimizacion::ProgramaLineal::kInfinito;
        Lista esperados;
        for (const optimizacion::CotaDura& c : formulacion.cotasDuras()) {
            if (c.fila == formulacion.filaTotal()) {
                const bool sinTotal = conSolucionSinFila(cuerpo, c.fila, -kInf, kInf);
                const bool conAlgunTotal = conSolucionSinFila(cuerpo, c.fila, reglas::kObjetivoOptimizacion.minimo,
                                                              reglas::kObjetivoOptimizacion.maximo);
                totalSinSalida += sinTotal && !conAlgunTotal;
                if (conAlgunTotal) esperados.push_back(c.toMap());
            } else if (conSolucionSinFila(cuerpo, c.fila, -kInf, kInf)) {
                esperados.push_back(c.toMap());
            }
        }
        sinBloqueante += esperados.empty();
        EXPECT_EQ(*r.buscar("diagnostico")->comoMapa().buscar("restriccionesBloqueantes"), Valor(esperados)) << cuerpo;
    }
    // The draw covers both kinds of diagnosis, and diets that only the ration of no amount
    // meets once the total is dropped.
    EXPECT_GT(inviables, 10);
    EXPECT_GT(sinBloqueante, 0);
    EXPECT_GT(totalSinSalida, 0);
}

}  // namespace

namespace {

std::vector<double> kgDe(const Mapa& r) {
    std::vector<double> v;
    for (const Valor& a : r.buscar("alimentos")->comoLista()) v.push_back(a.comoMapa().buscar("kg")->comoNumero());
    return v;
}

double costoDe(const SolicitudSolver& s, const std::vector<double>& x) {
    double c = 0;
    for (std::size_t i = 0; i < x.size(); ++i) c += s.lineas[i].ingrediente->costoKg * x[i];
    return c;
}

// A dear line the ration leaves out changes nothing, up to the dearest price taken: the
// solver's tolerance counts against the prices the ration is made of.
TEST(Optimizador, UnaLineaCaraSinUsarNoCambiaElOptimo) {
    auto dieta = [] {
        SolicitudSolver s = solicitudMaizYSoya({sobre(202, minimo(cota(16))), sobre(214, minimo(cota(14))),
                                                sobre(216, maximo(cota(3.6, 0.4)))});
        s.lineas[0].ingrediente->costoKg = 0.23;
        s.lineas[1].ingrediente->costoKg = 0.61;
        s.lineas.push_back({linea("alfalfa", 1, 0.27), alfalfa(), std::nullopt});
        s.lineas.push_back({linea("ensilado", 1, 0.08), ensilado(), maximo<RestriccionIngrediente>(cota(6))});
        return s;
    };
    const SolicitudSolver base = dieta();
    const Mapa r0 = respuesta(base);
    ASSERT_EQ(*r0.buscar("status"), Valor("Optimal")) << escribirJson(r0);
    const std::vector<double> x0 = kgDe(r0);
    for (double precio : {1e6, 1e7, 1e8, 1e10, 1e12}) {
        SCOPED_TRACE(precio);
        SolicitudSolver s = dieta();
        s.lineas.push_back({linea("premezcla", 1, precio), alfalfa(), std::nullopt});
        const Mapa r = respuesta(s);
        ASSERT_EQ(*r.buscar("status"), Valor("Optimal")) << escribirJson(r);
        const std::vector<double> x = kgDe(r);
        EXPECT_EQ(x.back(), 0.0);
        EXPECT_NEAR(costoDe(s, x), costoDe(base, x0), costoDe(base, x0) * 1e-9);
    }
}

// The protein of a ration in percent of its dry matter (maize and soya: 88 % and 89 % DM).
double proteina(const std::vector<double>& kg) {
    const double ms = kg[0] * 0.88 + kg[1] * 0.89;
    return (kg[0] * 0.88 * 9 + kg[1] * 0.89 * 48) / ms;
}

// Prices too small beside a penalty for one solver unit: the solver works in units of the
// dearest cost over its range, the prices count as nothing beside it, and the flexible
// bound the ration can meet is met, as the exact optimum has it.
TEST(Optimizador, PreciosDiminutosJuntoAUnaPenalizacion) {
    struct Caso {
        double precio, penalizacion;
    } casos[] = {{5e-324, 0.05}, {1e-300, 1e12}, {1e-300, 0.05}, {5e-324, 1e12}, {1e-12, 1e12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.precio) + " " + std::to_string(c.penalizacion));
        SolicitudSolver s = solicitudMaizYSoya({sobre(202, minimo(cota(20, c.penalizacion)))});
        for (auto& l : s.lineas) l.ingrediente->costoKg = c.precio;
        const Mapa r = respuesta(s);
        ASSERT_EQ(*r.buscar("status"), Valor("Optimal")) << escribirJson(r);
        const std::vector<double> x = kgDe(r);
        EXPECT_NEAR(x[0] + x[1], 10, 1e-9);
        EXPECT_GE(proteina(x), 20 - 1e-6);
    }
}

// The time limit covers the whole request: with none left, even building the programme
// stops and the answer says so.
TEST(Optimizador, ElLimiteCubreTodaLaSolicitud) {
    std::vector<RestriccionNutricional> restricciones;
    for (int i = 0; i < 50; ++i) restricciones.push_back(sobre(202, minimo(cota(10))));
    const std::string cuerpo = escribirJson(solicitudMaizYSoya(restricciones).toMap());
    const RespuestaOptimizador r = optimizarDieta(cuerpo, {std::chrono::nanoseconds(1)});
    EXPECT_EQ(r.tipo, RespuestaOptimizador::Tipo::fallo);
    EXPECT_EQ(r.cuerpo, R"({"status":"error","error":"tiempo agotado"})");
}

// The densest valid body the server takes, nearly 8 MiB of the shortest nutrient values,
// is within what its JSON may take in memory: that bound refuses only what no valid
// request needs.
TEST(Optimizador, LaSolicitudValidaMasDensaSeLee) {
    const std::string cuerpo = cuerpoValidoMasDenso(8 * 1024 * 1024);
    ASSERT_GT(cuerpo.size(), 8 * 1024 * 1024 - 64 * 1024);
    EXPECT_NO_THROW(optimizacion::SolicitudOptimizacion::leer(cuerpo));
}

std::string sugerenciaDe(const Mapa& r) {
    return r.buscar("diagnostico")->comoMapa().buscar("sugerencia")->comoTexto();
}

// "nombre (sentido)" of every blocking item of an answer.
std::vector<std::string> bloqueantesDe(const Mapa& r) {
    std::vector<std::string> v;
    for (const Valor& b : r.buscar("diagnostico")->comoMapa().buscar("restriccionesBloqueantes")->comoLista())
        v.push_back(b.comoMapa().buscar("nombre")->comoTexto() + " (" + b.comoMapa().buscar("sentido")->comoTexto() + ")");
    return v;
}

// Every diet of a random table that lacks a source for some nutrient, with the advice
// followed (the restrictions of those nutrients dropped) and optimised again: either it
// has a ration now and the advice offered that alone, or the advice said so and named
// exactly what blocks the diet without them (the blocking list of the new answer), or
// that nothing single does.
TEST(Optimizador, LaSugerenciaSinFuenteSeCumpleAlSeguirla) {
    std::mt19937 azar(61);
    std::uniform_real_distribution<double> u(0, 1);
    const std::string kSigue = " Sin ellas la dieta sigue sin solución";
    int sinFuente = 0, bastan = 0, conOtras = 0, ninguna = 0;
    for (int n = 0; n < 300; ++n) {
        std::vector<RestriccionNutricional> restricciones;
        for (std::int64_t id : {202, 214, 216}) {
            if (u(azar) < 0.4) restricciones.push_back(sobre(id, minimo(cota(5 + 40 * u(azar)))));
            if (u(azar) < 0.4) restricciones.push_back(sobre(id, maximo(cota(2 + 30 * u(azar)))));
        }
        // Lysine and methionine: only soya has them, and soya is left out half the time.
        if (u(azar) < 0.6) restricciones.push_back(sobre(204, minimo(cota(1 + 20 * u(azar)))));
        if (u(azar) < 0.3) restricciones.push_back(sobre(203, minimo(cota(0.5 + 3 * u(azar)))));
        SolicitudSolver s = solicitudMaizYSoya(restricciones);
        if (u(azar) < 0.5) s.lineas.erase(s.lineas.begin() + 1);
        s.lineas.push_back({linea("alfalfa", 1, 1 + 9 * u(azar)), alfalfa(),
                            u(azar) < 0.4 ? std::optional(minimo<RestriccionIngrediente>(cota(8 * u(azar)))) : std::nullopt});
        s.lineas.push_back({linea("ensilado", 1, 1 + 9 * u(azar)), ensilado(),
                            u(azar) < 0.4 ? std::optional(maximo<RestriccionIngrediente>(cota(6 * u(azar)))) : std::nullopt});
        const Mapa r = respuesta(s);
        if (r.buscar("status")->comoTexto() != "infeasible") continue;
        const Lista& faltan = r.buscar("diagnostico")->comoMapa().buscar("nutrientesSinFuente")->comoLista();
        if (faltan.empty()) continue;
        ++sinFuente;
        const std::string sugerencia = sugerenciaDe(r);
        SCOPED_TRACE(escribirJson(s.toMap()) + "\n" + sugerencia);
        ASSERT_EQ(sugerencia.rfind("Agrega un alimento que aporte ", 0), 0u);

        SolicitudSolver seguida = s;
        std::erase_if(seguida.requerimiento.restricciones, [&](const RestriccionNutricional& x) {
            return std::any_of(faltan.begin(), faltan.end(), [&](const Valor& f) {
                return f.comoMapa().buscar("idNutriente")->comoEntero() == x.idNutriente;
            });
        });
        const Mapa despues = respuesta(seguida);
        if (despues.buscar("status")->comoTexto() == "Optimal") {
            ++bastan;
            EXPECT_EQ(sugerencia.find(kSigue), std::string::npos);
            continue;
        }
        ASSERT_EQ(despues.buscar("status")->comoTexto(), "infeasible");
        EXPECT_NE(sugerencia.find(kSigue), std::string::npos);
        const std::vector<std::string> otras = bloqueantesDe(despues);
        if (otras.empty()) {
            ++ninguna;
            EXPECT_NE(sugerencia.find("ningún otro cambio de una sola restricción"), std::string::npos);
        } else {
            ++conOtras;
            for (std::size_t i = 0; i < otras.size() && i < 6; ++i) {
                // The total is named as a change of amount, not in the list.
                if (otras[i].rfind("Cantidad total", 0) == 0)
                    EXPECT_NE(sugerencia.find("cantidad total de la dieta"), std::string::npos);
                else
                    EXPECT_NE(sugerencia.find(otras[i]), std::string::npos) << otras[i];
            }
        }
    }
    // The table reaches each kind of advice.
    EXPECT_GT(sinFuente, 20);
    EXPECT_GT(bastan, 0);
    EXPECT_GT(conOtras, 0);
    EXPECT_GT(ninguna + conOtras, 5);
}

// Lysine and methionine both call for more soya than 10 kg hold: each alone still blocks,
// so the total is the only bound whose change helps, and the advice says to raise it.
TEST(Optimizador, SiSoloBloqueaElTotalSeSugiereCambiarlo) {
    const double lisina10kg = 10 * 0.89 * coeficienteNutriente(204, ValoresNutrientesAlimento(soya()));
    const double metionina10kg = 10 * 0.89 * coeficienteNutriente(203, ValoresNutrientesAlimento(soya()));
    SolicitudSolver s =
        solicitudMaizYSoya({sobre(204, minimo(cota(1.5 * lisina10kg))), sobre(203, minimo(cota(1.5 * metionina10kg)))});
    const Mapa r = respuesta(s);
    ASSERT_EQ(r.buscar("status")->comoTexto(), "infeasible") << escribirJson(r);
    EXPECT_EQ(bloqueantesDe(r), std::vector<std::string>{"Cantidad total (10.0 kg base húmeda)"});
    EXPECT_EQ(sugerenciaDe(r), "Aumenta la cantidad total de la dieta (10.0 kg base húmeda): con esa cantidad no se "
                               "pueden cumplir las demás restricciones duras.");
    // Followed: 15 kg of soya meet both.
    s.kgTotales = 16;
    EXPECT_EQ(respuesta(s).buscar("status")->comoTexto(), "Optimal");
}

// The advice on the target total, on infeasible diets with and without a total that makes
// them feasible, on either basis: the total is named, with the way to change it, only when
// the target field takes one whose answer the editor takes, and then the total followed has
// a ration; otherwise the advice names what does help, or says that no single change does,
// and no total the field takes has a ration the editor takes.
TEST(Optimizador, LaCantidadTotalSeSugiereSoloSiAlgunaLaDestraba) {
    const double lisina10kg = 10 * 0.89 * coeficienteNutriente(204, ValoresNutrientesAlimento(soya()));
    struct Caso {
        const char* nombre;
        std::string base;
        double kgTotales;
        std::vector<RestriccionNutricional> restricciones;
        std::optional<RestriccionIngrediente> inclusionSoya;
        std::vector<std::string> bloqueantes;
        std::string sugerencia;
        std::optional<double> totalQueLaDestraba;
    } casos[] = {
        // No ration of maize and soya reaches 60 % protein, whatever its amount.
        {"ProteinaInalcanzableMateriaSeca", "ms", 10, {sobre(202, minimo(cota(60)))}, std::nullopt,
         {"Proteína Cruda (PC) (mínimo 60.0 %)"},
         "Cambia a Flexible una de las restricciones señaladas o agrega alimentos que aporten lo que falta.",
         std::nullopt},
        {"ProteinaInalcanzableBaseHumeda", "bh", 10, {sobre(202, minimo(cota(60)))}, std::nullopt,
         {"Proteína Cruda (PC) (mínimo 60.0 %)"},
         "Cambia a Flexible una de las restricciones señaladas o agrega alimentos que aporten lo que falta.",
         std::nullopt},
        // Three means no ration meets together, and none of them alone.
        {"TresMediasSinSalidaMateriaSeca", "ms", 10,
         {sobre(202, minimo(cota(30))), sobre(216, minimo(cota(3.5))), sobre(214, minimo(cota(20)))}, std::nullopt, {},
         "Cambia a Flexible varias de las restricciones duras que intervienen, o agrega alimentos que aporten lo que "
         "falta.",
         std::nullopt},
        {"TresMediasSinSalidaBaseHumeda", "bh", 10,
         {sobre(202, minimo(cota(30))), sobre(216, minimo(cota(3.5))), sobre(214, minimo(cota(20)))}, std::nullopt, {},
         "Cambia a Flexible varias de las restricciones duras que intervienen, o agrega alimentos que aporten lo que "
         "falta.",
         std::nullopt},
        // Lysine is a sum: more ration brings more of it.
        {"LisinaPideMasMateriaSeca", "ms", 10, {sobre(204, minimo(cota(1.5 * lisina10kg)))}, std::nullopt,
         {"Lisina (Lys) (mínimo " + textoNumero(1.5 * lisina10kg) + " %)", "Cantidad total (10.0 kg materia seca)"},
         "Cambia a Flexible una de las restricciones señaladas, o aumenta la cantidad total de la dieta (10.0 kg "
         "materia seca), o agrega alimentos que aporten lo que falta.",
         16},
        // At most 2 kg of soya hold 16 % protein in at most some 10 kg of dry matter.
        {"SoyaAcotadaPideMenosMateriaSeca", "ms", 20, {sobre(202, minimo(cota(16)))},
         maximo<RestriccionIngrediente>(cota(2)),
         {"Proteína Cruda (PC) (mínimo 16.0 %)", "Alimento soya (máximo 2.0 kg)", "Cantidad total (20.0 kg materia seca)"},
         "Cambia a Flexible una de las restricciones señaladas, o reduce la cantidad total de la dieta (20.0 kg "
         "materia seca), o agrega alimentos que aporten lo que falta.",
         8},
        // 150,000 kg of soya fit only in a total above the most the target field takes.
        {"SoyaQueNoCabeEnElObjetivoMasAlto", "bh", 10, {}, minimo<RestriccionIngrediente>(cota(150'000)),
         {"Alimento soya (mínimo " + textoNumero(150'000) + " kg)"},
         "Cambia a Flexible una de las restricciones señaladas o agrega alimentos que aporten lo que falta.",
         std::nullopt},
        // The lysine of 105,000 kg of soya as fed lies in 93,450 kg of dry matter, a total the
        // field takes, but its answer would hold a line the editor refuses.
        {"LisinaDeMasKgQueLosQueTomaElEditorMateriaSeca", "ms", 10, {sobre(204, minimo(cota(10'500 * lisina10kg)))},
         std::nullopt, {"Lisina (Lys) (mínimo " + textoNumero(10'500 * lisina10kg) + " %)"},
         "Cambia a Flexible una de las restricciones señaladas o agrega alimentos que aporten lo que falta.",
         std::nullopt},
    };
    // An answer the editor takes: a ration whose every line it stores.
    auto laTomaElEditor = [](const Mapa& r) {
        if (r.buscar("status")->comoTexto() != "Optimal") return false;
        for (const Valor& a : r.buscar("alimentos")->comoLista())
            if (rechazoNumero(a.comoMapa().buscar("kg")->comoNumero(), reglas::kCantidad)) return false;
        return true;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SolicitudSolver s = solicitudMaizYSoya(c.restricciones);
        s.lineas[1].restriccionIngrediente = c.inclusionSoya;
        s.baseKgTotales = c.base;
        s.kgTotales = c.kgTotales;
        const Mapa r = respuesta(s);
        ASSERT_EQ(r.buscar("status")->comoTexto(), "infeasible") << escribirJson(r);
        EXPECT_EQ(bloqueantesDe(r), c.bloqueantes);
        EXPECT_EQ(sugerenciaDe(r), c.sugerencia);
        if (c.totalQueLaDestraba) {
            s.kgTotales = *c.totalQueLaDestraba;
            EXPECT_EQ(respuesta(s).buscar("status")->comoTexto(), "Optimal");
        } else {
            for (double total :
                 {reglas::kObjetivoOptimizacion.minimo, 1.0, 10.0, 1e3, 9e4, reglas::kObjetivoOptimizacion.maximo}) {
                s.kgTotales = total;
                EXPECT_FALSE(laTomaElEditor(respuesta(s))) << total;
            }
        }
    }
}

}  // namespace

namespace {

// What the solver cannot hold (it would stop the process) is refused before it sees it:
// the request fails, the process goes on.
TEST(ProgramaLineal, ValoresFueraDeSuAlcanceFallanSinDetenerElProceso) {
    using optimizacion::ProgramaLineal;
    struct Caso {
        const char* nombre;
        double costo, coeficiente, cota;
    } casos[] = {
        {"costo", 1e30, 1, 1}, {"coeficiente", 1, 1e200, 1}, {"cota", 1, 1, 1e25}, {"costo infinito", INFINITY, 1, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ProgramaLineal p;
        const int x = p.agregarColumna(c.costo);
        p.agregarFila({{x, c.coeficiente}}, c.cota, c.cota);
        EXPECT_THROW(p.resolver(std::chrono::seconds(10)), std::runtime_error);
    }
    ProgramaLineal bien;
    const int x = bien.agregarColumna(2);
    bien.agregarFila({{x, 1}}, 3, 3);
    EXPECT_EQ(bien.resolver(std::chrono::seconds(10)), ProgramaLineal::Estado::optimo);
    EXPECT_EQ(bien.solucion(), std::vector<double>{3});
}

// The costs that a search for any feasible point set aside count again once it ends: the
// next solve, from the basis that search left, gives the cheapest point again.
TEST(ProgramaLineal, LosCostosVuelvenTrasBuscarSoloFactibilidad) {
    using optimizacion::ProgramaLineal;
    ProgramaLineal p;
    const int cara = p.agregarColumna(5), barata = p.agregarColumna(1);
    const int total = p.agregarFila({{cara, 1}, {barata, 1}}, 3, 3);
    p.agregarFila({{cara, 1}, {barata, -1}}, -ProgramaLineal::kInfinito, 1);
    ASSERT_EQ(p.resolver(std::chrono::seconds(10)), ProgramaLineal::Estado::optimo);
    EXPECT_EQ(p.solucion(), (std::vector<double>{0, 3}));
    p.soloFactibilidad(true);
    p.acotarFila(total, 5, 5);
    ASSERT_EQ(p.resolver(std::chrono::seconds(10)), ProgramaLineal::Estado::optimo);
    p.soloFactibilidad(false);
    ASSERT_EQ(p.resolver(std::chrono::seconds(10)), ProgramaLineal::Estado::optimo);
    EXPECT_EQ(p.solucion(), (std::vector<double>{0, 5}));
}

}  // namespace
