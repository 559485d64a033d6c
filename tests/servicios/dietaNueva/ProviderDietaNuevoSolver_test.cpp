#include <gtest/gtest.h>

#include <cmath>

#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"
#include "apoyo/PeerHttp.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using namespace std::chrono_literals;

namespace {

// A diet of a feed on two lines and a concentrate whose line price is stale, loaded, with
// the optimisation service on the scripted peer.
class Optimizacion : public ProviderDietaPrueba {
protected:
    PeerHttp peer;
    std::shared_ptr<IngredienteDieta> a1, c, a2;

    ProviderDietaNuevo& preparar() {
        almacen->agregar(alimento("R1", {{1, 90}}));
        a1 = lineaConAlimento(alimento("A", {{1, 50}}), 10, 1);
        c = lineaConAlimento(concentrado("C", {{"R1", 100, 3}}), 4, 0);
        a2 = linea("A", 2, 1);
        dieta->ingredientes.push_back(a2);
        auto& estado = cargado();
        estado.usarServicioSolver(
            ServicioSolver(ClienteHttp::crear(), peer.url("/optimizar").toString().toStdString(), 5s));
        return estado;
    }

    std::vector<double> kg() const { return {a1->kgBH, c->kgBH, a2->kgBH}; }
};

TEST_F(Optimizacion, UnaSolucionSeAplicaSeRecalculaYSeGuarda) {
    auto& estado = preparar();
    estado.fijarObjetivoOptimizacion(20, "ms");
    peer.encolar(
        {200, R"({"status":"Optimal","alimentos":[{"uid":"A","kg":6},{"uid":"C","kg":2.5},{"uid":"A","kg":1.5}]})"});

    auto tarea = estado.enviarDietaSolver(20);
    EXPECT_TRUE(estado.ocupado);
    esperar(std::move(tarea));

    EXPECT_FALSE(estado.ocupado);
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_EQ(kg(), (std::vector<double>{6, 2.5, 1.5}));
    EXPECT_DOUBLE_EQ(estado.kgBHTotales, 10);
    // The concentrate was summarised before sending: its recipe price went with it.
    EXPECT_EQ(c->costoKg, 3);
    const std::string& cuerpo = peer.peticiones().at(0).cuerpo;
    EXPECT_NE(cuerpo.find(R"("uid":"C")"), std::string::npos);
    EXPECT_NE(cuerpo.find(R"("precio":3.0)"), std::string::npos);
    EXPECT_NE(cuerpo.find(R"("kgTotales":20.0,"baseKgTotales":"ms"})"), std::string::npos);
    // Recalculated, stored with the new amounts and dry matter, one notification.
    EXPECT_EQ(tomarDiario(), (Diario{"guardarModeloDieta", "notificar"}));
    ASSERT_EQ(almacen->dietasGuardadas.size(), 1u);
    EXPECT_EQ(almacen->dietasGuardadas[0].ingredientes[0]->kgBH, 6);
    EXPECT_DOUBLE_EQ(almacen->dietasGuardadas[0].ingredientes[0]->materiaSecaAlimento, 3);
}

TEST_F(Optimizacion, SinSolucionQuedaElMensajeYNadaCambia) {
    struct Caso {
        RespuestaGuionada respuesta;
        std::string mensaje;
    } casos[] = {
        {{200, R"({"status":"infeasible","diagnostico":{"restriccionesBloqueantes":[{"idNutriente":214}]}})"},
         "No se encontró una dieta que cumpla con todas las restricciones duras.\n\n"
         "Restricciones que bloquean la solución:\n• Nutriente 214: Restricción dura"},
        {{200, R"({"status":"Optimal","alimentos":[{"uid":"A","kg":6},{"uid":"Z","kg":1}]})"},
         "ERROR: la respuesta del solver nombra un alimento que no está en la dieta: Z"},
        {{500, "caído", "text/plain"}, "No se pudo obtener una solución del solver (HTTP 500)."},
        // Amounts the kg editor refuses are not stored either.
        {{200, R"({"status":"Optimal","alimentos":[{"uid":"A","kg":6},{"uid":"C","kg":500000}]})"},
         "No se aplicó la solución del optimizador: Alimento C quedaría con 500,000.00 kg. La cantidad no puede ser "
         "mayor que 100,000 kg."},
        // The optimiser's refusal reaches the user without its key path.
        {{400, R"({"status":"error","error":"kgTotales: debe ser un número entre 0.001 y 1e9."})"},
         "El solver no pudo completar la optimización: el optimizador no aceptó la cantidad total; ingresa una "
         "cantidad de 0.001 a 100,000 kg."},
    };
    auto& estado = preparar();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        peer.encolar(caso.respuesta);
        esperar(estado.enviarDietaSolver(20));
        ASSERT_TRUE(estado.mensajeError);
        EXPECT_EQ(estado.mensajeError->mensaje, caso.mensaje);
        EXPECT_FALSE(estado.ocupado);
        EXPECT_EQ(kg(), (std::vector<double>{10, 4, 2}));
        EXPECT_EQ(tomarDiario(), Diario{"notificar"});
    }
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
}

// The target keeps the diet total's rule and the least total the optimiser takes: one
// past either is neither kept nor sent; one at either is sent.
TEST_F(Optimizacion, ElObjetivoSigueLaReglaDelTotal) {
    auto& estado = preparar();
    estado.fijarObjetivoOptimizacion(25, "bh");
    const std::string kBajo = "La cantidad no puede ser menor que 0.001 kg.";
    const std::string kAlto = "La cantidad no puede ser mayor que 100,000 kg.";
    struct Caso {
        double kg;
        std::string rechazo;  // "" when sent
    } casos[] = {{0.001, ""}, {100000, ""}, {0, kBajo}, {0.0009, kBajo}, {-5, kBajo},
                 {100000.5, kAlto}, {500000, kAlto}, {std::nan(""), "La cantidad debe ser un número."}};
    std::size_t enviadas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.kg);
        if (c.rechazo.empty()) {
            estado.fijarObjetivoOptimizacion(c.kg, "ms");
            EXPECT_EQ(*estado.kgTotales, c.kg);
            peer.encolar({200, R"({"status":"infeasible"})"});
            esperar(estado.enviarDietaSolver(c.kg));
            EXPECT_EQ(peer.peticiones().size(), ++enviadas);
        } else {
            try {
                estado.fijarObjetivoOptimizacion(c.kg, "ms");
                ADD_FAILURE() << "aceptado";
            } catch (const ErrorEstadoDieta& e) {
                EXPECT_EQ(e.what(), c.rechazo);
            }
            esperar(estado.enviarDietaSolver(c.kg));
            EXPECT_EQ(peer.peticiones().size(), enviadas);
            ASSERT_TRUE(estado.mensajeError);
            EXPECT_EQ(estado.mensajeError->mensaje, "No se envió la dieta al optimizador: " + c.rechazo);
        }
        EXPECT_EQ(kg(), (std::vector<double>{10, 4, 2}));
        estado.descartarMensaje();
    }
    EXPECT_THROW(estado.fijarObjetivoOptimizacion(10, "kg"), ErrorEstadoDieta);
    EXPECT_EQ(*estado.baseKgTotales, "ms");
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
}

// A feed stored before the dry-matter rule (0 < MS < 0.01 %) is named with what to correct
// before anything is sent: no key path of the request, no line changed, nothing stored,
// the feed as it was.
TEST_F(Optimizacion, UnAlimentoDeAntesDeLaReglaDeMateriaSecaSeNombraSinEnviar) {
    ModeloAlimentoBase viejo = alimento("V", {{1, 0.005}, {202, 3}});
    viejo.nombre = "Melaza vieja";
    const auto v = lineaConAlimento(viejo, 3, 1);
    auto& estado = preparar();

    esperar(estado.enviarDietaSolver(20));

    EXPECT_TRUE(peer.peticiones().empty());
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje,
              "No se envió la dieta al optimizador: El alimento \"Melaza vieja\" tiene 0.005% de MS. MS debe ser 0 o "
              "al menos 0.01%. Corrige su MS en el alimento y vuelve a optimizar.");
    EXPECT_FALSE(estado.ocupado);
    EXPECT_EQ(kg(), (std::vector<double>{10, 4, 2}));
    EXPECT_EQ(v->kgBH, 3);
    EXPECT_EQ(tomarDiario(), Diario{"notificar"});
    EXPECT_TRUE(almacen->dietasGuardadas.empty());
    EXPECT_TRUE(almacen->alimentosGuardados.empty());
    EXPECT_EQ(almacen->alimentos.at("V").componentesNutricionales, viejo.componentesNutricionales);
}

TEST_F(Optimizacion, SinServicioConfigurado) {
    lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto& estado = cargado();
    esperar(estado.enviarDietaSolver(20));
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_EQ(estado.mensajeError->mensaje, "ERROR: el servicio de optimización no está configurado.");
    EXPECT_EQ(dieta->ingredientes[0]->kgBH, 10);
}

// The editor may close while the service works: the answer still reaches the diet.
TEST_F(Optimizacion, LaRespuestaLlegaAunqueSeCierreElEditor) {
    auto& estado = preparar();
    peer.encolar({200, R"({"status":"Optimal","alimentos":[{"uid":"A","kg":7}]})"});
    auto tarea = estado.enviarDietaSolver(20);
    p.reset();
    esperar(std::move(tarea));
    EXPECT_EQ(kg(), (std::vector<double>{7, 0, 0}));
    ASSERT_EQ(almacen->dietasGuardadas.size(), 1u);
}

}  // namespace
