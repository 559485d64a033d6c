// The rumination screen opened from the hub's list on a temporary store and the embedded
// backend: a record without pens (shown, never stored), a pen added by the dialog with its
// chew boxes in two columns, the counters with their share and the charts' raised axis,
// chew edits accepted and cancelled, a sample size refused, a cancelled dialog, and a
// damaged stored record shown as it is.
#include <gtest/gtest.h>

#include <QGraphicsLineItem>
#include <QToolButton>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include "UI/Decoraciones/ZilQ_CajaCuentaMasMenos.h"
#include "UI/Dialogos/ZilQ_Dialog_1Int.h"
#include "UI/Dialogos/Zilq_Dialog_1String1Int.h"
#include "UI/Marco/ColaAlertas.h"
#include "pantallas/Productores/Mediciones/GraficaColumnas.h"
#include "pantallas/Productores/Rumia/pantalla_rumia.h"
#include "pantallas/Productores/apoyo/PruebaMedicion.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Handed to the hub's elegirModulo by the base's abrir, which then waits for that module's list to
// hold a record; another number would bring up a list without the stored Rumia.
constexpr int kModuloRumia = 4;

// Copies the bar set out so that one comparison with a vector checks the number of columns as well
// as their values.
std::vector<double> columnas(const GraficaColumnas* g) {
    std::vector<double> v;
    for (int i = 0; i < g->columnas()->count(); ++i) v.push_back(g->columnas()->at(i));
    return v;
}

// The base constructor stores producer "prodRumia" and opens its hub. A test then calls guardar
// before abrir, because abrir waits for a list that is not empty and opens its first entry. The
// other helpers work the screen through its dialogs and buttons, while guardados reads the store
// itself, so what is shown and what is kept are checked apart.
class RumiaTest : public PruebaMedicion {
protected:
    RumiaTest() : PruebaMedicion("prodRumia") {}

    // The date is overwritten on the copy, so the long date on the screen can be compared with a
    // fixed text.
    void guardar(Rumia r) {
        r.fecha = FechaHora::local(2026, 12, 13);
        guardarDelProductor(r);
    }
    pantalla_rumia* abrir() { return PruebaMedicion::abrir<pantalla_rumia>(kModuloRumia); }
    // "Añadir Corral" with a name and a sample size; the dialog, closed or not.
    Zilq_Dialog_1String1Int* agregar(pantalla_rumia* p, const QString& nombre, const QString& muestra) {
        // Started without waiting, since the dialog it opens has to be filled in and closed by the
        // lines below.
        iniciarSinEsperar(p->agregarCorral());
        auto* d = dialogo<Zilq_Dialog_1String1Int>();
        if (!d) return nullptr;
        const auto campos = hijosDeTipo<CampoTexto>(d);
        // The fields are found by position: 0 is the name, 1 the sample size. A new text field
        // placed before them in the dialog would shift both.
        campos.at(0)->controlador().fijarTexto(nombre);
        campos.at(1)->controlador().fijarTexto(muestra);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        esperarCierre(d);
        VentanaPrueba::procesar();
        return d;
    }
    // A tap on a chew box, the value typed, then `boton` ("Aceptar" or "Cancelar").
    void editarMasticando(pantalla_rumia* p, std::size_t corral, std::size_t indice, const QString& valor,
                          const QString& boton = QStringLiteral("Aceptar")) {
        iniciarSinEsperar(p->editarMasticando(corral, indice));
        auto* d = dialogo<ZilQ_Dialog_1Int>();
        // A fatal assertion in a helper leaves the helper alone; the calling test goes on with its
        // next line.
        ASSERT_NE(d, nullptr);
        hijosDeTipo<CampoTexto>(d).at(0)->controlador().fijarTexto(valor);
        botonCon(d, boton)->click();
        ASSERT_TRUE(esperarCierre(d));
        VentanaPrueba::procesar();
    }
    void pulsar(pantalla_rumia* p, std::size_t corral, bool si, bool subir, int veces = 1) {
        ASSERT_NE(p->verCorral(corral), nullptr);
        // Button 0 is minus and button 1 plus, in the order findChildren gives them. The pair is
        // looked up once and clicked on each pass, so the counter must keep the same buttons while
        // its count changes.
        const auto botones = p->contador(corral, si)->findChildren<QToolButton*>();
        ASSERT_EQ(botones.size(), 2);
        for (int i = 0; i < veces; ++i) botones[subir ? 1 : 0]->click();
    }
    // Reads the store anew on each call, which lets esperarQue poll it until a save has arrived.
    std::vector<Rumia> guardados() {
        IsarService isar = entorno.isar();
        return esperarTarea(isar.getAllRumiasProductor(productor.id));
    }
};

TEST_F(RumiaTest, UnCorralDeCuatroConSusCuentasYLaGrafica) {
    guardar(Rumia{});
    auto* p = abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->textoFecha(), QStringLiteral("13 de diciembre de 2026"));
    // A record without pens is shown and not stored.
    EXPECT_FALSE(p->guardando());
    // Without pens both charts already have their full frame: no columns, an axis up to 70 in
    // steps of 5, and the goal line.
    for (GraficaColumnas* g : {p->graficaRumia(), p->graficaMasticando()}) {
        EXPECT_EQ(g->columnas()->count(), 0);
        EXPECT_EQ(g->serie()->name(), QStringLiteral("%"));
        EXPECT_EQ(g->columnas()->label(), QStringLiteral("Porcentaje"));
        EXPECT_TRUE(g->chart()->legend()->isVisible());
        EXPECT_EQ(g->ejeValores()->max(), 70.0);
        EXPECT_EQ(g->ejeValores()->tickInterval(), 5.0);
        ASSERT_NE(g->lineaMeta(), nullptr);
    }

    // The blanks around the name are dropped, as the chart category below shows. The sample size
    // of 4 makes four chew entries, two to a column.
    agregar(p, QStringLiteral("  Corral 1 "), QStringLiteral("4"));
    ASSERT_EQ(p->registro().corral->size(), 1u);
    ASSERT_NE(p->verCorral(0), nullptr);
    // In order: animals counted, share ruminating, a fixed "60%", mean chews, a fixed "65". With
    // both counts at 0 the share is "0.0%", not a division by zero; the dash is kept for counts
    // that cannot be used.
    EXPECT_EQ(p->figuras(0), (QStringList{"0", "0.0%", "60%", "0.0", "65"}));
    EXPECT_EQ(p->masticando(0, 0), (QStringList{"0", "0"}));
    EXPECT_EQ(p->masticando(0, 1), (QStringList{"0", "0"}));
    EXPECT_EQ(p->graficaRumia()->ejeCategorias()->categories(), QStringList{"Corral 1"});
    EXPECT_EQ(columnas(p->graficaRumia()), std::vector<double>{0.0});
    EXPECT_EQ(columnas(p->graficaMasticando()), std::vector<double>{0.0});

    // Three ruminating, one not: the column passes 70 and the axis rises to hold it.
    pulsar(p, 0, true, true, 3);
    // One "no" on top of three "yes" makes 4 animals, and 3 / 4 gives 75.0%.
    pulsar(p, 0, false, true);
    EXPECT_EQ(p->figuras(0).mid(0, 2), (QStringList{"4", "75.0%"}));
    EXPECT_EQ(p->contador(0, true)->textoCuenta(), QStringLiteral("3"));
    EXPECT_EQ(columnas(p->graficaRumia()), std::vector<double>{75.0});
    // The axis ends one step of 5 above a column that passes 70, so 75 gives 80. The chewing chart
    // keeps its own 70, since each axis follows its own columns.
    EXPECT_EQ(p->graficaRumia()->ejeValores()->max(), 80.0);
    EXPECT_EQ(p->graficaMasticando()->ejeValores()->max(), 70.0);
    // Minus at 0 changes nothing.
    pulsar(p, 0, false, false, 2);
    EXPECT_EQ(p->contador(0, false)->textoCuenta(), QStringLiteral("0"));
    EXPECT_EQ(p->figuras(0).mid(0, 2), (QStringList{"3", "100.0%"}));
    EXPECT_EQ(p->graficaRumia()->ejeValores()->max(), 105.0);

    cerrarYEsperarGuardados(p);
    // The order of the checks matters: the number of records comes before r[0], and the pen list's
    // presence and size before its first pen is read.
    ASSERT_TRUE(esperarQue([&] {
        const auto r = guardados();
        return r.size() == 1 && r[0].corral && r[0].corral->size() == 1 && (*r[0].corral)[0].siRumia == 3 &&
               (*r[0].corral)[0].noRumia == 0;
    }));
    const auto r = guardados();
    EXPECT_EQ((*r[0].corral)[0].nombre, "Corral 1");
    // No chew box was touched, yet the four zeros are stored: the sample size alone sets the
    // length of the list.
    EXPECT_EQ((*r[0].corral)[0].masticando, (std::vector<std::int64_t>{0, 0, 0, 0}));
    // The test set neither of these: guardarDelProductor fills in just the local idProductor, so
    // both uids were added on the way to the store.
    EXPECT_FALSE(r[0].uid.empty());
    EXPECT_EQ(r[0].uidProductor, "prodRumia");
    // What the screen leaves reads back through its map.
    Rumia leido;
    ASSERT_NO_THROW(leido.fromMap(r[0].toMap()));
    EXPECT_EQ(leido.corral, r[0].corral);
}

TEST_F(RumiaTest, MasticandoEnDosColumnasEditadoYCancelado) {
    guardar(Rumia{});
    auto* p = abrir();
    ASSERT_NE(p, nullptr);
    // Sizes 3, 5 and 0 cover the split: the first column takes the odd entry (2 + 1, 3 + 2), and a
    // sample of 0 gives empty columns whose mean is "0.0".
    agregar(p, QStringLiteral("Tres"), QStringLiteral("3"));
    agregar(p, QStringLiteral("Cinco"), QStringLiteral("5"));
    agregar(p, QStringLiteral("Cero"), QStringLiteral("0"));
    for (std::size_t i = 0; i < 3; ++i) ASSERT_NE(p->verCorral(i), nullptr);
    EXPECT_EQ(p->masticando(0, 0).size(), 2);
    EXPECT_EQ(p->masticando(0, 1).size(), 1);
    EXPECT_EQ(p->masticando(1, 0).size(), 3);
    EXPECT_EQ(p->masticando(1, 1).size(), 2);
    EXPECT_TRUE(p->masticando(2, 0).isEmpty());
    EXPECT_EQ(p->figuras(2).at(3), QStringLiteral("0.0"));

    // Indices run down the first column and then the second, so 0 and 1 land on the left and 2 on
    // the right. The mean is (55 + 60 + 61) / 3 = 176 / 3, shown without rounding.
    editarMasticando(p, 0, 0, QStringLiteral("55"));
    editarMasticando(p, 0, 1, QStringLiteral("60"));
    editarMasticando(p, 0, 2, QStringLiteral("61"));
    EXPECT_EQ(p->masticando(0, 0), (QStringList{"55", "60"}));
    EXPECT_EQ(p->masticando(0, 1), QStringList{"61"});
    EXPECT_EQ(p->figuras(0).at(3), QStringLiteral("58.666666666666664"));
    EXPECT_DOUBLE_EQ(columnas(p->graficaMasticando()).at(0), 176.0 / 3.0);
    // Cancelled: the entry and the mean stay.
    editarMasticando(p, 0, 2, QStringLiteral("62"), QStringLiteral("Cancelar"));
    EXPECT_EQ(p->masticando(0, 1), QStringList{"61"});
    EXPECT_EQ(p->figuras(0).at(3), QStringLiteral("58.666666666666664"));
    // Now (55 + 60 + 62) / 3 = 59 exactly, and a whole mean still shows one decimal.
    editarMasticando(p, 0, 2, QStringLiteral("62"));
    EXPECT_EQ(p->figuras(0).at(3), QStringLiteral("59.0"));
    // A mean above 70 raises the chewing chart's axis.
    editarMasticando(p, 1, 4, QStringLiteral("400"));
    EXPECT_EQ(p->figuras(1).at(3), QStringLiteral("80.0"));
    EXPECT_EQ(p->graficaMasticando()->ejeValores()->max(), 85.0);
    EXPECT_EQ(p->graficaRumia()->ejeCategorias()->count(), 3);

    cerrarYEsperarGuardados(p);
    ASSERT_TRUE(esperarQue([&] {
        const auto r = guardados();
        return r.size() == 1 && r[0].corral && r[0].corral->size() == 3 &&
               (*r[0].corral)[0].masticando == std::vector<std::int64_t>{55, 60, 62} &&
               (*(*r[0].corral)[1].masticando)[4] == 400;
    }));
}

TEST_F(RumiaTest, MuestraFueraDeRangoYDialogoCanceladoNoAgreganNada) {
    guardar(Rumia{});
    auto* p = abrir();
    ASSERT_NE(p, nullptr);
    // Worked by hand because agregar presses "Aceptar" and waits for the dialog to close, which
    // fits neither a cancel nor a refusal.
    iniciarSinEsperar(p->agregarCorral());
    auto* d = dialogo<Zilq_Dialog_1String1Int>();
    ASSERT_NE(d, nullptr);
    hijosDeTipo<CampoTexto>(d).at(0)->controlador().fijarTexto(QStringLiteral("X"));
    botonCon(d, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    // A save that must not happen cannot be polled for, so a fixed pause gives a wrong one time to
    // start.
    QTest::qWait(100);
    EXPECT_FALSE(p->guardando());
    // A missing pen list and an empty one both count as nothing added.
    EXPECT_FALSE(p->registro().corral && !p->registro().corral->empty());

    // A refused sample size is told over the dialog, which keeps what was typed.
    iniciarSinEsperar(p->agregarCorral());
    d = dialogo<Zilq_Dialog_1String1Int>();
    ASSERT_NE(d, nullptr);
    const auto campos = hijosDeTipo<CampoTexto>(d);
    campos.at(0)->controlador().fijarTexto(QStringLiteral("Grande"));
    const ColaAlertas& alertas = entorno.e.marco()->alertas();
    // Counts the waiting alerts plus the visible one, so a new alert adds 1 whether it is shown at
    // once or queued behind the previous refusal.
    const auto barras = [&] { return alertas.enEspera() + (alertas.textoVisible().isEmpty() ? 0 : 1); };
    // 1001 is the first size past the limit; 123456 is far beyond it.
    for (const QString& muestra : {QStringLiteral("1001"), QStringLiteral("123456")}) {
        SCOPED_TRACE(muestra.toStdString());
        const std::size_t antes = barras();
        campos.at(1)->controlador().fijarTexto(muestra);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        VentanaPrueba::procesar();
        EXPECT_EQ(barras(), antes + 1);
        EXPECT_EQ(alertas.textoVisible(), QStringLiteral("El número de animales en muestra debe ser de 0 a 1000."));
        // The same pointer means the dialog stayed open rather than being closed and made again,
        // so `campos` can still be used below.
        EXPECT_EQ(dialogo<Zilq_Dialog_1String1Int>(), d);
        EXPECT_EQ(campos.at(0)->controlador().texto(), QStringLiteral("Grande"));
        EXPECT_FALSE(p->registro().corral && !p->registro().corral->empty());
        EXPECT_FALSE(p->guardando());
    }

    // The largest sample is taken, under the name typed first.
    campos.at(1)->controlador().fijarTexto(QStringLiteral("1000"));
    botonCon(d, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();
    ASSERT_EQ(p->registro().corral->size(), 1u);
    EXPECT_EQ((*p->registro().corral)[0].nombre, "Grande");
    EXPECT_EQ((*p->registro().corral)[0].masticando->size(), 1000u);
}

TEST_F(RumiaTest, UnRegistroDanadoSeMuestraComoEsta) {
    // The first pen has no counts at all; the second has counts that cancel out (-1 + 1 = 0) and
    // an empty chew list.
    Rumia r;
    CorralRumia sinCuentas;
    sinCuentas.nombre = "Sin cuentas";
    sinCuentas.masticando = std::vector<std::int64_t>{70, 80};
    CorralRumia negativo;
    negativo.nombre = "Negativo";
    negativo.siRumia = -1;
    negativo.noRumia = 1;
    negativo.masticando = std::vector<std::int64_t>{};
    r.corral = std::vector{sinCuentas, negativo};
    guardar(r);
    auto* p = abrir();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->verCorral(0), nullptr);
    ASSERT_NE(p->verCorral(1), nullptr);
    // Missing counts leave the total blank and the share a dash, but the chew mean is still worked
    // out: (70 + 80) / 2 = 75.
    EXPECT_EQ(p->figuras(0), (QStringList{"", "—", "60%", "75.0", "65"}));
    EXPECT_EQ(p->contador(0, true)->textoCuenta(), QString());
    // The total is 0 as in a new pen, yet the share is a dash instead of "0.0%" because one count
    // is negative.
    EXPECT_EQ(p->figuras(1), (QStringList{"0", "—", "60%", "0.0", "65"}));
    EXPECT_EQ(p->contador(1, true)->textoCuenta(), QStringLiteral("-1"));
    // A share shown as a dash is drawn as a column of 0, so columns and pens stay matched by
    // position.
    EXPECT_EQ(columnas(p->graficaRumia()), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(columnas(p->graficaMasticando()), (std::vector<double>{75.0, 0.0}));
    EXPECT_EQ(p->graficaMasticando()->ejeValores()->max(), 80.0);
    // A negative count stays as stored; a missing one starts at 0 with a plus.
    pulsar(p, 1, true, false);
    EXPECT_EQ(p->contador(1, true)->textoCuenta(), QStringLiteral("-1"));
    // Minus on a missing count leaves it missing; it does not become 0.
    pulsar(p, 0, true, false);
    EXPECT_EQ(p->contador(0, true)->textoCuenta(), QString());
    pulsar(p, 0, true, true);
    EXPECT_EQ(p->contador(0, true)->textoCuenta(), QStringLiteral("1"));
    EXPECT_EQ(p->figuras(0).at(1), QStringLiteral("—"));  // "no" is still missing
}

}  // namespace
