// "Optimizar" through the editor: the dialog's rules, the in-process optimiser's answer
// applied and stored, an inclusion bound kept, the diagnosis card of an infeasible diet,
// and the busy layer while a solve the test holds open runs.
#include <gtest/gtest.h>

#include <QFuture>
#include <QPromise>
#include <QPushButton>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <qcoro/qcorofuture.h>

#include "Extras/PantallaCargando.h"
#include "servicios/dietaNueva/RestriccionesPrueba_apoyo.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Entradas/CampoTexto.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DiagnosticoSolverInviable.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EnviarAsolver.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ObjetivoOptimizacion.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

// A remote optimisation service that counts the requests and answers each only when the
// test lets it (status 500: the pending message says so).
class ServicioRetenidoPrueba : public ClienteHttp {
public:
    QCoro::Task<RespuestaHttp> post(std::string, Cabeceras, std::string, std::chrono::milliseconds) override {
        ++envios;
        if (retener) {
            auto futuro = liberacion.future();
            co_await futuro;
        }
        co_return RespuestaHttp{500, "ocupado"};
    }
    QCoro::Task<RespuestaHttp> get(std::string, Cabeceras, std::chrono::milliseconds) override {
        co_return RespuestaHttp{404, ""};
    }
    int envios = 0;
    bool retener = false;
    QPromise<void> liberacion;
};

class OptimizacionEditorPrueba : public EditorDietaPrueba {
protected:

    // Maize (5 per kg) and soya (12 per kg) against the given restrictions.
    void abrirMaizYSoya(std::vector<RestriccionNutricional> restricciones) {
        for (ModeloAlimentoBase a : {maiz(), soya()}) {
            a.fechaActualizacion = FechaHora::ahoraUtc();
            ASSERT_TRUE(esperarTarea(IsarService(*e.apertura).guardarAlimentoBase(a)));
        }
        requerimiento.restricciones = std::move(restricciones);
        esperarTarea(IsarService(*e.apertura).actualizarAlimentosYReq({}, {requerimiento}));
        ModeloDieta d = dieta({{"maiz", 1}, {"soya", 1}});
        d.ingredientes[0]->costoKg = 5;
        d.ingredientes[1]->costoKg = 12;
        abrir(d);
    }

    void usarServicioRetenido() {
        cliente = std::make_shared<ServicioRetenidoPrueba>();
        pantalla->proveedor()->usarServicioSolver(ServicioSolver(cliente, "http://optimizador.prueba", std::chrono::seconds(30)));
    }

    editorDieta::EnviarAsolver* dialogoOptimizar() { return dynamic_cast<editorDieta::EnviarAsolver*>(dialogo()); }

    // Starts "Optimizar" and waits for its dialog.
    editorDieta::EnviarAsolver* abrirDialogo() {
        iniciarSinEsperar(pantalla->optimizar());
        esperarQue([this] { return dialogoOptimizar() != nullptr; });
        return dialogoOptimizar();
    }

    std::vector<double> kgGuardados() {
        std::vector<double> kg;
        for (const auto& l : dietaGuardada().ingredientes) kg.push_back(l->kgBH);
        return kg;
    }

    std::shared_ptr<ServicioRetenidoPrueba> cliente;
};

constexpr std::int64_t kProteinaCruda = 202;

TEST_F(OptimizacionEditorPrueba, OptimoReescribeYGuardaLasCantidades) {
    abrirMaizYSoya({sobre(kProteinaCruda, minimo(cota(16)))});
    ASSERT_NE(abrirDialogo(), nullptr);
    responder(QStringLiteral("10"));
    ASSERT_TRUE(esperarQue([&] { return !pantalla->cargando(); }, 30000));
    const double soyaKg = 10 * 6.16 / 34.64;
    const auto& lineas = pantalla->proveedor()->dietaActual().ingredientes;
    EXPECT_NEAR(lineas[0]->kgBH, 10 - soyaKg, 1e-6);
    EXPECT_NEAR(lineas[1]->kgBH, soyaKg, 1e-6);
    EXPECT_FALSE(pantalla->proveedor()->mensajeError);
    ASSERT_TRUE(esperarQue([&] { return std::abs(kgGuardados().at(1) - soyaKg) < 1e-6; }));
    EXPECT_TRUE(pantalla->textosVisibles().contains(QStringLiteral("10.00 kg")));
}

TEST_F(OptimizacionEditorPrueba, MaximoDeInclusionSeRespeta) {
    abrirMaizYSoya({sobre(kProteinaCruda, minimo(cota(16)))});
    pantalla->proveedor()->alimentos()[0]->restriccionIngrediente = maximo<RestriccionIngrediente>(cota(2));
    ASSERT_NE(abrirDialogo(), nullptr);
    responder(QStringLiteral("10"));
    ASSERT_TRUE(esperarQue([&] { return !pantalla->cargando(); }, 30000));
    ASSERT_FALSE(pantalla->proveedor()->mensajeError);
    const auto& lineas = pantalla->proveedor()->dietaActual().ingredientes;
    EXPECT_LE(lineas[0]->kgBH, 2 + 1e-6);
    EXPECT_NEAR(lineas[0]->kgBH + lineas[1]->kgBH, 10, 1e-6);
}

TEST_F(OptimizacionEditorPrueba, DietaInviableMuestraLaTarjeta) {
    abrirMaizYSoya({sobre(kProteinaCruda, minimo(cota(60)))});
    ASSERT_NE(abrirDialogo(), nullptr);
    responder(QStringLiteral("10"));
    ASSERT_TRUE(esperarQue([&] { return pantalla->capaMensaje()->diagnostico() != nullptr; }, 30000));
    auto* tarjeta = pantalla->capaMensaje()->diagnostico();
    ASSERT_FALSE(tarjeta->modelo().bloqueos.empty());
    EXPECT_TRUE(tarjeta->titulosCajas().contains(QStringLiteral("Estas restricciones bloquean la solución")));
    EXPECT_EQ(pantalla->proveedor()->dietaActual().ingredientes[0]->kgBH, 1);  // nothing applied
    pantalla->capaMensaje()->botonCerrar()->click();
    VentanaPrueba::procesar();
    EXPECT_FALSE(pantalla->proveedor()->mensajeError);
    EXPECT_EQ(pantalla->capaMensaje()->diagnostico(), nullptr);
}

// Conflicts that no single change undoes: the card says so in one sentence instead of
// calling every hard bound blocking, its list opens past the sixth item, and peFDN shows
// as not applied, with its reason.
TEST_F(OptimizacionEditorPrueba, SinCambioUnicoLoDiceYLaListaSeAbre) {
    auto peFdn = sobre(3, minimo(cota(20)));
    peFdn.usarEnSolver = true;
    abrirMaizYSoya({sobre(kProteinaCruda, minimo(cota(30))), sobre(216, minimo(cota(3.5))), sobre(214, minimo(cota(20))),
                    sobre(kProteinaCruda, maximo(cota(95))), sobre(214, maximo(cota(90))), sobre(216, maximo(cota(50))),
                    sobre(1, minimo(cota(10))), peFdn});
    ASSERT_NE(abrirDialogo(), nullptr);
    responder(QStringLiteral("10"));
    ASSERT_TRUE(esperarQue([&] { return pantalla->capaMensaje()->diagnostico() != nullptr; }, 30000));
    auto* tarjeta = pantalla->capaMensaje()->diagnostico();
    const QStringList& titulos = tarjeta->titulosCajas();
    EXPECT_FALSE(titulos.contains(QStringLiteral("Estas restricciones bloquean la solución")));
    EXPECT_FALSE(titulos.contains(QStringLiteral("Son alternativas, no una lista de cambios obligatorios")));
    EXPECT_TRUE(titulos.contains(QStringLiteral("Ningún cambio de una sola restricción destraba la dieta")));
    EXPECT_TRUE(titulos.contains(QStringLiteral("Restricciones que el optimizador no aplicó")));
    EXPECT_EQ(tarjeta->modelo().noAplicadas,
              std::vector<std::string>{"Proteína Efectiva de la Fibra Detergente Neutra (peFDN): Se muestra como FDN × "
                                       "factor pefFDN; aún no se optimiza con CBC."});

    // Seven nutrient bounds and the total: six listed, the count, and two behind it.
    const auto& intervienen = tarjeta->modelo().intervienen;
    ASSERT_EQ(intervienen.elementos.size(), 7u);
    EXPECT_EQ(intervienen.elementos.back(), (editorDieta::ElementoBloqueo{"Y 2 más.", true}));
    ASSERT_EQ(intervienen.plegados.size(), 2u);
    EXPECT_EQ(intervienen.plegados.back(), "Cantidad total: Objetivo (10.0 kg base húmeda)");
    auto* abrir = tarjeta->findChild<QPushButton*>(QStringLiteral("abrirRestricciones"));
    ASSERT_NE(abrir, nullptr);
    auto plegadoVisible = [&] {
        for (QLabel* l : tarjeta->findChildren<QLabel*>())
            if (l->text() == QString::fromStdString(intervienen.plegados.back())) return l->isVisibleTo(tarjeta);
        return false;
    };
    EXPECT_FALSE(plegadoVisible());
    abrir->click();
    EXPECT_TRUE(plegadoVisible());
    EXPECT_FALSE(abrir->isVisibleTo(tarjeta));
}

TEST_F(OptimizacionEditorPrueba, OtroMensajeSeMuestraComoTextoPlano) {
    abrirMaizYSoya({});
    pantalla->proveedor()->mostrarMensaje("Faltan <b>alimentos</b> de la dieta");
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->capaMensaje()->texto(), QStringLiteral("Faltan <b>alimentos</b> de la dieta"));
    EXPECT_EQ(pantalla->capaMensaje()->diagnostico(), nullptr);
}

TEST_F(OptimizacionEditorPrueba, MientrasResuelveLaCapaOcupadaTapaSoloElCuerpo) {
    abrirMaizYSoya({});
    usarServicioRetenido();
    cliente->retener = true;
    cliente->liberacion.start();
    ASSERT_NE(abrirDialogo(), nullptr);
    responder(QStringLiteral("10"));
    ASSERT_TRUE(esperarQue([&] { return cliente->envios == 1; }));
    EXPECT_TRUE(pantalla->cargando());
    const auto capas = hijosDeTipo<PantallaCargando>(pantalla);
    ASSERT_EQ(capas.size(), 1u);
    PantallaCargando* capa = capas.front();
    EXPECT_TRUE(capa->isVisible());
    // The indicator keeps turning: the UI thread is free while the answer is awaited.
    const int pasos = capa->pasos();
    EXPECT_TRUE(esperarQue([&] { return capa->pasos() > pasos; }));
    // The header bar is not covered: what lies under its controls is the bar itself.
    const auto barras = hijosDeTipo<BarraSuperior>(pantalla);
    ASSERT_FALSE(barras.empty());
    BarraSuperior* barra = barras.front();
    for (auto* boton : barra->findChildren<QAbstractButton*>()) {
        const QPoint centro = boton->mapTo(pantalla, boton->rect().center());
        QWidget* debajo = pantalla->childAt(centro);
        EXPECT_TRUE(debajo == boton || boton->isAncestorOf(debajo));
    }
    // The layer holds the focus: Tab and Shift+Tab do not reach the controls under it.
    EXPECT_EQ(capa->window()->focusWidget(), capa);
    QTest::keyClick(capa, Qt::Key_Tab);
    EXPECT_EQ(capa->window()->focusWidget(), capa);
    QTest::keyClick(capa, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(capa->window()->focusWidget(), capa);
    // A second "Optimizar" meanwhile opens no dialog and sends nothing.
    iniciarSinEsperar(pantalla->optimizar());
    VentanaPrueba::procesar();
    EXPECT_EQ(dialogoOptimizar(), nullptr);
    esperarTarea(pantalla->proveedor()->enviarDietaSolver(10));
    EXPECT_EQ(cliente->envios, 1);
    EXPECT_TRUE(pantalla->cargando());
    cliente->liberacion.finish();
    ASSERT_TRUE(esperarQue([&] { return !pantalla->cargando(); }));
    EXPECT_FALSE(capa->isVisible());
    EXPECT_TRUE(pantalla->proveedor()->mensajeError.has_value());
}

TEST_F(OptimizacionEditorPrueba, ReglasDelDialogo) {
    abrirMaizYSoya({});
    usarServicioRetenido();
    auto* d = abrirDialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->campo()->edicion()->text(), QStringLiteral("0.0"));
    EXPECT_EQ(d->base(), QStringLiteral("bh"));
    // Empty: closes, nothing sent.
    responder(QString());
    ASSERT_TRUE(sinDialogo());
    VentanaPrueba::procesar();
    EXPECT_EQ(cliente->envios, 0);
    EXPECT_FALSE(pantalla->cargando());

    // Not a number, below the least total the optimiser takes or past the diet total's
    // ceiling: stays open with the reason under the field, and nothing is sent.
    d = abrirDialogo();
    ASSERT_NE(d, nullptr);
    const std::string kBajo = "La cantidad no puede ser menor que 0.001 kg.";
    const std::string kAlto = "La cantidad no puede ser mayor que 100,000 kg.";
    const std::pair<const char*, std::string> rechazos[] = {
        {"abc", "La cantidad debe ser un número."}, {"0", kBajo}, {"0.0009", kBajo}, {"-2", kBajo},
        {"100000.5", kAlto}, {"500000", kAlto}};
    for (const auto& [texto, mensaje] : rechazos) {
        SCOPED_TRACE(texto);
        escribirEnDialogo(QString::fromUtf8(texto));
        QTest::mouseClick(botonCon(d, QStringLiteral("Aceptar")), Qt::LeftButton);
        VentanaPrueba::procesar();
        EXPECT_EQ(dialogoOptimizar(), d);
        EXPECT_EQ(d->mensaje().toStdString(), mensaje);
        QLabel* aviso = nullptr;
        for (QLabel* l : d->campo()->findChildren<QLabel*>())
            if (l->text().toStdString() == mensaje) aviso = l;
        ASSERT_NE(aviso, nullptr);
        EXPECT_TRUE(aviso->isVisible());
        const QLineEdit* edicion = d->campo()->edicion();
        EXPECT_GE(aviso->mapTo(d, QPoint(0, 0)).y(), edicion->mapTo(d, QPoint(0, edicion->height())).y());
    }
    EXPECT_EQ(cliente->envios, 0);
    EXPECT_EQ(pantalla->proveedor()->kgTotales, 0);

    // "Materia seca" then "Cancelar": the basis stays.
    d->segmento(QStringLiteral("ms"))->click();
    EXPECT_EQ(d->base(), QStringLiteral("ms"));
    EXPECT_NE(d->pista().indexOf(QStringLiteral("materia seca")), -1);
    botonCon(d, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(sinDialogo());
    EXPECT_EQ(pantalla->proveedor()->baseKgTotales, "bh");

    // 25 on dry matter: sent, and the next opening proposes 25.0 on the same basis.
    d = abrirDialogo();
    ASSERT_NE(d, nullptr);
    d->segmento(QStringLiteral("ms"))->click();
    responder(QStringLiteral("25"));
    ASSERT_TRUE(esperarQue([&] { return cliente->envios == 1 && !pantalla->cargando(); }));
    EXPECT_EQ(pantalla->proveedor()->kgTotales, 25);
    EXPECT_EQ(pantalla->proveedor()->baseKgTotales, "ms");
    pantalla->cerrarMensaje();
    d = abrirDialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->campo()->edicion()->text(), QStringLiteral("25.0"));
    EXPECT_EQ(d->base(), QStringLiteral("ms"));
    EXPECT_TRUE(d->segmento(QStringLiteral("ms"))->isChecked());

    // Each limit itself is taken and sent.
    for (const auto& [texto, kg] : {std::pair{"100000", 100000.0}, std::pair{"0.001", 0.001}}) {
        SCOPED_TRACE(texto);
        escribirEnDialogo(QString::fromUtf8(texto));
        QTest::keyClick(d->campo()->edicion(), Qt::Key_Return);
        ASSERT_TRUE(sinDialogo());
        const int antes = cliente->envios;
        ASSERT_TRUE(esperarQue([&] { return cliente->envios == antes + 1 && !pantalla->cargando(); }));
        EXPECT_EQ(pantalla->proveedor()->kgTotales, kg);
        pantalla->cerrarMensaje();
        d = abrirDialogo();
        ASSERT_NE(d, nullptr);
    }
    botonCon(d, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(sinDialogo());
}

}  // namespace
}  // namespace ralvenix::pruebas
