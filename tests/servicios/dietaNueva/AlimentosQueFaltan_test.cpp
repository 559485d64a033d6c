// A diet whose feeds are not all counted: a feed deleted inside a concentrate leaves the
// rest at its own kg, never raised to the whole, before and after it is taken out; a feed
// only not here is neither called deleted nor removable, and the stored values stand for
// the balance and "Optimizar" alike; a recipe repaired on another machine counts in the
// open diet as soon as it arrives; a feed withdrawn from the shared catalogue reads
// deleted, named, and can be taken out; the lines on their way rescale with the others.
#include <gtest/gtest.h>

#include "calculoDieta/ResumenConcentrado.h"
#include "servicios/dietaNueva/ProviderDietaPrueba_apoyo.h"
#include "apoyo/PeerHttp.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using namespace std::chrono_literals;

namespace {

constexpr std::int64_t kCa = 230;

// 10 kg of forage (50 % dry matter, 0.4 % Ca) and a 4.5 kg concentrate of 4 kg of an own
// feed and 0.5 kg of limestone (100 % dry matter, 38 % Ca, $2/kg), its values stored with
// both; then the own feed is deleted.
class AlimentosQueFaltan : public ProviderDietaPrueba {
protected:
    std::shared_ptr<IngredienteDieta> forraje, lineaC;
    PeerHttp peer;

    static ModeloAlimentoBase propio() {
        ModeloAlimentoBase a = alimento("propio", {{1, 90}, {kCa, 0.5}});
        a.nombre = "Maíz de la casa";
        a.creacionUsuario = true;
        return a;
    }
    static ModeloAlimentoBase caliza() {
        ModeloAlimentoBase a = alimento("caliza", {{1, 100}, {kCa, 38}});
        a.nombre = "Caliza";
        return a;
    }

    void prepararConcentrado() {
        forraje = lineaConAlimento(alimento("forraje", {{1, 50}, {kCa, 0.4}}), 10, 1);
        ModeloAlimentoBase c = concentrado("conc", {{"propio", 4 * 100 / 4.5, 3}, {"caliza", 0.5 * 100 / 4.5, 2}});
        c.nombre = "Concentrado de producción";
        c.creacionUsuario = true;
        AlimentoCompuesto conTodo;
        conTodo.esConcentrado = true;
        conTodo.alimento = c;
        conTodo.ingredientesConcentrado = {propio(), caliza()};
        conTodo.ingrediente = linea("conc", 4.5);
        actualizarResumenConcentrado(conTodo);
        lineaC = lineaConAlimento(conTodo.alimento, 4.5, conTodo.ingrediente->costoKg);
        almacen->agregar(caliza());
        ModeloAlimentoBase borrado = propio();
        borrado.eliminado = true;
        almacen->agregar(borrado);
    }

    std::shared_ptr<AlimentoCompuesto> entradaDe(const std::string& uid) const {
        for (const auto& e : p->alimentos())
            if (e->alimento.uid == uid) return e;
        return nullptr;
    }

    void usarPeer() {
        p->usarServicioSolver(ServicioSolver(ClienteHttp::crear(), peer.url("/optimizar").toString().toStdString(), 5s));
    }
};

TEST_F(AlimentosQueFaltan, ElRestoDeUnConcentradoCuentaConSusKgAntesYDespuesDeQuitarLoEliminado) {
    prepararConcentrado();
    // A second diet of the account with the same concentrate line.
    ModeloDieta d2 = dieta->copia();
    d2.uid = "dieta2";
    d2.nombre = "Lote 2";
    almacen->dietas[d2.uid] = d2.copia();
    almacen->dietas[dieta->uid] = dieta->copia();
    auto& estado = cargado();
    const auto C = entradaDe("conc");
    ASSERT_TRUE(C);
    // 5 kg of forage dry matter at 0.4 % and 0.5 kg of limestone at 38 %: not 4.5 kg of it,
    // and the deleted 4 kg count nowhere, not even as fed.
    const double caEsperado = (5 * 0.4 + 0.5 * 38) / 5.5;
    const auto racionSinLoEliminado = [&](const ProviderDietaNuevo& e) {
        EXPECT_NEAR(e.kgMSTotales, 5.5, 1e-9);
        EXPECT_NEAR(e.kgBHTotales, 10.5, 1e-9);
        EXPECT_NEAR(e.porcentajeMS, 5.5 / 10.5 * 100, 1e-9);
        EXPECT_NEAR(e.balance.valor(kCa), caEsperado, 1e-9);
        // $10 of forage and the limestone's own price for its 0.5 kg.
        EXPECT_NEAR(e.costoRacion, 11, 1e-9);
    };
    racionSinLoEliminado(estado);
    // Shown deleted, named by its mark, out of the recipe's count.
    ASSERT_EQ(ingredientesFaltantes(*C).size(), 1u);
    EXPECT_EQ(ingredientesFaltantes(*C)[0].uidAlimento, "propio");
    ASSERT_EQ(C->ingredientesAusentes.size(), 1u);
    EXPECT_EQ(C->ingredientesAusentes[0].nombre, "Maíz de la casa");
    EXPECT_EQ(C->ingredientesAusentes[0].motivo, MotivoFaltante::eliminado);

    // Both diets change with the concentrate, and the user is told which first.
    EXPECT_EQ(esperar(estado.dietasConConcentrado(C)), (std::vector<std::string>{"Lote 1", "Lote 2"}));
    const QuitaDeEliminados hecho = esperar(estado.quitarIngredienteEliminado(C, "propio"));
    ASSERT_EQ(hecho.dietas.size(), 2u);
    EXPECT_EQ(hecho.quitados, std::vector<std::string>{"propio"});
    // The line keeps the 0.5 kg that stay; the ration is the same.
    EXPECT_NEAR(lineaC->kgBH, 0.5, 1e-9);
    ASSERT_EQ(C->alimento.ingredientesConcentrado.size(), 1u);
    EXPECT_NEAR(C->alimento.ingredientesConcentrado[0].porcentajeBH, 100, 1e-9);
    EXPECT_TRUE(ingredientesFaltantes(*C).empty());
    racionSinLoEliminado(estado);
    // Stored so: the concentrate's recipe and both diets' lines, this one's as held here.
    EXPECT_EQ(almacen->alimentos.at("conc").ingredientesConcentrado.size(), 1u);
    EXPECT_NEAR(almacen->dietas.at("dieta1").ingredientes.at(1)->kgBH, 0.5, 1e-9);
    EXPECT_TRUE(almacen->dietas.at("dieta1").fechaActualizacion.mismoInstante(dieta->fechaActualizacion));
    EXPECT_NEAR(almacen->dietas.at("dieta2").ingredientes.at(1)->kgBH, 0.5, 1e-9);
    EXPECT_NEAR(almacen->dietas.at("dieta2").ingredientes.at(0)->kgBH, 10, 1e-9);

    // The other diet, opened afterwards, counts the same ration: 0.5 kg of limestone.
    auto otra = std::make_shared<ModeloDieta>(almacen->dietas.at("dieta2").copia());
    auto estadoOtra = std::make_shared<ProviderDietaNuevo>(otra, requerimiento, almacen);
    esperar(estadoOtra->cargarValoresIniciales());
    racionSinLoEliminado(*estadoOtra);
}

// The ingredient of a concentrate is edited (a new analysis): the diets that use it count it
// at once, opened afterwards or open meanwhile, and the balance is what "Optimizar" weighs.
TEST_F(AlimentosQueFaltan, UnIngredienteEditadoCuentaEnElBalanceComoLoPesaOptimizar) {
    prepararConcentrado();
    almacen->alimentos["propio"].eliminado = false;
    ModeloAlimentoBase nuevoAnalisis = propio();
    nuevoAnalisis.componentesNutricionales = {{1, 90}, {kCa, 2.5}};
    nuevoAnalisis.fechaActualizacion = FechaHora::desdeMicrosegundos(
        almacen->alimentos.at("propio").fechaActualizacion.microsegundosDesdeEpoca() + 1000, true);
    // 5 kg of forage dry matter at 0.4 %, 3.6 kg of the own feed's at `caPropio`, 0.5 kg of
    // limestone's at 38 %.
    const auto ca = [](double caPropio) { return (5 * 0.4 + 3.6 * caPropio + 0.5 * 38) / 9.1; };
    for (const bool abierta : {false, true}) {
        SCOPED_TRACE(abierta ? "la dieta abierta" : "la dieta abierta después");
        almacen->alimentos["propio"] = propio();
        if (!abierta) almacen->agregar(nuevoAnalisis);
        auto& estado = cargado();
        usarPeer();
        if (abierta) {
            EXPECT_NEAR(estado.balance.valor(kCa), ca(0.5), 1e-9);
            almacen->agregar(nuevoAnalisis);
            esperar(estado.revisarAlimentos());
        }
        EXPECT_NEAR(estado.balance.valor(kCa), ca(2.5), 1e-9);
        // "Optimizar" keeps the same kg: the balance does not move.
        peer.encolar({200, R"({"status":"Optimal","alimentos":[{"uid":"forraje","kg":10},{"uid":"conc","kg":4.5}]})"});
        esperar(estado.enviarDietaSolver(20));
        EXPECT_FALSE(estado.mensajeError);
        EXPECT_NEAR(estado.balance.valor(kCa), ca(2.5), 1e-9);
        p.reset();
    }
}

// "Optimizar" weighs the kg that count: with a deleted ingredient still in the recipe the
// answer's kg of the concentrate are those of the rest, and its line keeps the deleted
// share on top, so that the ration is what was optimised.
TEST_F(AlimentosQueFaltan, OptimizarConUnIngredienteEliminadoPesaLoQueCuenta) {
    prepararConcentrado();
    auto& estado = cargado();
    usarPeer();
    peer.encolar({200, R"({"status":"Optimal","alimentos":[{"uid":"forraje","kg":12},{"uid":"conc","kg":1}]})"});
    esperar(estado.enviarDietaSolver(13));
    EXPECT_FALSE(estado.mensajeError);
    EXPECT_NEAR(lineaC->kgBH, 9, 1e-9);
    EXPECT_NEAR(estado.kgBHTotales, 13, 1e-9);
    EXPECT_NEAR(estado.balance.valor(kCa), (6 * 0.4 + 1 * 38) / 7, 1e-9);
}

// The own feed taken out of the recipe on another machine (its repair: limestone alone at
// 100 %, the diet's line 0.5 kg): the concentrate's new version and the diet's reach this
// machine apart, in either order, while the diet is open. Once both are here the ration's
// Ca is 0.5 kg of limestone's, the recipe card holds limestone alone and "Optimizar" sends
// what the balance shows; the line is the 0.5 kg the diet brought, not shrunk again here.
TEST_F(AlimentosQueFaltan, UnaRecetaReparadaEnOtroEquipoCuentaEnLaDietaAbierta) {
    for (const bool concentradoPrimero : {true, false}) {
        SCOPED_TRACE(concentradoPrimero ? "el concentrado llega primero" : "la dieta llega primero");
        dieta->ingredientes.clear();
        almacen->alimentos.clear();
        almacen->alimentosGuardados.clear();
        prepararConcentrado();
        auto& estado = cargado();
        usarPeer();
        const auto C = entradaDe("conc");
        ASSERT_TRUE(C);

        // What the other machine stored: a later version of each.
        ModeloAlimentoBase reparado = C->alimento;
        reparado.ingredientesConcentrado = {{"caliza", 100, 2}};
        reparado.componentesNutricionales = {{1, 100}, {kCa, 38}};
        reparado.fechaActualizacion =
            FechaHora::desdeMicrosegundos(C->alimento.fechaActualizacion.microsegundosDesdeEpoca() + 1000, true);
        ModeloDieta dietaReparada = dieta->copia();
        dietaReparada.ingredientes.at(1)->kgBH = 0.5;
        dietaReparada.fechaActualizacion =
            FechaHora::desdeMicrosegundos(dieta->fechaActualizacion.microsegundosDesdeEpoca() + 1000, true);
        const auto llegaConcentrado = [&] {
            almacen->agregar(reparado);
            esperar(estado.revisarAlimentos());
        };
        const auto llegaDieta = [&] { EXPECT_TRUE(esperar(estado.tomarVersionGuardada(dietaReparada, std::nullopt))); };
        if (concentradoPrimero) {
            llegaConcentrado();
            // Counted at once: limestone alone, nothing deleted left in the recipe.
            EXPECT_EQ(entradaDe("conc"), C);
            EXPECT_EQ(C->alimento.ingredientesConcentrado.size(), 1u);
            EXPECT_TRUE(C->ingredientesAusentes.empty());
            EXPECT_NEAR(obtenerValorNutriente(C->alimento, kCa), 38, 1e-9);
            llegaDieta();
        } else {
            llegaDieta();
            llegaConcentrado();
        }
        const auto C2 = entradaDe("conc");
        ASSERT_TRUE(C2);
        EXPECT_EQ(C2->alimento.ingredientesConcentrado.size(), 1u);
        EXPECT_TRUE(C2->ingredientesAusentes.empty());
        EXPECT_TRUE(ingredientesFaltantes(*C2).empty());
        EXPECT_NEAR(estado.dietaActual().ingredientes.at(1)->kgBH, 0.5, 1e-9);
        EXPECT_NEAR(estado.kgMSTotales, 5.5, 1e-9);
        EXPECT_NEAR(estado.balance.valor(kCa), (5 * 0.4 + 0.5 * 38) / 5.5, 1e-9);
        // "Optimizar" weighs the same concentrate.
        peer.encolar({200, R"({"status":"Optimal","alimentos":[{"uid":"forraje","kg":10},{"uid":"conc","kg":0.5}]})"});
        esperar(estado.enviarDietaSolver(20));
        EXPECT_FALSE(estado.mensajeError);
        EXPECT_NEAR(estado.balance.valor(kCa), (5 * 0.4 + 0.5 * 38) / 5.5, 1e-9);
        // Nothing was stored here by the versions' arrival.
        EXPECT_TRUE(almacen->alimentosGuardados.empty());
        p.reset();
    }
}

// The shared limestone of the recipe is not downloaded here (the shared catalogue holds
// it, so it is no own feed on its way): not deleted, not removable; the concentrate keeps
// its stored values in the balance and in what "Optimizar" sends.
TEST_F(AlimentosQueFaltan, UnIngredienteSinDescargarNoSeLlamaEliminadoYElBalanceEsLoQueSeOptimiza) {
    prepararConcentrado();
    almacen->alimentos.erase("caliza");
    almacen->alimentos["propio"].eliminado = false;
    almacen->catalogo.insert("caliza");
    auto& estado = cargado();
    usarPeer();
    const auto C = entradaDe("conc");
    ASSERT_TRUE(C);
    const double msGuardada = obtenerValorNutriente(C->alimento, 1);
    const double caGuardado = estado.balance.valor(kCa);
    EXPECT_NEAR(msGuardada, (4 * 0.9 + 0.5 * 1.0) / 4.5 * 100, 1e-9);
    EXPECT_EQ(motivoIngrediente(*C, "caliza"), MotivoFaltante::sinDescargar);
    EXPECT_TRUE(ingredientesFaltantes(*C).empty());
    EXPECT_NE(errorDe(estado.quitarIngredienteEliminado(C, "caliza")), "");
    EXPECT_EQ(C->alimento.ingredientesConcentrado.size(), 2u);
    EXPECT_TRUE(almacen->alimentosGuardados.empty());

    peer.encolar({200, R"({"status":"Optimal","alimentos":[{"uid":"forraje","kg":10},{"uid":"conc","kg":4.5}]})"});
    esperar(estado.enviarDietaSolver(20));
    ASSERT_EQ(peer.peticiones().size(), 1u);
    EXPECT_FALSE(estado.mensajeError);
    // What was sent and what the balance shows are the stored values.
    EXPECT_NEAR(obtenerValorNutriente(C->alimento, 1), msGuardada, 1e-9);
    EXPECT_NEAR(estado.balance.valor(kCa), caGuardado, 1e-9);

    // Downloaded: it joins, and the concentrate is its recipe again.
    almacen->agregar(caliza());
    esperar(estado.revisarAlimentos());
    EXPECT_EQ(motivoIngrediente(*C, "caliza"), std::nullopt);
    EXPECT_NEAR(obtenerValorNutriente(C->alimento, 1), msGuardada, 1e-9);
}

// A diet line and a recipe line of a feed withdrawn from the shared catalogue (its mark
// kept): shown deleted, named, removable.
TEST_F(AlimentosQueFaltan, UnAlimentoRetiradoDelCatalogoSeVeEliminadoConSuNombreYSeQuita) {
    ModeloAlimentoBase retirado = alimento("retirado", {{1, 88}});
    retirado.nombre = "Pasta de algodón";
    retirado.eliminado = true;  // not the user's: a withdrawal of the shared catalogue
    auto lineaR = lineaConAlimento(retirado, 3);
    almacen->agregar(alimento("A", {{1, 88}}));
    auto lineaC2 = lineaConAlimento(concentrado("c2", {{"A", 50, 1}, {"retirado", 50, 1}}), 2);
    auto& estado = cargado();
    EXPECT_EQ(estado.lineasFaltantes(), std::vector{lineaR});
    EXPECT_EQ(estado.motivoLinea(lineaR), MotivoFaltante::eliminado);
    EXPECT_EQ(estado.nombreLinea(lineaR), "Pasta de algodón");
    const auto C2 = entradaDe("c2");
    ASSERT_TRUE(C2);
    ASSERT_EQ(ingredientesFaltantes(*C2).size(), 1u);
    EXPECT_EQ(C2->ingredientesAusentes.at(0).nombre, "Pasta de algodón");

    esperar(estado.quitarLineaFaltante(lineaR));
    esperar(estado.quitarIngredienteEliminado(C2, "retirado"));
    EXPECT_TRUE(estado.lineasFaltantes().empty());
    EXPECT_TRUE(ingredientesFaltantes(*C2).empty());
    EXPECT_NEAR(lineaC2->kgBH, 1, 1e-9);
    EXPECT_EQ(almacen->dietasGuardadas.back().ingredientes.size(), 1u);
}

// A line whose feed is on its way: not downloaded or on its way as the mirror knows; the
// rescale takes it with the others (its stored dry matter counted), so the total does not
// jump when it arrives; "Optimizar" waits for it instead of leaving it out.
TEST_F(AlimentosQueFaltan, UnaLineaPorLlegarSeReescalaConLasDemasYOptimizarLaEspera) {
    auto lA = lineaConAlimento(alimento("A", {{1, 50}}), 10);
    auto lX = std::make_shared<IngredienteDieta>(IngredienteDieta{"X", 5, 1, 4.5});
    dieta->ingredientes.push_back(lX);
    auto& estado = cargado();
    usarPeer();
    EXPECT_EQ(estado.motivoLinea(lX), MotivoFaltante::porLlegar);
    almacen->catalogo.insert("X");
    esperar(estado.revisarAlimentos());
    EXPECT_EQ(estado.motivoLinea(lX), MotivoFaltante::sinDescargar);
    EXPECT_EQ(estado.motivoLinea(lA), std::nullopt);

    estado.escalarDieta(30, false);
    EXPECT_NEAR(lA->kgBH, 20, 1e-9);
    EXPECT_NEAR(lX->kgBH, 10, 1e-9);
    // 10 kg of A's dry matter and X's stored 9 kg make 19; asking 9.5 halves every line.
    estado.escalarDieta(9.5, true);
    EXPECT_NEAR(lA->kgBH, 10, 1e-9);
    EXPECT_NEAR(lX->kgBH, 5, 1e-9);
    EXPECT_NEAR(lX->materiaSecaAlimento, 4.5, 1e-9);

    esperar(estado.enviarDietaSolver(20));
    EXPECT_TRUE(peer.peticiones().empty());
    ASSERT_TRUE(estado.mensajeError);
    EXPECT_NE(estado.mensajeError->mensaje.find("aún no está en este equipo"), std::string::npos);

    almacen->agregar(alimento("X", {{1, 90}}));
    esperar(estado.revisarAlimentos());
    EXPECT_NEAR(estado.kgBHTotales, 15, 1e-9);
}

// A diet line and a recipe line of a shared feed that this machine has not downloaded,
// beside a line of an own feed on its way: the state asks the shared catalogue about the
// feeds it lacks; until it answers every one reads on its way; once it answers that it
// holds the shared ones (heard as a change of the feeds) they read not downloaded, with
// the download offered, while the own feed still reads on its way; once downloaded they
// count.
TEST_F(AlimentosQueFaltan, UnAlimentoCompartidoSinDescargarSeDiceAsiYCuentaAlDescargarlo) {
    lineaConAlimento(alimento("forraje", {{1, 50}, {kCa, 0.4}}), 10);
    auto lineaS = std::make_shared<IngredienteDieta>(IngredienteDieta{"soya", 2, 0, 1.8});
    auto lineaP = std::make_shared<IngredienteDieta>(IngredienteDieta{"propioEnCamino", 1, 0, 0.9});
    dieta->ingredientes.push_back(lineaS);
    dieta->ingredientes.push_back(lineaP);
    almacen->agregar(propio());
    lineaConAlimento(concentrado("conc", {{"propio", 80, 3}, {"caliza", 20, 2}}), 5);
    auto& estado = cargado();
    const auto C = entradaDe("conc");
    ASSERT_TRUE(C);
    EXPECT_EQ(estado.motivoLinea(lineaS), MotivoFaltante::porLlegar);
    EXPECT_EQ(motivoIngrediente(*C, "caliza"), MotivoFaltante::porLlegar);
    // Asked about what is not here, the deleted aside.
    EXPECT_EQ(almacen->preguntadosAlCatalogo, (std::vector<std::string>{"soya", "propioEnCamino", "caliza"}));

    // The catalogue answers: it holds the soybean meal and the limestone, not the own feed.
    almacen->catalogo = {"soya", "caliza"};
    esperar(estado.revisarAlimentos());
    EXPECT_FALSE(tomarDiario().empty());  // the editor redraws
    EXPECT_EQ(estado.motivoLinea(lineaS), MotivoFaltante::sinDescargar);
    EXPECT_EQ(motivoIngrediente(*C, "caliza"), MotivoFaltante::sinDescargar);
    EXPECT_EQ(estado.motivoLinea(lineaP), MotivoFaltante::porLlegar);
    EXPECT_EQ(textosFaltante(*estado.motivoLinea(lineaS), LugarLinea::dieta).accion, "Actualizar Alimentos");
    EXPECT_EQ(textosFaltante(*motivoIngrediente(*C, "caliza"), LugarLinea::receta).accion, "Actualizar Alimentos");
    EXPECT_TRUE(textosFaltante(*estado.motivoLinea(lineaP), LugarLinea::dieta).accion.empty());
    // Out of the calculation.
    EXPECT_NEAR(estado.kgBHTotales, 15, 1e-9);

    // Downloaded: both join the calculation; the own feed still waits.
    almacen->agregar(alimento("soya", {{1, 90}, {kCa, 0.3}}));
    almacen->agregar(caliza());
    esperar(estado.revisarAlimentos());
    EXPECT_EQ(estado.motivoLinea(lineaS), std::nullopt);
    EXPECT_EQ(motivoIngrediente(*C, "caliza"), std::nullopt);
    EXPECT_EQ(estado.lineasEnEspera(), std::vector{lineaP});
    EXPECT_NEAR(estado.kgBHTotales, 17, 1e-9);
    // 5 kg of forage dry matter at 0.4 %, 1.8 kg of soybean meal's at 0.3 %, and the
    // concentrate's 5 kg: 4 kg of the own feed (90 %, 0.5 %) and 1 kg of limestone (100 %, 38 %).
    const double ca = (5 * 0.4 + 1.8 * 0.3 + 3.6 * 0.5 + 1 * 38) / (5 + 1.8 + 3.6 + 1);
    EXPECT_NEAR(estado.balance.valor(kCa), ca, 1e-9);
}

}  // namespace
