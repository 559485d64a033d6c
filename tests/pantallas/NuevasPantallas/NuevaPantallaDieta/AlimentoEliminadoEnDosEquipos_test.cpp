// A concentrate that a diet uses, deleted on one machine of the account or the other (each
// case on every cloud backend): the feed page names the diet before it deletes; the diet
// then shows the line as a deleted feed, out of the calculation (at once when it is open),
// and says so once in a bar, never in the message layer, neither at its opening nor when
// another version of the diet arrives; removing the line stores the diet without it, here, in the cloud and on the
// other machine. Until then the stored and pushed diet keep the line the screen shows.
// A feed in a concentrate's recipe, deleted on either machine: the feed page names the
// concentrate and its diets first; the concentrate keeps the recipe line as a deleted feed,
// out of its values (so the diets count it without that feed, as "Optimizar" does) and says
// so once in a bar; removing the line stores the recipe without it on both machines. What
// stays of the recipe counts at its own kg, and removing the line shrinks the diet's line
// to those kg, on both machines.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "UI/Marco/ColaAlertas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/RecetaConcentradoEnLista.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/Productores/apoyo/PruebaDosEquipos.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "UI/Marco/Marco.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
using editorDieta::RecetaConcentradoEnLista;

namespace {

const QString kAvisoFaltante =
    QStringLiteral("Un alimento de esta dieta se eliminó: no cuenta en los cálculos hasta que lo quites de la dieta.");

// Diet "d1" ("Lote 1" of the producer) with one line per feed uid, 10 kg each, stored here
// and known to the other machine, and how to read it back and open it.
class DietaEnDosEquipos : public PruebaDosEquipos {
protected:
    void guardarAlimento(ModeloAlimentoBase a) { esperarTarea(entorno.isar().guardarAlimentoBase(a)); }
    // The user's own feed `uid`.
    void guardarPropio(const std::string& uid, const std::string& nombre,
                       std::vector<ValorComponenteNutricional> componentes) {
        ModeloAlimentoBase a;
        a.uid = uid;
        a.nombre = nombre;
        a.creacionUsuario = true;
        a.componentesNutricionales = std::move(componentes);
        guardarAlimento(a);
    }
    // The user's concentrate "conc" (Mezcla) of `receta`, stored with `componentes`.
    void guardarConcentrado(std::vector<IngredienteConcentrado> receta, std::vector<ValorComponenteNutricional> componentes) {
        ModeloAlimentoBase conc;
        conc.uid = "conc";
        conc.nombre = "Mezcla";
        conc.creacionUsuario = true;
        conc.convertirEnConcentrado();
        conc.ingredientesConcentrado = std::move(receta);
        conc.componentesNutricionales = std::move(componentes);
        guardarAlimento(conc);
    }
    void guardarDieta(const std::vector<std::string>& uids) {
        std::vector<std::pair<std::string, double>> conKg;
        for (const std::string& uid : uids) conKg.emplace_back(uid, 10);
        guardarDietaConKg(conKg);
    }
    // One line per (feed uid, kg as fed).
    void guardarDietaConKg(const std::vector<std::pair<std::string, double>>& lineasConKg, const std::string& uid = "d1",
                           const std::string& nombre = "Lote 1") {
        ModeloDieta d;
        d.uid = uid;
        d.nombre = nombre;
        d.uidProductor = productor.uid.value_or("");
        for (const auto& [uid, kg] : lineasConKg) {
            auto linea = std::make_shared<IngredienteDieta>();
            linea->uidAlimento = uid;
            linea->kgBH = kg;
            d.ingredientes.push_back(linea);
        }
        ASSERT_FALSE(esperarTarea(entorno.isar().guardarModeloDieta(d)).has_value());
    }
    std::optional<ModeloDieta> dietaLocal(const std::string& uid = "d1") {
        for (auto& d : esperarTarea(entorno.isar().obtenerModeloDietaPorproductorFiltro(productor.uid.value_or(""),
                                                                                         std::nullopt)))
            if (d.uid == uid) return d;
        return std::nullopt;
    }
    // The question on top answered "Aceptar"; its text.
    QString aceptarPregunta() {
        EXPECT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != nullptr; }));
        if (!dialogoSuperior(entorno.e.marco())) return {};
        const QString pregunta = textosDe(dialogoSuperior(entorno.e.marco())).join(QStringLiteral("\n"));
        botonCon(dialogoSuperior(entorno.e.marco()), QStringLiteral("Aceptar"))->click();
        return pregunta;
    }
    static std::vector<std::string> lineas(const ModeloDieta& d) {
        std::vector<std::string> uids;
        for (const auto& l : d.ingredientes) uids.push_back(l->uidAlimento);
        return uids;
    }
    NuevaPantallaDieta* abrirDieta(const std::string& uid = "d1") {
        NuevaPantallaDieta* p = esperarTarea(abrirNuevaPantallaDieta(hub, *dietaLocal(uid)));
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(esperarQue([p] { return p->cargaTerminada(); }, kEsperaRemota));
        }
        VentanaPrueba::procesar();
        return p;
    }
    // The feed `uid` deleted on the other machine and gone from this one.
    bool eliminadoEnElOtroEquipo(const std::string& uid) {
        otro.eliminar("alimentos", uid);
        // Kept here marked deleted: the deletion was heard.
        return esperarQue(
            [&] {
                const auto aqui = esperarTarea(entorno.isar().obtenerAlimentoPorUid(uid));
                return !aqui || aqui->eliminado;
            },
            kEsperaRemota);
    }
    // The feed page open, its delete asked for the feed `uid`: the question shown, answered
    // "Eliminar", and the feed gone from the page and from the other machine.
    QString eliminarDesdeLaPagina(const std::string& uid) {
        auto pagina = std::make_unique<PantallaVistaAlimentos>();
        QPointer<PantallaVistaAlimentos> p = pagina.get();
        entorno.e.marco()->abrirEncima(std::move(pagina));
        EXPECT_TRUE(esperarQue([&] { return !p->ocupado() && !p->cargados().empty(); }));
        const auto& cargados = p->cargados();
        const auto it = std::find_if(cargados.begin(), cargados.end(), [&](const auto& a) { return a.uid == uid; });
        EXPECT_NE(it, cargados.end());
        if (it == cargados.end()) return {};
        const std::size_t antes = cargados.size();
        iniciarSinEsperar(p->elegirEnMenu(static_cast<int>(it - cargados.begin()), QStringLiteral("eliminar")));
        EXPECT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != nullptr; }));
        const QString pregunta = textosDe(dialogoSuperior(entorno.e.marco())).join(QStringLiteral("\n"));
        botonCon(dialogoSuperior(entorno.e.marco()), QStringLiteral("Eliminar"))->click();
        EXPECT_TRUE(esperarQue([&] { return !p->ocupado() && p->cargados().size() == antes - 1; }));
        EXPECT_TRUE(
            esperarQue([&] {
                const auto alla = otro.registro<ModeloAlimentoBase>(uid);
                return !alla || alla->eliminado;
            }, kEsperaRemota));
        cerrarPantalla(p);
        VentanaPrueba::procesar();
        return pregunta;
    }
};

class ConcentradoEnUso : public DietaEnDosEquipos {
protected:
    // maiz (a catalogue feed), the user's concentrate "conc" of maiz, and diet "d1" ("Lote
    // 1" of the producer: maiz 10 kg, conc 10 kg), all known to the other machine.
    void sembrar() {
        ModeloAlimentoBase maiz;
        maiz.uid = "maiz";
        maiz.nombre = "Maiz";
        maiz.componentesNutricionales = {{1, 90}, {202, 10}};
        guardarAlimento(maiz);
        guardarConcentrado({{"maiz", 100, 3}}, {{1, 80}});
        guardarDieta({"maiz", "conc"});
        ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloDieta>("d1").has_value() &&
                                            otro.registro<ModeloAlimentoBase>("conc").has_value(); },
                               kEsperaRemota));
    }
    // The line of conc shown as deleted, maiz alone in the calculation, no message layer.
    static void muestraLaLineaEliminada(NuevaPantallaDieta* p) {
        ASSERT_EQ(p->filasFaltantes().size(), 1u);
        EXPECT_TRUE(p->filasFaltantes()[0]->titulo().startsWith(QStringLiteral("Alimento eliminado")));
        EXPECT_TRUE(p->filasFaltantes()[0]->detalle().startsWith(QStringLiteral("10.00 kg")));
        ASSERT_EQ(p->filas().size(), 1u);
        EXPECT_DOUBLE_EQ(p->proveedor()->kgBHTotales, 10);
        EXPECT_FALSE(p->proveedor()->mensajeError.has_value());
        EXPECT_FALSE(p->capaMensaje()->isVisible());
    }
    // The diet opened after the deletion, another version of it from the other machine, and
    // the line removed by the user.
    void abrirSincronizarYQuitar() {
        entorno.e.despejarAlertas();
        QPointer<NuevaPantallaDieta> p = abrirDieta();
        ASSERT_TRUE(p);
        muestraLaLineaEliminada(p);
        EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), kAvisoFaltante);
        // Stored and pushed as shown: the line is still there.
        EXPECT_EQ(lineas(*dietaLocal()), (std::vector<std::string>{"maiz", "conc"}));

        // The other machine renames the diet: the version comes in, nothing is said again.
        entorno.e.despejarAlertas();
        otro.editar<ModeloDieta>("d1", [](ModeloDieta& d) { d.nombre = "Lote 1 (otro equipo)"; });
        ASSERT_TRUE(esperarQue([&] { return p && p->proveedor()->dietaActual().nombre == "Lote 1 (otro equipo)"; },
                               kEsperaRemota));
        VentanaPrueba::procesar();
        muestraLaLineaEliminada(p);
        EXPECT_NE(entorno.e.marco()->alertas().textoVisible(), kAvisoFaltante);
        EXPECT_EQ(entorno.e.marco()->alertas().enEspera(), 0u);

        p->filasFaltantes()[0]->botonQuitar()->click();
        ASSERT_TRUE(esperarQue([&] { return p->filasFaltantes().empty(); }, kEsperaRemota));
        const std::vector<std::string> soloMaiz{"maiz"};
        EXPECT_EQ(p->filas().size(), 1u);
        EXPECT_TRUE(esperarQue([&] { return lineas(*dietaLocal()) == soloMaiz; }, kEsperaRemota));
        EXPECT_TRUE(esperarQue(
            [&] {
                auto nube = entorno.documentoNube("dietas", "d1");
                return nube && lineas(espejo::dietaDesdeMapa(*nube, "d1")) == soloMaiz;
            },
            kEsperaRemota));
        EXPECT_TRUE(esperarQue([&] { return lineas(*otro.registro<ModeloDieta>("d1")) == soloMaiz; }, kEsperaRemota));
        EXPECT_EQ(dietaLocal()->nombre, "Lote 1 (otro equipo)");
    }
};

TEST_P(ConcentradoEnUso, EliminadoAquiLaPaginaNombraLaDietaAntes) {
    sembrar();
    const QString pregunta = eliminarDesdeLaPagina("conc");
    EXPECT_TRUE(pregunta.contains(QStringLiteral("¿Deseas eliminar Mezcla?"))) << pregunta.toStdString();
    EXPECT_TRUE(pregunta.contains(QStringLiteral("Lo usa 1 dieta: Lote 1."))) << pregunta.toStdString();
    abrirSincronizarYQuitar();
}

TEST_P(ConcentradoEnUso, EliminadoEnElOtroEquipo) {
    sembrar();
    ASSERT_TRUE(eliminadoEnElOtroEquipo("conc"));
    abrirSincronizarYQuitar();
}

// The diet open here when the other machine deletes the concentrate: the line leaves the
// calculation at once, shown as deleted, and is told once.
TEST_P(ConcentradoEnUso, EliminadoEnElOtroEquipoConLaDietaAbierta) {
    sembrar();
    QPointer<NuevaPantallaDieta> p = abrirDieta();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->filas().size(), 2u);
    entorno.e.despejarAlertas();
    otro.eliminar("alimentos", "conc");
    ASSERT_TRUE(esperarQue([&] { return p && p->filasFaltantes().size() == 1u; }, kEsperaRemota));
    muestraLaLineaEliminada(p);
    EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), kAvisoFaltante);
    EXPECT_EQ(lineas(*dietaLocal()), (std::vector<std::string>{"maiz", "conc"}));
}

// The other machine adds a new feed of its own to the open diet, and the diet reaches this
// machine before the feed: its line waits for the feed, never shown as deleted nor told,
// and joins the calculation when the feed arrives, stored here by then.
TEST_P(ConcentradoEnUso, UnaDietaQueLlegaAntesQueSuAlimentoLoEsperaYLoUneAlLlegar) {
    sembrar();
    QPointer<NuevaPantallaDieta> p = abrirDieta();
    ASSERT_TRUE(p);
    entorno.e.despejarAlertas();
    ModeloAlimentoBase nuevo;
    nuevo.uid = "nuevo";
    nuevo.nombre = "Ensilado";
    nuevo.creacionUsuario = true;
    nuevo.componentesNutricionales = {{1, 40}};
    nuevo = otro.local->guardar(nuevo);  // stored there, pushed after the diet
    otro.editar<ModeloDieta>("d1", [](ModeloDieta& d) {
        auto linea = std::make_shared<IngredienteDieta>();
        linea->uidAlimento = "nuevo";
        linea->kgBH = 5;
        d.ingredientes.push_back(linea);
    });
    ASSERT_TRUE(esperarQue([&] { return p && p->proveedor()->dietaActual().ingredientes.size() == 3u; },
                           kEsperaRemota));
    VentanaPrueba::procesar();
    EXPECT_FALSE(esperarTarea(entorno.isar().obtenerAlimentoPorUid("nuevo")).has_value());
    EXPECT_TRUE(p->filasFaltantes().empty());
    ASSERT_EQ(p->filasEnEspera().size(), 1u);
    EXPECT_EQ(p->filasEnEspera()[0]->titulo(), QStringLiteral("Alimento por llegar"));
    EXPECT_NE(p->filasEnEspera()[0]->botonQuitar(), nullptr);  // asked first: the feed may still come
    EXPECT_EQ(p->filas().size(), 2u);
    EXPECT_DOUBLE_EQ(p->proveedor()->kgBHTotales, 20);
    EXPECT_NE(entorno.e.marco()->alertas().textoVisible(), kAvisoFaltante);

    esperarTarea(otro.espejo->subir(entorno.uid, nuevo));
    ASSERT_TRUE(esperarQue([&] { return p && p->filas().size() == 3u; }, kEsperaRemota));
    EXPECT_TRUE(p->filasEnEspera().empty());
    EXPECT_TRUE(p->filasFaltantes().empty());
    EXPECT_DOUBLE_EQ(p->proveedor()->kgBHTotales, 25);
    EXPECT_EQ(lineas(*dietaLocal()), (std::vector<std::string>{"maiz", "conc", "nuevo"}));
    EXPECT_NE(entorno.e.marco()->alertas().textoVisible(), kAvisoFaltante);
}

INSTANTIATE_TEST_SUITE_P(Nube, ConcentradoEnUso, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

const QString kAvisoIngrediente = QStringLiteral(
    "Un ingrediente del concentrado Mezcla se eliminó: no cuenta en los cálculos hasta que lo quites del concentrado.");

class IngredienteDeConcentrado : public DietaEnDosEquipos {
protected:
    // The user's feeds maiz (protein 10 % of DM) and soya (40 %), their concentrate "conc"
    // (Mezcla: half and half, stored with the 25 % they give), and diet "d1" with conc alone
    // (10 kg), all known to the other machine.
    void sembrar() {
        guardarPropio("maiz", "Maiz", {{1, 90}, {202, 10}});
        guardarPropio("soya", "Soya", {{1, 90}, {202, 40}});
        guardarConcentrado({{"maiz", 50, 3}, {"soya", 50, 5}}, {{1, 90}, {202, 25}});
        guardarDieta({"conc"});
        ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloDieta>("d1").has_value() &&
                                            otro.registro<ModeloAlimentoBase>("conc").has_value() &&
                                            otro.registro<ModeloAlimentoBase>("soya").has_value(); },
                               kEsperaRemota));
    }
    static constexpr std::int64_t kCa = 230;
    // 5 kg of forage dry matter at 0.4 % and 0.5 kg of limestone at 38 %: not 4.5 kg of it.
    static constexpr double caEsperado = (5 * 0.4 + 0.5 * 38) / 5.5;
    // Forage 10 kg (50 % DM, 0.4 % Ca) and a 4.5 kg concentrate of 4 kg of an own feed and
    // 0.5 kg of limestone (100 % DM, 38 % Ca), stored with the values of both, known to the
    // other machine; then the own feed deleted there.
    void sembrarConcentradoConCaliza() {
        guardarPropio("forraje", "Forraje", {{1, 50}, {kCa, 0.4}});
        guardarPropio("propio", "Maíz de la casa", {{1, 90}, {kCa, 0.5}});
        guardarPropio("caliza", "Caliza", {{1, 100}, {kCa, 38}});
        guardarConcentrado({{"propio", 4 * 100 / 4.5, 3}, {"caliza", 0.5 * 100 / 4.5, 2}},
                           {{1, (4 * 90 + 0.5 * 100) / 4.5}, {kCa, (4 * 0.9 * 0.5 + 0.5 * 38) / (4 * 0.9 + 0.5)}});
        guardarDietaConKg({{"forraje", 10}, {"conc", 4.5}});
        ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloDieta>("d1").has_value() &&
                                            otro.registro<ModeloAlimentoBase>("conc").has_value() &&
                                            otro.registro<ModeloAlimentoBase>("propio").has_value(); },
                               kEsperaRemota));
        ASSERT_TRUE(eliminadoEnElOtroEquipo("propio"));
    }
    static std::vector<std::string> receta(const ModeloAlimentoBase& c) {
        std::vector<std::string> uids;
        for (const auto& l : c.ingredientesConcentrado) uids.push_back(l.uidAlimento);
        return uids;
    }
    // The concentrate's line stays in the diet; its recipe keeps maiz as a deleted feed,
    // out of the values: the diet's protein is soya's alone.
    static void muestraElIngredienteEliminado(NuevaPantallaDieta* p) {
        ASSERT_EQ(p->filas().size(), 1u);
        EXPECT_TRUE(p->filasFaltantes().empty());
        RecetaConcentradoEnLista* r = p->filas()[0]->receta();
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->renglones().size(), 2u);
        EXPECT_TRUE(r->renglones()[0].nombre->text().startsWith(QStringLiteral("Alimento eliminado")));
        EXPECT_EQ(r->renglones()[0].sacar->toolTip(), QStringLiteral("Quitar del concentrado"));
        EXPECT_EQ(r->renglones()[1].nombre->text(), QStringLiteral("Soya"));
        EXPECT_NEAR(p->proveedor()->balance.valor(202), 40, 1e-9);
        EXPECT_FALSE(p->capaMensaje()->isVisible());
    }
    // The diet opened after the deletion tells it once; the recipe line removed by the user
    // leaves soya at 100 % here, in the cloud and on the other machine.
    void abrirYQuitar() {
        entorno.e.despejarAlertas();
        QPointer<NuevaPantallaDieta> p = abrirDieta();
        ASSERT_TRUE(p);
        muestraElIngredienteEliminado(p);
        EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), kAvisoIngrediente);
        // Nothing is stored by the opening: the recipe keeps the line.
        EXPECT_EQ(receta(*esperarTarea(entorno.isar().obtenerAlimentoPorUid("conc"))),
                  (std::vector<std::string>{"maiz", "soya"}));

        entorno.e.despejarAlertas();
        p->filas()[0]->receta()->renglones()[0].sacar->click();
        // Asked first, naming the diets that change with the concentrate.
        const QString pregunta = aceptarPregunta();
        EXPECT_TRUE(pregunta.contains(QStringLiteral("¿Quitar Maiz de Mezcla?"))) << pregunta.toStdString();
        EXPECT_TRUE(pregunta.contains(QStringLiteral("El concentrado está en 1 dieta: Lote 1."))) << pregunta.toStdString();
        const std::vector<std::string> soloSoya{"soya"};
        ASSERT_TRUE(esperarQue([&] { return p && p->filas()[0]->receta()->renglones().size() == 1u; }, kEsperaRemota));
        EXPECT_NEAR(p->proveedor()->balance.valor(202), 40, 1e-9);
        auto local = esperarTarea(entorno.isar().obtenerAlimentoPorUid("conc"));
        EXPECT_TRUE(esperarQue(
            [&] {
                local = esperarTarea(entorno.isar().obtenerAlimentoPorUid("conc"));
                return local && receta(*local) == soloSoya;
            },
            kEsperaRemota));
        ASSERT_TRUE(local && !local->ingredientesConcentrado.empty());
        EXPECT_DOUBLE_EQ(local->ingredientesConcentrado[0].porcentajeBH, 100);
        EXPECT_NEAR(obtenerValorNutriente(*local, 202), 40, 1e-9);
        EXPECT_TRUE(esperarQue(
            [&] {
                auto c = otro.registro<ModeloAlimentoBase>("conc");
                return c && receta(*c) == soloSoya;
            },
            kEsperaRemota));
        EXPECT_NE(entorno.e.marco()->alertas().textoVisible(), kAvisoIngrediente);
    }
};

TEST_P(IngredienteDeConcentrado, EliminadoAquiLaPaginaNombraElConcentradoYSusDietas) {
    sembrar();
    const QString pregunta = eliminarDesdeLaPagina("maiz");
    EXPECT_TRUE(pregunta.contains(QStringLiteral("¿Deseas eliminar Maiz?"))) << pregunta.toStdString();
    EXPECT_TRUE(pregunta.contains(QStringLiteral("Está en 1 concentrado: Mezcla, que usa 1 dieta: Lote 1.")))
        << pregunta.toStdString();
    EXPECT_FALSE(pregunta.contains(QStringLiteral("Lo usa"))) << pregunta.toStdString();
    abrirYQuitar();
}

TEST_P(IngredienteDeConcentrado, EliminadoEnElOtroEquipo) {
    sembrar();
    ASSERT_TRUE(eliminadoEnElOtroEquipo("maiz"));
    abrirYQuitar();
}

// The diet open here when the other machine deletes the ingredient: the concentrate counts
// without it at once, and it is told once.
TEST_P(IngredienteDeConcentrado, EliminadoEnElOtroEquipoConLaDietaAbierta) {
    sembrar();
    QPointer<NuevaPantallaDieta> p = abrirDieta();
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->proveedor()->balance.valor(202), 25, 1e-9);
    entorno.e.despejarAlertas();
    otro.eliminar("alimentos", "maiz");
    ASSERT_TRUE(esperarQue([&] { return p && std::abs(p->proveedor()->balance.valor(202) - 40) < 1e-9; },
                           kEsperaRemota));
    VentanaPrueba::procesar();
    muestraElIngredienteEliminado(p);
    EXPECT_EQ(entorno.e.marco()->alertas().textoVisible(), kAvisoIngrediente);
    EXPECT_EQ(entorno.e.marco()->alertas().enEspera(), 0u);
}

// The remaining ingredient counts with its own kg, never raised to the whole line, and the
// deleted one not even as fed: forage 10 kg (50 % DM, 0.4 % Ca) and a 4.5 kg concentrate of
// 4 kg of an own feed and 0.5 kg of limestone (100 % DM, 38 % Ca), in two diets; the own
// feed deleted on the other machine. Both diets count 10.5 kg as fed and their Ca comes from
// 0.5 kg of limestone, before and after the recipe line is taken out in one of them; then the
// recipe is limestone alone and both diets' lines 0.5 kg, here, in the cloud and there.
TEST_P(IngredienteDeConcentrado, LoQueQuedaDelConcentradoCuentaConSusKgEnAmbosEquipos) {
    guardarDietaConKg({{"forraje", 10}, {"conc", 4.5}}, "d2", "Lote 2");
    sembrarConcentradoConCaliza();
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloDieta>("d2").has_value(); }, kEsperaRemota));
    const auto racionSinLoEliminado = [](NuevaPantallaDieta* p) {
        EXPECT_NEAR(p->proveedor()->kgBHTotales, 10.5, 1e-9);
        EXPECT_NEAR(p->proveedor()->kgMSTotales, 5.5, 1e-9);
        EXPECT_NEAR(p->proveedor()->balance.valor(kCa), caEsperado, 1e-9);
    };
    QPointer<NuevaPantallaDieta> p = abrirDieta();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->filas().size(), 2u);
    RecetaConcentradoEnLista* r = p->filas()[1]->receta();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->renglones().size(), 2u);
    EXPECT_TRUE(r->renglones()[0].nombre->text().startsWith(QStringLiteral("Alimento eliminado")));
    racionSinLoEliminado(p);

    entorno.e.despejarAlertas();
    r->renglones()[0].sacar->click();
    const QString pregunta = aceptarPregunta();
    EXPECT_TRUE(pregunta.contains(QStringLiteral("El concentrado está en 2 dietas: Lote 1 y Lote 2.")))
        << pregunta.toStdString();
    ASSERT_TRUE(esperarQue([&] { return p && p->filas()[1]->receta()->renglones().size() == 1u; }, kEsperaRemota));
    EXPECT_NEAR(p->proveedor()->dietaActual().ingredientes.at(1)->kgBH, 0.5, 1e-9);
    racionSinLoEliminado(p);
    const QString aviso = QStringLiteral(
        "Se quitó el alimento eliminado de Mezcla. Quedaron con los kg que se quedan sus líneas en 2 dietas: Lote 1 y "
        "Lote 2.");
    EXPECT_TRUE(esperarQue([&] { return entorno.e.marco()->alertas().textoVisible() == aviso; }))
        << entorno.e.marco()->alertas().textoVisible().toStdString();

    const std::vector<std::string> soloCaliza{"caliza"};
    const auto recetaSoloCaliza = [&](const std::optional<ModeloAlimentoBase>& c) {
        return c && receta(*c) == soloCaliza && std::abs(c->ingredientesConcentrado[0].porcentajeBH - 100) < 1e-9;
    };
    const auto lineaDeMedioKilo = [](const std::optional<ModeloDieta>& d) {
        return d && d->ingredientes.size() == 2u && d->ingredientes[1]->uidAlimento == "conc" &&
               std::abs(d->ingredientes[1]->kgBH - 0.5) < 1e-9 && std::abs(d->ingredientes[0]->kgBH - 10) < 1e-9;
    };
    for (const std::string dieta : {"d1", "d2"}) {
        SCOPED_TRACE(dieta);
        EXPECT_TRUE(esperarQue(
            [&] {
                return recetaSoloCaliza(esperarTarea(entorno.isar().obtenerAlimentoPorUid("conc"))) &&
                       lineaDeMedioKilo(dietaLocal(dieta));
            },
            kEsperaRemota));
        EXPECT_TRUE(esperarQue(
            [&] {
                const auto c = entorno.documentoNube("alimentos", "conc");
                const auto d = entorno.documentoNube("dietas", dieta);
                return c && d && recetaSoloCaliza(ModeloAlimentoBase::fromMap(*c)) &&
                       lineaDeMedioKilo(espejo::dietaDesdeMapa(*d, dieta));
            },
            kEsperaRemota));
        EXPECT_TRUE(esperarQue(
            [&] {
                return recetaSoloCaliza(otro.registro<ModeloAlimentoBase>("conc")) &&
                       lineaDeMedioKilo(otro.registro<ModeloDieta>(dieta));
            },
            kEsperaRemota));
    }
    // The other diet, opened afterwards, counts the same ration.
    cerrarPantalla(p);
    VentanaPrueba::procesar();
    QPointer<NuevaPantallaDieta> otra = abrirDieta("d2");
    ASSERT_TRUE(otra);
    racionSinLoEliminado(otra);
}

// An ingredient of the concentrate edited on the other machine (a new analysis) while the
// diet is open here: the balance counts the new value as it arrives, as "Optimizar" weighs it,
// and so does the diet opened again.
TEST_P(IngredienteDeConcentrado, UnIngredienteEditadoEnElOtroEquipoCuentaEnLaDietaAbiertaYAlReabrirla) {
    sembrar();
    QPointer<NuevaPantallaDieta> p = abrirDieta();
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->proveedor()->balance.valor(202), 25, 1e-9);
    otro.editar<ModeloAlimentoBase>("soya", [](ModeloAlimentoBase& a) { a.componentesNutricionales = {{1, 90}, {202, 60}}; });
    ASSERT_TRUE(esperarQue([&] { return p && std::abs(p->proveedor()->balance.valor(202) - 35) < 1e-9; }, kEsperaRemota));
    // What "Optimizar" sends: the recipe counted again from the feeds it holds.
    AlimentoCompuesto enviado = *p->proveedor()->alimentos().at(0);
    enviado.ingrediente = std::make_shared<IngredienteDieta>(*enviado.ingrediente);
    ProviderDietaNuevo::actualizarResumenConcentrado(enviado);
    EXPECT_NEAR(obtenerValorNutriente(enviado.alimento, 202), 35, 1e-9);
    cerrarPantalla(p);
    VentanaPrueba::procesar();
    QPointer<NuevaPantallaDieta> otraVez = abrirDieta();
    ASSERT_TRUE(otraVez);
    EXPECT_NEAR(otraVez->proveedor()->balance.valor(202), 35, 1e-9);
}

// The same diet open here while the other machine takes the deleted feed out of the recipe
// (its repair: limestone alone, the diet's line 0.5 kg): the open diet counts the new recipe
// as it arrives, and the line is the 0.5 kg the diet's version brings.
TEST_P(IngredienteDeConcentrado, UnaRecetaReparadaEnElOtroEquipoCuentaEnLaDietaAbierta) {
    sembrarConcentradoConCaliza();
    QPointer<NuevaPantallaDieta> p = abrirDieta();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->filas().size(), 2u);
    ASSERT_EQ(p->filas()[1]->receta()->renglones().size(), 2u);

    otro.editar<ModeloAlimentoBase>("conc", [](ModeloAlimentoBase& c) {
        c.ingredientesConcentrado = {{"caliza", 100, 2}};
        c.componentesNutricionales = {{1, 100}, {kCa, 38}};
    });
    // The recipe card follows the concentrate at once; the line waits for the diet's version.
    ASSERT_TRUE(esperarQue(
        [&] {
            return p && p->filas().size() == 2u && p->filas()[1]->receta() &&
                   p->filas()[1]->receta()->renglones().size() == 1u;
        },
        kEsperaRemota));
    EXPECT_EQ(p->filas()[1]->receta()->renglones()[0].nombre->text(), QStringLiteral("Caliza"));
    EXPECT_NEAR(p->proveedor()->dietaActual().ingredientes.at(1)->kgBH, 4.5, 1e-9);

    otro.editar<ModeloDieta>("d1", [](ModeloDieta& d) { d.ingredientes.at(1)->kgBH = 0.5; });
    ASSERT_TRUE(esperarQue(
        [&] { return p && std::abs(p->proveedor()->dietaActual().ingredientes.at(1)->kgBH - 0.5) < 1e-9; },
        kEsperaRemota));
    VentanaPrueba::procesar();
    ASSERT_EQ(p->filas().size(), 2u);
    ASSERT_EQ(p->filas()[1]->receta()->renglones().size(), 1u);
    EXPECT_NEAR(p->proveedor()->kgMSTotales, 5.5, 1e-9);
    EXPECT_NEAR(p->proveedor()->balance.valor(kCa), caEsperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Nube, IngredienteDeConcentrado, ::testing::ValuesIn(plugins::pruebas::fabricasNube()),
                         plugins::pruebas::nombreFabrica);

}  // namespace
