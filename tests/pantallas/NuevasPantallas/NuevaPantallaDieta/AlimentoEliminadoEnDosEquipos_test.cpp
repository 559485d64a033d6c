// A concentrate that a diet uses, deleted on one machine of the account or the other (each
// case on every cloud backend): the feed page names the diet before it deletes; the diet
// then shows the line as a deleted feed, out of the calculation (at once when it is open),
// and says so once in a bar, never in the message layer, neither at its opening nor when
// another version of the diet arrives; removing the line stores the diet without it, here, in the cloud and on the
// other machine. Until then the stored and pushed diet keep the line the screen shows.
#include <gtest/gtest.h>

#include <QPointer>

#include "UI/Marco/ColaAlertas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/Productores/apoyo/PruebaDosEquipos.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "UI/Marco/Marco.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

const QString kAvisoFaltante =
    QStringLiteral("Un alimento de esta dieta se eliminó: no cuenta en los cálculos hasta que lo quites de la dieta.");

class ConcentradoEnUso : public PruebaDosEquipos {
protected:
    // maiz (a catalogue feed), the user's concentrate "conc" of maiz, and diet "d1" ("Lote
    // 1" of the producer: maiz 10 kg, conc 10 kg), all known to the other machine.
    void sembrar() {
        ModeloAlimentoBase maiz;
        maiz.uid = "maiz";
        maiz.nombre = "Maiz";
        maiz.componentesNutricionales = {{1, 90}, {202, 10}};
        esperarTarea(entorno.isar().guardarAlimentoBase(maiz));
        ModeloAlimentoBase conc;
        conc.uid = "conc";
        conc.nombre = "Mezcla";
        conc.creacionUsuario = true;
        conc.convertirEnConcentrado();
        conc.ingredientesConcentrado = {{"maiz", 100, 3}};
        conc.componentesNutricionales = {{1, 80}};
        esperarTarea(entorno.isar().guardarAlimentoBase(conc));
        ModeloDieta d;
        d.uid = "d1";
        d.nombre = "Lote 1";
        d.uidProductor = productor.uid.value_or("");
        for (const char* uid : {"maiz", "conc"}) {
            auto linea = std::make_shared<IngredienteDieta>();
            linea->uidAlimento = uid;
            linea->kgBH = 10;
            d.ingredientes.push_back(linea);
        }
        ASSERT_FALSE(esperarTarea(entorno.isar().guardarModeloDieta(d)).has_value());
        ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloDieta>("d1").has_value() &&
                                            otro.registro<ModeloAlimentoBase>("conc").has_value(); },
                               kEsperaRemota));
    }
    std::optional<ModeloDieta> dietaLocal() {
        for (auto& d : esperarTarea(entorno.isar().obtenerModeloDietaPorproductorFiltro(productor.uid.value_or(""),
                                                                                         std::nullopt)))
            if (d.uid == "d1") return d;
        return std::nullopt;
    }
    static std::vector<std::string> lineas(const ModeloDieta& d) {
        std::vector<std::string> uids;
        for (const auto& l : d.ingredientes) uids.push_back(l->uidAlimento);
        return uids;
    }
    NuevaPantallaDieta* abrirDieta() {
        NuevaPantallaDieta* p = esperarTarea(abrirNuevaPantallaDieta(hub, *dietaLocal()));
        EXPECT_NE(p, nullptr);
        if (p) {
            EXPECT_TRUE(esperarQue([p] { return p->cargaTerminada(); }, kEsperaRemota));
        }
        VentanaPrueba::procesar();
        return p;
    }
    // The line of conc shown as deleted, maiz alone in the calculation, no message layer.
    static void muestraLaLineaEliminada(NuevaPantallaDieta* p) {
        ASSERT_EQ(p->filasFaltantes().size(), 1u);
        EXPECT_EQ(p->filasFaltantes()[0]->titulo(), QStringLiteral("Alimento eliminado"));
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
    auto pagina = std::make_unique<PantallaVistaAlimentos>();
    QPointer<PantallaVistaAlimentos> p = pagina.get();
    entorno.e.marco()->abrirEncima(std::move(pagina));
    ASSERT_TRUE(esperarQue([&] { return !p->ocupado() && p->cargados().size() == 2u; }));
    const int fila = p->cargados()[0].uid == "conc" ? 0 : 1;
    iniciarSinEsperar(p->elegirEnMenu(fila, QStringLiteral("eliminar")));
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != nullptr; }));
    const QString pregunta = textosDe(dialogoSuperior(entorno.e.marco())).join(QStringLiteral("\n"));
    EXPECT_TRUE(pregunta.contains(QStringLiteral("¿Deseas eliminar Mezcla?"))) << pregunta.toStdString();
    EXPECT_TRUE(pregunta.contains(QStringLiteral("Lo usa 1 dieta: Lote 1."))) << pregunta.toStdString();
    botonCon(dialogoSuperior(entorno.e.marco()), QStringLiteral("Eliminar"))->click();
    ASSERT_TRUE(esperarQue([&] { return !p->ocupado() && p->cargados().size() == 1u; }));
    ASSERT_TRUE(esperarQue([&] { return otro.registro<ModeloAlimentoBase>("conc")->eliminado; }, kEsperaRemota));
    cerrarPantalla(p);
    VentanaPrueba::procesar();
    abrirSincronizarYQuitar();
}

TEST_P(ConcentradoEnUso, EliminadoEnElOtroEquipo) {
    sembrar();
    otro.eliminar("alimentos", "conc");
    // Kept here marked deleted: the deletion was heard.
    ASSERT_TRUE(esperarQue([&] { return esperarTarea(entorno.isar().obtenerAlimentoPorUid("conc"))->eliminado; },
                           kEsperaRemota));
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
    EXPECT_EQ(p->filasEnEspera()[0]->botonQuitar(), nullptr);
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

}  // namespace
