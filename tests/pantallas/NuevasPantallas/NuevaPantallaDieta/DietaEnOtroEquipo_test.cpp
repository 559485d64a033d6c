// The editor open on a diet that another machine of the account saves or deletes: that
// machine writes the cloud document, this machine's mirror brings it into the local store
// and the editor follows.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPromise>
#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <qcoro/qcorofuture.h>

#include "apoyo/EsperarTarea.h"
#include "base/Json.h"
#include "UI/Marco/ColaAlertas.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/BuscadorAlimentosPorNutriente.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogPruebasNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoValorPrueba.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "servicios/dietaNueva/RestriccionesPrueba_apoyo.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/MapasEspejo.h"

namespace ralvenix::pruebas {
namespace {

class DietaEnOtroEquipoPrueba : public EditorDietaPrueba {
protected:
    // "d1" with maiz at 2 kg, open once the mirror has uploaded it.
    void abrirSubida() {
        sembrarAlimento("maiz", 50);
        sembrarAlimento("silo", 50);
        abrir(dieta({{"maiz", 2}}));
        // Uploaded and settled: a write still on its way would hold the other version back.
        ASSERT_TRUE(esperarQue([&] { return dietaEnLaNube().has_value() && e.espejo->bandeja().vacia(); }));
    }
    // Stores `d` and opens it in an editor whose state stores through `almacen`; the state,
    // once loaded and uploaded.
    std::shared_ptr<ProviderDietaNuevo> abrirConAlmacen(ModeloDieta d, std::shared_ptr<AlmacenDietaNuevo> almacen) {
        EXPECT_FALSE(esperarTarea(IsarService(*e.apertura).guardarModeloDieta(d)).has_value());
        auto proveedor = std::make_shared<ProviderDietaNuevo>(
            std::make_shared<ModeloDieta>(d.copia()), std::make_shared<ModeloRequerimiento>(requerimiento.copia()),
            std::move(almacen));
        auto nueva = std::make_unique<NuevaPantallaDieta>(proveedor);
        pantalla = nueva.get();
        e.marco()->abrirEncima(std::move(nueva));
        EXPECT_TRUE(esperarQue([&] { return pantalla->cargaTerminada(); }));
        EXPECT_TRUE(esperarQue([&] { return dietaEnLaNube().has_value() && e.espejo->bandeja().vacia(); }));
        return proveedor;
    }
    // The other machine deletes the user's feed `uid`; true once this machine holds it
    // marked deleted.
    bool eliminarAlimentoEnOtroEquipo(const std::string& uid) {
        ModeloAlimentoBase eliminado = *alimentoEnLaNube(uid);
        eliminado.eliminado = true;
        eliminado.fechaActualizacion = FechaHora::ahoraUtc();
        const std::string ruta = EspejoNube::coleccion(uidUsuario, "alimentos") + "/" + uid;
        esperarTarea(e.cliente.baseDatos().documento(ruta).establecer(*espejo::contenido(eliminado)));
        IsarService isar(*e.apertura);
        return esperarQue([&] {
            const auto aqui = esperarTarea(isar.obtenerAlimentoPorUid(uid));
            return aqui && aqui->eliminado;
        });
    }
    // The other machine stores `d` now, after this machine's last save.
    void guardarEnOtroEquipo(ModeloDieta d) {
        d.fechaActualizacion = FechaHora::ahoraUtc();
        const std::string ruta = EspejoNube::coleccion(uidUsuario, "dietas") + "/" + d.uid;
        esperarTarea(e.cliente.baseDatos().documento(ruta).establecer(*espejo::contenido(d)));
    }
};

TEST_F(DietaEnOtroEquipoPrueba, SinNadaPorGuardarMuestraLaOtraVersion) {
    abrirSubida();
    ModeloDieta otra = dietaGuardada().copia();
    otra.ingredientes[0]->kgBH = 7;
    auto silo = std::make_shared<IngredienteDieta>();
    silo->uidAlimento = "silo";
    silo->kgBH = 3;
    otra.ingredientes.push_back(silo);
    otra.nombre = "Lote 1 (otro equipo)";
    guardarEnOtroEquipo(otra);

    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2; }));
    EXPECT_EQ(pantalla->filas().at(0)->cantidad(), QStringLiteral("7.00 kg"));
    EXPECT_EQ(pantalla->filas().at(1)->cantidad(), QStringLiteral("3.00 kg"));
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgBHTotales, 10);
    EXPECT_EQ(pantalla->proveedor()->dietaActual().nombre, "Lote 1 (otro equipo)");

    // What the user types next is stored over that version.
    QTest::mouseClick(pantalla->filas().at(1)->botonCantidad(), Qt::LeftButton);
    responder(QStringLiteral("5"));
    ASSERT_TRUE(sinDialogo());
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 2 &&
                                        dietaGuardada().ingredientes[1]->kgBH == 5; }));
    EXPECT_EQ(dietaGuardada().ingredientes[0]->kgBH, 7);
}

// The user has scrolled the summary column down and put the focus on one of its buttons;
// the other machine's version builds the editor again, and the column stays where it was,
// with the focus on the same button.
TEST_F(DietaEnOtroEquipoPrueba, UnaVersionDelOtroEquipoConservaElDesplazamientoYElFoco) {
    abrirSubida();
    auto* resumen = pantalla->findChild<QScrollArea*>(QStringLiteral("desplazableResumen"));
    ASSERT_NE(resumen, nullptr);
    QScrollBar* barra = resumen->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 100) << "the summary column scrolls at this size";
    barra->setValue(barra->maximum() - 20);
    const int desplazado = barra->value();
    QAbstractButton* boton = nullptr;
    for (auto* b : resumen->findChildren<QAbstractButton*>())
        if (b->text() == QStringLiteral("Editar Requerimiento")) boton = b;
    ASSERT_NE(boton, nullptr);
    boton->setFocus();
    const int construcciones = pantalla->construcciones();

    ModeloDieta otra = dietaGuardada().copia();
    otra.ingredientes[0]->kgBH = 7;
    guardarEnOtroEquipo(otra);
    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().at(0)->cantidad() == QStringLiteral("7.00 kg"); }));
    VentanaPrueba::procesar();

    EXPECT_GT(pantalla->construcciones(), construcciones) << "the version built the editor again";
    resumen = pantalla->findChild<QScrollArea*>(QStringLiteral("desplazableResumen"));
    ASSERT_NE(resumen, nullptr);
    EXPECT_EQ(resumen->verticalScrollBar()->value(), desplazado);
    auto* enfocado = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_NE(enfocado, nullptr);
    EXPECT_EQ(enfocado->text(), QStringLiteral("Editar Requerimiento"));
    EXPECT_TRUE(resumen->isAncestorOf(enfocado));
}

// The other machine renames the diet and adds silo while the amount dialog of maiz is open
// here with "5" typed: the dialog keeps it, and the version waits for the dialog. Once the
// typed value is stored, merged with the other machine's changes, the editor shows the
// merge; an amount typed again meanwhile stays too.
struct CasoDialogoAbierto {
    std::string nombre;
    QString boton;
    QString tecleadoDespues;    // typed for maiz right after the dialog closes ("": nothing)
    double kgMaiz;              // in the editor, the local store and the cloud
    bool muestraLaOtraVersion;  // the editor shows the other machine's lines and name
};

class DialogoAbiertoEnOtroEquipo : public DietaEnOtroEquipoPrueba,
                                   public testing::WithParamInterface<CasoDialogoAbierto> {};

TEST_P(DialogoAbiertoEnOtroEquipo, ElValorTecleadoNoSeReemplazaYLoDemasLlega) {
    const CasoDialogoAbierto& caso = GetParam();
    abrirSubida();
    QTest::mouseClick(pantalla->filas().at(0)->botonCantidad(), Qt::LeftButton);
    escribirEnDialogo(QStringLiteral("5"));

    ModeloDieta otra = dietaGuardada().copia();
    otra.nombre = "Lote 1 (otro equipo)";
    auto silo = std::make_shared<IngredienteDieta>();
    silo->uidAlimento = "silo";
    silo->kgBH = 3;
    otra.ingredientes.push_back(silo);
    guardarEnOtroEquipo(otra);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().nombre == otra.nombre; }));
    QTest::qWait(200);  // the editor's turn to hear of it, were it to replace the lines
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_EQ(pantalla->filas().size(), 1u);
    pulsar(caso.boton);
    ASSERT_TRUE(sinDialogo());
    if (!caso.tecleadoDespues.isEmpty()) {
        QTest::mouseClick(pantalla->filas().at(0)->botonCantidad(), Qt::LeftButton);
        responder(caso.tecleadoDespues);
        ASSERT_TRUE(sinDialogo());
    }

    const auto asentada = [&](const ModeloDieta& d) {
        return d.nombre == otra.nombre && d.ingredientes.size() == 2 && d.ingredientes[0]->kgBH == caso.kgMaiz &&
               d.ingredientes[1]->kgBH == 3;
    };
    EXPECT_TRUE(esperarQue([&] { return asentada(dietaGuardada()); }));
    EXPECT_TRUE(esperarQue([&] {
        const auto nube = dietaEnLaNube();
        return nube && asentada(*nube);
    }));
    EXPECT_EQ(ultimaBarra(), QString());
    ASSERT_FALSE(pantalla->filas().empty());
    EXPECT_EQ(pantalla->filas().at(0)->cantidad(), QString::number(caso.kgMaiz, 'f', 2) + QStringLiteral(" kg"));
    if (!caso.muestraLaOtraVersion) return;
    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2; }));
    EXPECT_EQ(pantalla->filas().at(1)->cantidad(), QStringLiteral("3.00 kg"));
    EXPECT_EQ(pantalla->proveedor()->dietaActual().nombre, otra.nombre);
}

INSTANTIATE_TEST_SUITE_P(, DialogoAbiertoEnOtroEquipo,
                         testing::Values(CasoDialogoAbierto{"Aceptado", QStringLiteral("Aceptar"), {}, 5, true},
                                         CasoDialogoAbierto{"AceptadoYTecleadoOtraVez", QStringLiteral("Aceptar"),
                                                            QStringLiteral("8"), 8, true},
                                         CasoDialogoAbierto{"Cancelado", QStringLiteral("Cancelar"), {}, 2, true}),
                         [](const auto& info) { return info.param.nombre; });

// A remote optimisation service that keeps the body of each request and answers 500.
class ServicioQueAnota : public ClienteHttp {
public:
    QCoro::Task<RespuestaHttp> post(std::string, Cabeceras, std::string cuerpo, std::chrono::milliseconds) override {
        cuerpos.push_back(std::move(cuerpo));
        co_return RespuestaHttp{500, "sin servicio"};
    }
    QCoro::Task<RespuestaHttp> get(std::string, Cabeceras, std::chrono::milliseconds) override {
        co_return RespuestaHttp{404, ""};
    }
    std::vector<std::string> cuerpos;
};

// The other machine puts silo first and changes maiz's kg while nothing is unsaved here: the
// lines are loaded again, and maiz's inclusion restriction, which lives only in this editor,
// stays on maiz's line and still goes out with the next "Optimizar".
TEST_F(DietaEnOtroEquipoPrueba, LaRestriccionDeInclusionSigueASuLineaHastaElOptimizador) {
    abrirSubida();
    const auto hastaTres = maximo<RestriccionIngrediente>(cota(3));
    pantalla->enlaces().restriccionIngrediente =
        [hastaTres](QWidget*, std::shared_ptr<AlimentoCompuesto>)
        -> QCoro::Task<std::optional<std::optional<RestriccionIngrediente>>> {
        co_return std::optional<RestriccionIngrediente>(hastaTres);
    };
    esperarTarea(pantalla->editarRestriccionIngrediente(pantalla->proveedor()->alimentos().at(0)));
    ASSERT_EQ(pantalla->proveedor()->alimentos().at(0)->restriccionIngrediente, hastaTres);

    ModeloDieta otra = dietaGuardada().copia();
    otra.ingredientes[0]->kgBH = 7;
    auto silo = std::make_shared<IngredienteDieta>();
    silo->uidAlimento = "silo";
    silo->kgBH = 3;
    otra.ingredientes.insert(otra.ingredientes.begin(), silo);
    guardarEnOtroEquipo(otra);
    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2; }, 15000));
    const auto& lineas = pantalla->proveedor()->alimentos();
    ASSERT_EQ(lineas.at(1)->alimento.uid, "maiz");
    EXPECT_DOUBLE_EQ(lineas.at(1)->ingrediente->kgBH, 7);
    EXPECT_EQ(lineas.at(1)->restriccionIngrediente, hastaTres);
    EXPECT_EQ(lineas.at(0)->restriccionIngrediente, std::nullopt);
    EXPECT_EQ(pantalla->filas().at(1)->textoRestriccion(),
              QString::fromStdString(pantalla->enlaces().resumenRestriccionIngrediente(hastaTres)));

    auto servicio = std::make_shared<ServicioQueAnota>();
    pantalla->proveedor()->usarServicioSolver(
        ServicioSolver(servicio, "http://optimizador.prueba", std::chrono::seconds(30)));
    pantalla->enlaces().dialogoOptimizar = [](QWidget*,
                                              EnlacesEditorDieta::Proveedor) -> QCoro::Task<std::optional<double>> {
        co_return 10.0;
    };
    esperarTarea(pantalla->optimizar());
    ASSERT_EQ(servicio->cuerpos.size(), 1u);
    const Valor solicitud = leerJson(servicio->cuerpos[0]);
    const Lista& enviados = solicitud.comoMapa().buscar("alimentos")->comoLista();
    ASSERT_EQ(enviados.size(), 2u);
    EXPECT_TRUE(enviados[0].comoMapa().buscar("restriccionIngrediente")->esNulo());
    EXPECT_EQ(RestriccionIngrediente::fromMap(enviados[1].comoMapa().buscar("restriccionIngrediente")->comoMapa()),
              hastaTres);
}

// The nutrient tests panel is open with a value tried out when the other machine's version
// comes: the version waits for the panel, whose line stays the editor's (its value keeps
// reaching the totals, its resets work); closing it shows the version.
TEST_F(DietaEnOtroEquipoPrueba, ElPanelDePruebasSigueUnidoYLaVersionEsperaASuCierre) {
    abrirSubida();
    e.sistema().userConfig.tipoUsuario = "superadmin";
    pantalla->enlaces().pruebasNutrientes(pantalla, pantalla->proveedor());
    editorDieta::DialogPruebasNutrientes* panel = nullptr;
    ASSERT_TRUE(esperarQue([&] { return (panel = dynamic_cast<editorDieta::DialogPruebasNutrientes*>(dialogo())); }));
    iniciarSinEsperar(panel->editarNutriente(1));
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<editorDieta::DialogoValorPrueba*>(dialogo()) != nullptr; }));
    responder(QStringLiteral("25"), QStringLiteral("Aplicar prueba"));
    ASSERT_TRUE(esperarQue([&] { return dialogo() == panel; }));
    const auto& p = *pantalla->proveedor();
    EXPECT_NEAR(p.kgMSTotales, 0.5, 1e-9);  // 2 kg at 25 %

    ModeloDieta otra = dietaGuardada().copia();
    otra.ingredientes[0]->kgBH = 4;
    otra.nombre = "Lote 1 (otro equipo)";
    guardarEnOtroEquipo(otra);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().nombre == otra.nombre; }, 15000));
    QTest::qWait(200);  // the editor's turn to hear of it, were it to replace the lines
    ASSERT_EQ(dialogo(), panel);
    ASSERT_EQ(p.alimentos().size(), 1u);
    EXPECT_EQ(panel->alimentoSeleccionado(), p.alimentos()[0]);
    EXPECT_EQ(p.dietaActual().nombre, "Lote 1");
    panel->restablecerTodo();
    EXPECT_NEAR(p.kgMSTotales, 1, 1e-9);  // 2 kg at 50 % again
    iniciarSinEsperar(panel->editarNutriente(1));
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<editorDieta::DialogoValorPrueba*>(dialogo()) != nullptr; }));
    responder(QStringLiteral("10"), QStringLiteral("Aplicar prueba"));
    ASSERT_TRUE(esperarQue([&] { return dialogo() == panel; }));
    EXPECT_NEAR(p.kgMSTotales, 0.2, 1e-9);

    pulsar(QStringLiteral("Cerrar"));
    ASSERT_TRUE(sinDialogo());
    ASSERT_TRUE(esperarQue([&] { return pantalla->proveedor()->dietaActual().nombre == otra.nombre; }, 15000));
    EXPECT_EQ(pantalla->filas().at(0)->cantidad(), QStringLiteral("4.00 kg"));
    EXPECT_NEAR(pantalla->proveedor()->kgMSTotales, 2, 1e-9);  // the stored value again: 4 kg at 50 %
}

// The local store, except that the next store of a feed, or of the diet, waits until the
// test lets it go.
class AlmacenRetenido : public AlmacenDietaNuevo {
public:
    enum class Retener { alimento, dieta };
    AlmacenRetenido(AperturaCompartida& apertura, Retener retener) : real_(apertura), retener_(retener) {
        puerta.start();
    }
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas) override {
        return real_.obtenerAllAlimentosDeDieta(std::move(lineas));
    }
    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string uid) override {
        return real_.obtenerAlimentoPorUid(std::move(uid));
    }
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta& dieta) override {
        if (retener_ == Retener::dieta) co_await esperarPuerta();
        auto error = co_await real_.guardarModeloDieta(dieta);
        co_return error;
    }
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase& alimento) override {
        if (retener_ == Retener::alimento) co_await esperarPuerta();
        const bool guardado = co_await real_.guardarAlimentoBase(alimento);
        co_return guardado;
    }
    bool llegada = false;
    QPromise<void> puerta;

private:
    QCoro::Task<> esperarPuerta() {
        if (llegada) co_return;
        llegada = true;
        QFuture<void> abierta = puerta.future();
        co_await abierta;
    }
    IsarService real_;
    Retener retener_;
};

// A feed moved into a concentrate while the other machine renames the diet: the version
// arrives while the move waits for the concentrate's store, and is not applied in the middle
// of it. The feed ends in the recipe only, here, in the local store and in the cloud, and the
// other machine's name stays too.
TEST_F(DietaEnOtroEquipoPrueba, UnMovimientoAlConcentradoConUnaVersionEnMedioDejaElAlimentoEnUnLugar) {
    sembrarAlimento("maiz", 50);
    ModeloAlimentoBase c = concentrado("conc", {});
    c.creacionUsuario = true;
    c.fechaActualizacion = FechaHora::ahoraUtc();
    ASSERT_TRUE(esperarTarea(IsarService(*e.apertura).guardarAlimentoBase(c)));
    auto almacen = std::make_shared<AlmacenRetenido>(*e.apertura, AlmacenRetenido::Retener::alimento);
    auto proveedor = abrirConAlmacen(dieta({{"maiz", 2}, {"conc", 0}}), almacen);
    ASSERT_EQ(proveedor->alimentos().size(), 2u);

    iniciarSinEsperar(pantalla->moverAConcentrado(proveedor->alimentos()[0], proveedor->alimentos()[1]));
    ASSERT_TRUE(esperarQue([&] { return almacen->llegada; }));
    ModeloDieta otra = dietaGuardada().copia();
    otra.nombre = "Lote 1 (otro equipo)";
    guardarEnOtroEquipo(otra);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().nombre == otra.nombre; }, 15000));
    QTest::qWait(200);  // the editor's turn to hear of it, were it to take it now
    almacen->puerta.finish();

    const auto enUnLugar = [&](const ModeloDieta& x) {
        return x.nombre == otra.nombre && x.ingredientes.size() == 1 && x.ingredientes[0]->uidAlimento == "conc";
    };
    EXPECT_TRUE(esperarQue([&] { return enUnLugar(dietaGuardada()); }, 15000));
    EXPECT_TRUE(esperarQue(
        [&] {
            const auto nube = dietaEnLaNube();
            return nube && enUnLugar(*nube);
        },
        15000));
    EXPECT_TRUE(esperarQue([&] { return enUnLugar(proveedor->dietaActual()); }, 15000));
    ASSERT_EQ(proveedor->alimentos().size(), 1u);
    const auto& receta = proveedor->alimentos()[0]->alimento.ingredientesConcentrado;
    ASSERT_EQ(receta.size(), 1u);
    EXPECT_EQ(receta[0].uidAlimento, "maiz");
    const auto enLaNube = alimentoEnLaNube("conc");
    ASSERT_TRUE(enLaNube.has_value());
    ASSERT_EQ(enLaNube->ingredientesConcentrado.size(), 1u);
    EXPECT_EQ(enLaNube->ingredientesConcentrado[0].uidAlimento, "maiz");
}

// The diet's concentrate deleted on another machine while the diet is open here: keeping it
// among the user's feeds, or changing its price, is refused with that alone to say; no
// success is told and the concentrate does not come back, here or in the cloud.
TEST_F(DietaEnOtroEquipoPrueba, UnConcentradoEliminadoEnOtroEquipoNoSeGuardaNiSeDaPorGuardado) {
    sembrarAlimento("maiz", 50);
    ModeloAlimentoBase c = concentrado("conc", {{"maiz", 100, 2}});
    c.creacionUsuario = true;
    c.fechaActualizacion = FechaHora::ahoraUtc();
    ASSERT_TRUE(esperarTarea(IsarService(*e.apertura).guardarAlimentoBase(c)));
    abrir(dieta({{"maiz", 2}, {"conc", 3}}));
    ASSERT_TRUE(esperarQue([&] { return alimentoEnLaNube("conc").has_value() && e.espejo->bandeja().vacia(); }));
    const auto entrada = pantalla->proveedor()->alimentos().at(1);
    ASSERT_TRUE(entrada->esConcentrado);

    ASSERT_TRUE(eliminarAlimentoEnOtroEquipo("conc"));
    IsarService isar(*e.apertura);

    esperarTarea(pantalla->guardarEnAlimentos(entrada));
    // The editor may hear the deletion first and tell about its line: the refusal then
    // shows after that bar.
    EXPECT_TRUE(esperarQue([&] { return ultimaBarra() == QStringLiteral("Este concentrado se eliminó en otro equipo"); },
                           10000))
        << ultimaBarra().toStdString();
    VentanaPrueba::procesar();
    EXPECT_TRUE(esperarTarea(isar.obtenerAlimentoPorUid("conc"))->eliminado) << "stored again";
    const auto nube = alimentoEnLaNube("conc");
    EXPECT_TRUE(!nube || nube->eliminado) << "pushed again";
}

// A feed of the diet deleted on another machine while the amount dialog of another line is
// open: the line stays in the calculation while the dialog is open (its edit works on the
// lines it was opened on), and leaves it, shown as deleted, once the dialog closes.
TEST_F(DietaEnOtroEquipoPrueba, UnAlimentoEliminadoConUnDialogoAbiertoSaleAlCerrarlo) {
    sembrarAlimento("maiz", 50);
    sembrarAlimento("propio", 40, true);
    abrir(dieta({{"maiz", 2}, {"propio", 3}}));
    ASSERT_TRUE(esperarQue([&] { return alimentoEnLaNube("propio").has_value() && e.espejo->bandeja().vacia(); }));
    QTest::mouseClick(pantalla->filas().at(0)->botonCantidad(), Qt::LeftButton);
    escribirEnDialogo(QStringLiteral("5"));

    ASSERT_TRUE(eliminarAlimentoEnOtroEquipo("propio"));
    QTest::qWait(200);  // the editor's turn to hear of it
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_EQ(pantalla->filas().size(), 2u);

    pulsar(QStringLiteral("Aceptar"));
    ASSERT_TRUE(sinDialogo());
    ASSERT_TRUE(esperarQue([&] { return pantalla->filasFaltantes().size() == 1u; }));
    EXPECT_EQ(pantalla->filas().size(), 1u);
    EXPECT_TRUE(esperarQue([&] { return pantalla->proveedor()->kgBHTotales == 5; }));
    EXPECT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 2u &&
                                        dietaGuardada().ingredientes[0]->kgBH == 5; }));
}

// Deleted on another machine while the nutrient search is open over the editor and one of
// its additions waits for the diet's store: the search and the editor go, the top first,
// with one message; the addition stores nothing, so the diet comes back neither here nor
// in the cloud, and nothing says it was added.
TEST_F(DietaEnOtroEquipoPrueba, EliminadaEnOtroEquipoCierraConSusDialogosYNoVuelve) {
    sembrarAlimento("maiz", 50);
    const ModeloAlimentoBase silo = sembrarAlimento("silo", 50);
    const ModeloDieta d = dieta({{"maiz", 2}});
    auto almacen = std::make_shared<AlmacenRetenido>(*e.apertura, AlmacenRetenido::Retener::dieta);
    auto proveedor = abrirConAlmacen(d, almacen);
    QPointer<NuevaPantallaDieta> abierta = pantalla;

    pantalla->enlaces().buscarPorNutriente(pantalla, proveedor);
    QPointer<editorDieta::BuscadorAlimentosPorNutriente> buscador;
    ASSERT_TRUE(esperarQue([&] {
        buscador = dynamic_cast<editorDieta::BuscadorAlimentosPorNutriente*>(dialogo());
        return buscador && !buscador->cargando();
    }));
    int fila = 0;
    while (fila < buscador->filasMostradas() && buscador->nombreEn(fila) != QString::fromStdString(silo.nombre)) ++fila;
    ASSERT_LT(fila, buscador->filasMostradas());
    iniciarSinEsperar(buscador->agregar(fila));
    ASSERT_TRUE(esperarQue([&] { return almacen->llegada; }));

    ModeloDieta eliminada = dietaGuardada();
    eliminada.eliminado = true;
    guardarEnOtroEquipo(eliminada);
    ASSERT_TRUE(esperarQue([&] { return abierta.isNull() || e.marco()->pantallaActual() != abierta.data(); }));
    EXPECT_TRUE(esperarQue([&] { return buscador.isNull() || buscador->cerrado(); }));
    EXPECT_EQ(dialogo(), nullptr);
    EXPECT_EQ(ultimaBarra(), QStringLiteral("Esta dieta se eliminó en otro equipo"));
    EXPECT_EQ(e.marco()->alertas().enEspera(), 0u);

    almacen->puerta.finish();
    VentanaPrueba::procesar();
    QTest::qWait(200);  // the addition's end, were it to store or speak
    const auto dietas = esperarTarea(IsarService(*e.apertura).obtenerModeloDietaPorproductorFiltro(d.uidProductor,
                                                                                                   std::nullopt));
    EXPECT_TRUE(std::none_of(dietas.begin(), dietas.end(), [](const ModeloDieta& x) { return x.uid == "d1"; }))
        << "stored again";
    const auto nube = dietaEnLaNube();
    EXPECT_TRUE(!nube || nube->eliminado) << "pushed again";
    EXPECT_EQ(ultimaBarra(), QStringLiteral("Esta dieta se eliminó en otro equipo"));
    EXPECT_EQ(e.marco()->alertas().enEspera(), 0u);
}

}  // namespace
}  // namespace ralvenix::pruebas
