// The pen-count screens (body condition, faecal score) opened from the hub's lists on a
// temporary store and the embedded backend: pens added by the dialog with their stage
// targets, presses that update figures, chart and the stored record, minus at 0, equal pen
// names, damaged stored pens, a cancelled dialog, and quick presses coalesced into stores
// that end at the screen's state with one cloud document.
#include <gtest/gtest.h>

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QGraphicsLineItem>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>

#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"
#include "UI/Dialogos/DialogoCorralConEtapa.h"
#include "UI/Marco/ColaAlertas.h"
#include "modelos/Productores/Mediciones/EscalaDePuntaje.h"
#include "pantallas/Productores/CondicionCorporal/pantalla_CondicionCorporal.h"
#include "pantallas/Productores/Mediciones/GraficaPuntaje.h"
#include "pantallas/Productores/ScoreDeHeces/pantalla_ScoreDeHeces.h"
#include "pantallas/Productores/apoyo/PruebaMedicion.h"
#include "servicios/sincronizacion/EspejoNube.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Both QLineSeries and QScatterSeries derive from QXYSeries, so one helper reads lines and their
// marks. QPointF compares with a tolerance, so the targets can be matched against plain literals.
QList<QPointF> puntosDe(const QXYSeries* s) { return s->points(); }

// The helpers act on the screen as a user would, through its dialog and its buttons, and then
// compare the screen, its chart and the store. An ASSERT inside a void helper returns from that
// helper alone; the test that called it goes on.
class ConteoCorralesTest : public PruebaMedicion {
protected:
    // This name comes back as the uidProductor of the stored record, which the quick-press test
    // checks.
    ConteoCorralesTest() : PruebaMedicion("prodConteo") {}

    // Works on its own copy of the record and hands back what guardarDelProductor returns, so a
    // test can build a screen straight from it.
    template <class R>
    R guardar(R r) {
        // The fixed day is what the first test expects in the heading, "7 de marzo de 2025".
        r.fecha = FechaHora::local(2025, 3, 7);
        return guardarDelProductor(r);
    }
    // The number picks the screen: here 7 goes with a stored CondicionCorporal and 5 with a
    // ScoreHeces. The result can be null, so callers assert it before use.
    PantallaConteoCorrales* abrir(int modulo) { return PruebaMedicion::abrir<PantallaConteoCorrales>(modulo); }
    void agregar(PantallaConteoCorrales* p, const QString& nombre, const QString& etapa) {
        // The task is started and left pending, because the dialog it opens has to be filled in
        // and accepted by the lines below.
        iniciarSinEsperar(p->agregarCorral());
        auto* d = dialogo<DialogoCorralConEtapa>();
        ASSERT_NE(d, nullptr);
        // The drop-down reports its first stage when first shown.
        VentanaPrueba::procesar();
        // Taken before "Aceptar", so the wait at the end looks for exactly one pen more, however
        // many the screen already had.
        const std::size_t antes = p->registro().corrales();
        hijosDeTipo<CampoTexto>(d).at(0)->controlador().fijarTexto(nombre);
        ZilQ_DropdownButton* etapas = hijosDeTipo<ZilQ_DropdownButton>(d).at(0);
        etapas->setCurrentText(etapa);
        // Setting the text from code does not send activated, which a combo box keeps for a choice
        // made by the user, so it is sent by hand with the index just selected.
        emit etapas->activated(etapas->currentIndex());
        botonCon(d, QStringLiteral("Aceptar"))->click();
        ASSERT_TRUE(esperarQue([&] { return p->registro().corrales() == antes + 1; }));
    }
    // Takes the query as a pointer to member, so one helper serves any record type. The result is
    // a snapshot; a test that polls has to call it again for each try.
    template <class R>
    std::vector<R> guardados(QCoro::Task<std::vector<R>> (IsarService::*consulta)(std::int64_t)) {
        IsarService isar = entorno.isar();
        // The service is a local object, so the task must run to its end here, before the object
        // goes away.
        return esperarTarea((isar.*consulta)(productor.id));
    }
    // `n` pens "C0", "C1"… at "Parto", all counts 0.
    static CondicionCorporal conCorrales(int n) {
        CondicionCorporal r;
        // The pen list is optional; it has to hold a list before push_back can reach it through
        // the arrow.
        r.corral.emplace();
        for (int i = 0; i < n; ++i) {
            CorralCondicionCorporal c;
            // Assigns just the base part, with the name, stage and targets. The counts belong to
            // the derived type and are filled on the next line.
            static_cast<CorralConMeta&>(c) = *corralConMetaNuevo(escalaCondicionCorporal(), "C" + std::to_string(i), "Parto");
            // Seventeen is the length the dialog gives a new body condition pen, one count per
            // step from 1 to 5 by 0.25.
            c.vacaValor = std::vector<std::int64_t>(17, 0);
            r.corral->push_back(std::move(c));
        }
        return r;
    }
    void pulsar(PantallaConteoCorrales* p, std::size_t corral, std::size_t fila, bool subir, int veces = 1) {
        // Panels are built only when they come into view, so the pen is brought there before its
        // counter is asked for.
        ASSERT_NE(p->verCorral(corral), nullptr);
        auto* caja = p->contador(corral, fila);
        ASSERT_NE(caja, nullptr);
        const auto botones = caja->findChildren<QToolButton*>();
        ASSERT_EQ(botones.size(), 2);
        // Button 0 is minus and button 1 is plus. click() runs its handlers at once and this loop
        // does not return to the event loop, so several presses form one burst.
        for (int i = 0; i < veces; ++i) botones[subir ? 1 : 0]->click();
    }
};

TEST_F(ConteoCorralesTest, MetasDeCadaEtapaEnLaGrafica) {
    guardar(CondicionCorporal{});
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->textoFecha(), QStringLiteral("7 de marzo de 2025"));
    agregar(p, QStringLiteral("Norte"), QStringLiteral("Parto"));
    agregar(p, QStringLiteral("Sur"), QStringLiteral("Servicio"));
    GraficaPuntaje* g = p->grafica();
    EXPECT_EQ(g->chart()->series().at(0)->name(), QStringLiteral("Promedio Lectura"));
    EXPECT_EQ(g->linea(0)->name(), QStringLiteral("Máximo"));
    EXPECT_EQ(g->linea(1)->name(), QStringLiteral("Mínimo"));
    EXPECT_EQ(g->linea(2)->name(), QStringLiteral("Meta"));
    // x is the pen's position and y the target. "Sur" has no maximum, so it gets no point at all
    // rather than one at 0; likewise "Norte" has no goal below.
    EXPECT_EQ(puntosDe(g->linea(0)), (QList<QPointF>{{0, 3.5}}));
    EXPECT_EQ(puntosDe(g->linea(1)), (QList<QPointF>{{0, 3.0}}));
    EXPECT_EQ(puntosDe(g->linea(2)), (QList<QPointF>{{1, 2.5}}));
    // A line with a single point has no segment to draw, so the marks must carry the same points
    // for the target to be seen.
    EXPECT_EQ(puntosDe(g->marcas(2)), puntosDe(g->linea(2)));
    EXPECT_EQ(g->marcas(0)->markerShape(), QScatterSeries::MarkerShapeRotatedRectangle);
    EXPECT_EQ(g->promedios()->count(), 2);
    EXPECT_EQ(g->ejeCorrales()->labelsAngle(), -90);
    EXPECT_EQ(g->ejeValores()->max(), 5.0);
    EXPECT_EQ(g->ejeValores()->tickInterval(), 0.25);
    // The figures are the animals counted, the sum of their scores and the mean. With no animals
    // the mean reads 0.000.
    EXPECT_EQ(p->figuras(0), (QStringList{"0", "0.0", "0.000"}));

    cerrarYEsperarGuardados(p);
    // The mirror's echo of an earlier upload may put an earlier state back for a moment.
    ASSERT_TRUE(esperarQue([&] {
        const auto r = guardados(&IsarService::getAllCondicionCorporal);
        return r.size() == 1 && r[0].corral && r[0].corral->size() == 2;
    }));
    // Read again because the copy inside the wait is gone once its condition holds.
    const auto r = guardados(&IsarService::getAllCondicionCorporal);
    EXPECT_EQ((*r[0].corral)[0].nombreTipo, "Parto");
    EXPECT_EQ((*r[0].corral)[1].correcto, 2.5);
    EXPECT_EQ((*r[0].corral)[1].vacaValor->size(), 17u);
}

TEST_F(ConteoCorralesTest, HecesSecasTieneLasTresMetas) {
    guardar(ScoreHeces{});
    auto* p = abrir(5);
    ASSERT_NE(p, nullptr);
    agregar(p, QStringLiteral("Secas 1"), QStringLiteral("Secas"));
    GraficaPuntaje* g = p->grafica();
    EXPECT_EQ(puntosDe(g->linea(0)), (QList<QPointF>{{0, 4.0}}));
    EXPECT_EQ(puntosDe(g->linea(1)), (QList<QPointF>{{0, 3.0}}));
    EXPECT_EQ(puntosDe(g->linea(2)), (QList<QPointF>{{0, 3.5}}));
    ASSERT_NE(p->verCorral(0), nullptr);
    EXPECT_EQ(p->contador(0, 0)->findChildren<QLabel*>().first()->text(), QStringLiteral("1.00"));
    // Two at 2.5 and one at 3.
    pulsar(p, 0, 3, true, 2);
    pulsar(p, 0, 4, true);
    // Row i of this scale stands for 1 + 0.5 × i, so rows 3 and 4 are 2.5 and 3. The sum is 2 ×
    // 2.5 + 3 = 8, and 8 / 3 shows as 2.667, while the chart keeps the unrounded value.
    EXPECT_EQ(p->figuras(0), (QStringList{"3", "8.0", "2.667"}));
    EXPECT_DOUBLE_EQ(g->promedios()->at(0), 8.0 / 3.0);
    // A click in the plot near the pen draws the trackball line there and shows the values.
    p->area()->ensureWidgetVisible(g);
    // Lets the scrolling and layout finish, so that the position computed next is the one the
    // click will meet.
    VentanaPrueba::procesar();
    const QPointF columna = g->chart()->mapToPosition(QPointF(0, 1.0), g->chart()->series().at(0));
    // The click lands 6 pixels beside the column, yet the line is expected within 1 pixel of its
    // centre: it snaps to the pen instead of following the mouse.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->mapFromScene(columna + QPointF(6, 0)));
    const QString texto =
        QStringLiteral("Secas 1\nPromedio Lectura: 2.6666666666666665\nMáximo: 4.0\nMínimo: 3.0\nMeta: 3.5");
    EXPECT_EQ(g->textoSeguimiento(), texto);
    EXPECT_TRUE(g->lineaSeguimiento()->isVisible());
    EXPECT_NEAR(g->lineaSeguimiento()->line().x1(), columna.x(), 1.0);
    EXPECT_EQ(QToolTip::text(), texto);
}

TEST_F(ConteoCorralesTest, PulsacionesCambianCifrasGraficaYRegistroGuardado) {
    guardar(CondicionCorporal{});
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    agregar(p, QStringLiteral("Norte"), QStringLiteral("Parto"));
    pulsar(p, 0, 8, true, 2);   // two at 3
    pulsar(p, 0, 10, true);     // one at 3.5
    // 3 + 3 + 3.5 = 9.5 over three animals gives 3.167; the chart's 19 / 6 is the same mean
    // unrounded.
    EXPECT_EQ(p->figuras(0), (QStringList{"3", "9.5", "3.167"}));
    EXPECT_EQ(p->contador(0, 8)->textoCuenta(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(p->grafica()->promedios()->at(0), 19.0 / 6.0);
    // Minus at 0 changes nothing.
    pulsar(p, 0, 0, false);
    EXPECT_EQ(p->contador(0, 0)->textoCuenta(), QStringLiteral("0"));
    EXPECT_EQ(p->figuras(0).at(0), QStringLiteral("3"));
    // The screen changes at once but the store follows later, so the record is polled while the
    // screen stays open. The size checks come first to keep the indexing valid.
    ASSERT_TRUE(esperarQue([&] {
        const auto r = guardados(&IsarService::getAllCondicionCorporal);
        return r.size() == 1 && r[0].corral && r[0].corral->size() == 1 && (*(*r[0].corral)[0].vacaValor)[10] == 1 &&
               (*(*r[0].corral)[0].vacaValor)[8] == 2;
    }));
    const auto r = guardados(&IsarService::getAllCondicionCorporal);
    EXPECT_EQ((*(*r[0].corral)[0].vacaValor)[0], 0);
}

TEST_F(ConteoCorralesTest, DosCorralesDelMismoNombreTienenCadaUnoSuColumna) {
    guardar(CondicionCorporal{});
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    agregar(p, QStringLiteral("A"), QStringLiteral("Parto"));
    agregar(p, QStringLiteral("A"), QStringLiteral("Secas"));
    GraficaPuntaje* g = p->grafica();
    // QBarCategoryAxis does not accept a repeated category, so two pens named "A" need distinct
    // labels underneath to keep two columns.
    EXPECT_EQ(g->ejeCorrales()->count(), 2);
    EXPECT_EQ(g->promedios()->count(), 2);
    EXPECT_EQ(puntosDe(g->linea(0)), (QList<QPointF>{{0, 3.5}, {1, 3.5}}));
    pulsar(p, 1, 4, true);  // one at 2 on the second pen only
    EXPECT_EQ(g->promedios()->at(0), 0.0);
    EXPECT_EQ(g->promedios()->at(1), 2.0);
}

TEST_F(ConteoCorralesTest, UnRegistroDanadoSeMuestraSinInventarNada) {
    CondicionCorporal r;
    CorralCondicionCorporal corto;
    corto.nombre = "Corto";
    corto.nombreTipo = "Parto";
    corto.max = 3.5;
    // Shorter than the scale: row 2 stands for 1 + 0.25 × 2 = 1.5, so two animals there add up to
    // 3.0 with a mean of 1.500.
    corto.vacaValor = std::vector<std::int64_t>{0, 0, 2};
    CorralCondicionCorporal largo;
    largo.nombre = "Largo";
    largo.nombreTipo = "Secas";
    largo.min = 3.0;
    // Two counts longer than the scale, whose last row is 16. Rows 17 and 18 have no score.
    largo.vacaValor = std::vector<std::int64_t>(19, 0);
    (*largo.vacaValor)[18] = 1;
    (*largo.vacaValor)[16] = 1;
    CorralCondicionCorporal sinCuentas;
    // Its counts are left unset, so the panel has no counters and its figures are zeros.
    sinCuentas.nombre = "Nada";
    CorralCondicionCorporal negativo;
    negativo.nombre = "Neg";
    negativo.vacaValor = std::vector<std::int64_t>(17, 0);
    (*negativo.vacaValor)[0] = -1;
    (*negativo.vacaValor)[4] = 1;
    r.corral = std::vector{corto, largo, sinCuentas, negativo};
    guardar(r);
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    for (std::size_t i = 0; i < 4; ++i) ASSERT_NE(p->verCorral(i), nullptr);
    EXPECT_EQ(p->figuras(0), (QStringList{"2", "3.0", "1.500"}));
    EXPECT_EQ(p->contador(1, 17)->findChildren<QLabel*>().first()->text(), QStringLiteral("Error"));
    EXPECT_EQ(p->contador(1, 19), nullptr);
    // Both animals are counted, but the one in row 18 adds nothing to the sum: 5.0 + 0 over 2 is
    // 2.500.
    EXPECT_EQ(p->figuras(1), (QStringList{"2", "5.0", "2.500"}));
    EXPECT_EQ(p->contador(2, 0), nullptr);
    EXPECT_EQ(p->figuras(2), (QStringList{"0", "0.0", "0.000"}));
    // The counts cancel, -1 + 1 = 0 animals, while the sum is -1 × 1.0 + 1 × 2.0 = 1.0. Dividing
    // by 0 gives no finite mean, hence the dash.
    EXPECT_EQ(p->figuras(3), (QStringList{"0", "1.0", "—"}));
    EXPECT_EQ(p->contador(3, 0)->textoCuenta(), QStringLiteral("-1"));
    GraficaPuntaje* g = p->grafica();
    EXPECT_EQ(puntosDe(g->linea(0)), (QList<QPointF>{{0, 3.5}}));  // "Largo" has no maximum
    EXPECT_EQ(puntosDe(g->linea(1)), (QList<QPointF>{{1, 3.0}}));
    EXPECT_EQ(g->promedios()->at(3), 0.0);  // not finite: no column
    // A negative count stays as stored: its minus changes nothing.
    pulsar(p, 3, 0, false);
    EXPECT_EQ(p->contador(3, 0)->textoCuenta(), QStringLiteral("-1"));
}

TEST_F(ConteoCorralesTest, CancelarElDialogoNoGuardaNada) {
    guardar(CondicionCorporal{});
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    // Any store begun on opening must be over first; otherwise the later check could not tell it
    // from one caused by the dialog.
    ASSERT_TRUE(esperarQue([&] { return !p->registro().guardando(); }));
    iniciarSinEsperar(p->agregarCorral());
    auto* d = dialogo<DialogoCorralConEtapa>();
    ASSERT_NE(d, nullptr);
    hijosDeTipo<CampoTexto>(d).at(0)->controlador().fijarTexto(QStringLiteral("X"));
    botonCon(d, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    // There is no event to wait for when nothing should happen, so a fixed pause gives an unwanted
    // store time to show itself.
    QTest::qWait(100);
    EXPECT_FALSE(p->registro().guardando());
    EXPECT_EQ(p->registro().corrales(), 0u);
    cerrarYEsperarGuardados(p);
    EXPECT_EQ(guardados(&IsarService::getAllCondicionCorporal).at(0).corral->size(), 0u);
}

TEST_F(ConteoCorralesTest, PulsacionesRapidasTerminanEnElEstadoDeLaPantallaConUnDocumento) {
    guardar(CondicionCorporal{});
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    agregar(p, QStringLiteral("Norte"), QStringLiteral("Parto"));
    pulsar(p, 0, 8, true, 20);
    EXPECT_EQ(p->contador(0, 8)->textoCuenta(), QStringLiteral("20"));
    cerrarYEsperarGuardados(p);
    ASSERT_TRUE(esperarQue([&] {
        const auto r = guardados(&IsarService::getAllCondicionCorporal);
        return r.size() == 1 && r[0].corral && r[0].corral->size() == 1 && (*(*r[0].corral)[0].vacaValor)[8] == 20;
    }));
    const auto r = guardados(&IsarService::getAllCondicionCorporal);
    // The uid is the key used to look up the cloud document below, so it must exist by now.
    ASSERT_FALSE(r[0].uid.empty());
    EXPECT_EQ(r[0].uidProductor, "prodConteo");
    const std::string coleccion = EspejoNube::coleccion(entorno.uid, "mediciones_condicion_corporal");
    ASSERT_TRUE(esperarQue(
        [&] {
            auto d = entorno.documentoNube("mediciones_condicion_corporal", r[0].uid);
            if (!d) return false;
            CondicionCorporal nube;
            nube.fromMap(*d);
            return nube.corral && !nube.corral->empty() && (*(*nube.corral)[0].vacaValor)[8] == 20;
        },
        30000));
    // Lists the whole collection instead of looking up one uid, so a second document left by
    // another press would be found too.
    auto todos = esperarTarea(entorno.e.cliente.baseDatos().coleccion(coleccion).obtener());
    EXPECT_EQ(todos.documentos.size(), 1u);
}

// What the first paint shows: the column at its full height, the chart below the last pen,
// not squeezed into the view over the pens.
TEST_F(ConteoCorralesTest, LaPrimeraImagenMuestraLaPaginaDispuesta) {
    auto pantalla = std::make_unique<pantalla_CondicionCorporal>(guardar(conCorrales(40)));
    // The frame takes ownership when the screen is moved into it, so the plain pointer is kept
    // beforehand.
    pantalla_CondicionCorporal* p = pantalla.get();
    entorno.e.marco()->abrirEncima(std::move(pantalla));
    // Only what comes before the first paint in the event loop.
    QCoreApplication::sendPostedEvents();
    QWidget* columna = p->area()->widget();
    EXPECT_EQ(columna->height(), columna->minimumSizeHint().height());
    ASSERT_NE(p->panel(0), nullptr);
    // Just one panel needs measuring, as the pens are laid out at equal heights; the chart must
    // start below forty of them.
    EXPECT_GT(p->grafica()->mapTo(columna, QPoint(0, 0)).y(), 40 * p->panel(0)->height());
    EXPECT_TRUE(p->grafica()->visibleRegion().isEmpty());
}

TEST_F(ConteoCorralesTest, ConMuchosCorralesSoloSeConstruyenLosQueSeVen) {
    guardar(conCorrales(60));
    auto* p = abrir(7);
    ASSERT_NE(p, nullptr);
    // Waits for a first panel, because the upper limit checked next would also hold with none
    // built.
    ASSERT_TRUE(esperarQue([&] { return p->panelesConstruidos() > 0; }));
    VentanaPrueba::procesar();
    EXPECT_LT(p->panelesConstruidos(), 5u);
    EXPECT_NE(p->panel(0), nullptr);
    EXPECT_EQ(p->panel(59), nullptr);
    // Scrolled to the last one: it is built, in its place, the ones between are not.
    ASSERT_NE(p->verCorral(59), nullptr);
    VentanaPrueba::procesar();
    EXPECT_EQ(p->panel(30), nullptr);
    // Pens not yet built still take up a full panel's height, so the last one sits exactly 59
    // heights below the first and scrolling does not shift the others.
    EXPECT_EQ(p->panel(59)->mapTo(p->area()->widget(), QPoint(0, 0)).y(),
              p->panel(0)->mapTo(p->area()->widget(), QPoint(0, 0)).y() + 59 * p->panel(0)->height());
}

}  // namespace
