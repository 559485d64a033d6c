// The sieve screens (particle separators with three and four sieves, the digestion
// analysis) opened from the hub's lists on a temporary store and the embedded backend:
// a new record, shares and verdicts with their colours, a change of sample type, the
// editors (their checks, "Cancelar", an empty count, a blank pen name, the date picker at
// local midnight), a failed store keeping the weight dialog open and told, a weight edited
// while the cloud cannot be reached (stored at once, uploaded once it can), and every
// record these screens leave reading back through its map.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include "UI/Dialogos/DialogoFecha.h"
#include "UI/Dialogos/ZilQ_Dialog_ListSimple.h"
#include "UI/Marco/ColaAlertas.h"
#include "pantallas/Productores/AnalisisDeDigestion/pantalla_analisisDeDigestion.h"
#include "pantallas/Productores/Mediciones/DialogoValorMedicion.h"
#include "pantallas/Productores/Mediciones/GraficaColumnas.h"
#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"
#include "pantallas/Productores/SeparadorDeParticulas4/pantalla_separadorDeParticulas4.h"
#include "pantallas/Productores/apoyo/PruebaMedicion.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

const QColor kVerdeColumna(0x4C, 0xAF, 0x50);
const QColor kRojoColumna(0xF4, 0x43, 0x36);

class MallasTest : public PruebaMedicion {
protected:
    MallasTest() : PruebaMedicion("prodMallas") {}

    template <class R>
    void guardar(R r) {
        r.fecha = FechaHora::local(2025, 3, 7);
        r.corral = "Corral 1";
        r.noAnimales = 12;
        guardarDelProductor(r);
    }
    PantallaMallas* abrir(int modulo) { return PruebaMedicion::abrir<PantallaMallas>(modulo); }
    PantallaMallas* abrirSeparador3SinPesos() {
        SeparadorDeParticulas3 r;
        r.mallaAlta = r.mallaMedia = r.mallaBaja = 0.0;
        r.mallaData = "TMR 2013";
        guardar(r);
        return abrir(2);
    }
    // Opens an editor, types `texto` and presses "Aceptar"; the dialog, still open or not.
    DialogoValorMedicion* editar(QCoro::Task<> tarea, const QString& texto) {
        iniciarSinEsperar(std::move(tarea));
        auto* d = dialogo<DialogoValorMedicion>();
        if (!d) return nullptr;
        d->controlador().fijarTexto(texto);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        return d;
    }
    void pesos(PantallaMallas* p, const std::vector<QString>& valores) {
        for (std::size_t i = 0; i < valores.size(); ++i) {
            auto* d = editar(p->editarPeso(i), valores[i]);
            ASSERT_NE(d, nullptr);
            ASSERT_TRUE(esperarCierre(d));
        }
    }
    std::vector<QColor> colores(PantallaMallas* p) {
        std::vector<QColor> c;
        for (int i = 0; i < p->grafica()->columnas()->count(); ++i) c.push_back(p->grafica()->colorDe(i));
        return c;
    }
};

TEST_F(MallasTest, RegistroNuevoSinColumnas) {
    auto* p = abrirSeparador3SinPesos();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->datos(), (QStringList{"Corral 1", "12", "7 de marzo de 2025", "TMR 2013"}));
    EXPECT_EQ(p->pesos(), (QStringList{"0.0g", "0.0g", "0.0g", "0.0g"}));
    EXPECT_EQ(p->porcentajes(), (QStringList{"—", "—", "—"}));
    EXPECT_EQ(p->veredictos(), (QStringList{"N", "N", "N"}));
    EXPECT_EQ(p->deseados(), (QStringList{"5-15%", "40-50%", "< 50%"}));
    GraficaColumnas* g = p->grafica();
    EXPECT_EQ(g->ejeCategorias()->categories(), (QStringList{"Superior", "Media", "Fondo"}));
    EXPECT_EQ(g->ejeValores()->max(), 100.0);
    EXPECT_EQ(g->ejeValores()->tickInterval(), 10.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g->columnas()->at(i), 0.0);
    EXPECT_FALSE(g->chart()->legend()->isVisible());
}

TEST_F(MallasTest, PesosDeseadosYCambioDeTipo) {
    auto* p = abrirSeparador3SinPesos();
    ASSERT_NE(p, nullptr);
    pesos(p, {"10", "45", "45"});
    EXPECT_EQ(p->pesos(), (QStringList{"10.0g", "45.0g", "45.0g", "100.0g"}));
    EXPECT_EQ(p->porcentajes(), (QStringList{"10.00%", "45.00%", "45.00%"}));
    EXPECT_EQ(p->veredictos(), (QStringList{"D", "D", "D"}));
    EXPECT_EQ(colores(p), (std::vector<QColor>{kVerdeColumna, kVerdeColumna, kVerdeColumna}));
    EXPECT_DOUBLE_EQ(p->grafica()->columnas()->at(0), 10.0);

    iniciarSinEsperar(p->editarMalla());
    auto* lista = dialogo<ZilQ_Dialog_ListSimple>();
    ASSERT_NE(lista, nullptr);
    botonCon(lista, QStringLiteral("HENILAJE"))->click();
    ASSERT_TRUE(esperarCierre(lista));
    EXPECT_EQ(p->datos().at(3), QStringLiteral("HENILAJE"));
    EXPECT_EQ(p->porcentajes(), (QStringList{"10.00%", "45.00%", "45.00%"}));
    EXPECT_EQ(p->deseados(), (QStringList{"10-20%", "40-60%", "<40%"}));
    EXPECT_EQ(p->veredictos(), (QStringList{"N", "D", "N"}));
    EXPECT_EQ(colores(p), (std::vector<QColor>{kRojoColumna, kVerdeColumna, kRojoColumna}));
    cerrarYEsperarGuardados(p);
    ASSERT_TRUE(esperarQue([&] { return esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)).at(0).mallaData == "HENILAJE"; }));
    const auto g = esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id));
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].mallaData, "HENILAJE");
    EXPECT_EQ(g[0].mallaMedia, 45.0);
    EXPECT_EQ(g[0].uidProductor, "prodMallas");
}

// Every sieve weight of the three screens (and the head count) refuses a negative, NaN,
// infinite or absurd value with the field's message; the dialog stays open and the stored
// record keeps its weights.
TEST_F(MallasTest, LosPesosRechazanLoQueSuReglaRechaza) {
    SeparadorDeParticulas3 tres;
    tres.mallaAlta = 10.0;
    tres.mallaMedia = 20.0;
    tres.mallaBaja = 30.0;
    tres.mallaData = "TMR 2013";
    guardar(tres);
    SeparadorDeParticulas4 cuatro;
    cuatro.mallaAlta = cuatro.mallaMedia = cuatro.mallaBaja = cuatro.mallaMasBaja = 10.0;
    cuatro.mallaData = "TMR 2013";
    guardar(cuatro);
    AnalisisDeDigestion digestion;
    digestion.mallaAlta = digestion.mallaMedia = digestion.mallaBaja = 10.0;
    guardar(digestion);
    const auto guardados = [&] {
        const auto a = esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)).at(0);
        const auto b = esperarTarea(entorno.isar().getAllSeparadorDeParticulas4Productor(productor.id)).at(0);
        const auto c = esperarTarea(entorno.isar().getAllAnalisisDiestionProductor(productor.id)).at(0);
        return std::vector<std::optional<double>>{a.mallaAlta, a.mallaMedia, a.mallaBaja, b.mallaAlta, b.mallaMedia,
                                                  b.mallaBaja, b.mallaMasBaja, c.mallaAlta, c.mallaMedia,
                                                  c.mallaBaja};
    };
    const auto antes = guardados();
    const std::pair<const char*, const char*> rechazos[] = {
        {"-450", "El peso no puede ser menor que 0."},
        {"-0.5", "El peso no puede ser menor que 0."},
        {"NaN", "Por favor, ingrese un número válido"},
        {"Infinity", "Por favor, ingrese un número válido"},
        {"1e30", "Por favor, ingrese un número válido"},
        {"100001", "El peso no puede ser mayor que 100,000 g."},
        {"99999999999", "El peso no puede ser mayor que 100,000 g."},
    };
    for (const auto& [modulo, mallas] : {std::pair{2, 3}, std::pair{3, 4}, std::pair{6, 3}}) {
        auto* p = abrir(modulo);
        ASSERT_NE(p, nullptr);
        const QStringList mostrados = p->pesos();
        for (int fila = 0; fila < mallas; ++fila)
            for (const auto& [texto, mensaje] : rechazos) {
                SCOPED_TRACE(std::to_string(modulo) + " " + std::to_string(fila) + " " + texto);
                auto* d = editar(p->editarPeso(static_cast<std::size_t>(fila)), QString::fromUtf8(texto));
                ASSERT_NE(d, nullptr);
                VentanaPrueba::procesar();
                EXPECT_FALSE(d->cerrado());
                EXPECT_TRUE(textosDe(d).contains(QString::fromUtf8(mensaje))) << textosDe(d).join('|').toStdString();
                botonCon(d, QStringLiteral("Cancelar"))->click();
                ASSERT_TRUE(esperarCierre(d));
            }
        // The head count refuses what no herd has.
        auto* d = editar(p->editarAnimales(), QStringLiteral("99999999999"));
        ASSERT_NE(d, nullptr);
        VentanaPrueba::procesar();
        EXPECT_FALSE(d->cerrado());
        EXPECT_TRUE(textosDe(d).contains(QStringLiteral("El número de animales no puede ser mayor que 1,000,000.")));
        botonCon(d, QStringLiteral("Cancelar"))->click();
        ASSERT_TRUE(esperarCierre(d));
        EXPECT_EQ(p->pesos(), mostrados);
        cerrarYEsperarGuardados(p);
    }
    EXPECT_EQ(guardados(), antes);
}

// After a refused weight the keyboard is back in the field, its text selected: the corrected
// weight typed next replaces it, and Enter stores that one.
TEST_F(MallasTest, TrasUnPesoRechazadoElSiguienteSeTecleaEnSuCampo) {
    auto* p = abrirSeparador3SinPesos();
    ASSERT_NE(p, nullptr);
    iniciarSinEsperar(p->editarPeso(0));
    auto* d = dialogo<DialogoValorMedicion>();
    ASSERT_NE(d, nullptr);
    d->controlador().fijarTexto(QStringLiteral("-450"));
    QTest::mouseClick(botonCon(d, QStringLiteral("Aceptar")), Qt::LeftButton);
    VentanaPrueba::procesar();
    ASSERT_FALSE(d->cerrado());
    QTest::keyClicks(d->focusWidget(), QStringLiteral("450"));
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(esperarCierre(d));
    EXPECT_EQ(p->pesos().front(), QStringLiteral("450.0g"));
    cerrarYEsperarGuardados(p);
}

TEST_F(MallasTest, EditoresCancelarVaciosYFecha) {
    SeparadorDeParticulas4 r;
    r.mallaAlta = r.mallaMedia = r.mallaBaja = r.mallaMasBaja = 0.0;
    r.mallaData = "TMR 2013";
    guardar(r);
    auto* p = abrir(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pesos(), (QStringList{"0.0g", "0.0g", "0.0g", "0.0g", "0.0"}));
    // Checks of the fields: the dialog stays open with its text.
    for (const auto& [texto, mensaje] : std::vector<std::pair<QString, QString>>{
             {"", "El campo no puede quedar vacío"},
             {"1e5", "Por favor, ingrese un número válido"},
             {"1" + QString(400, QLatin1Char('0')), "El valor no es un número válido"}}) {
        auto* d = editar(p->editarPeso(0), texto);
        ASSERT_NE(d, nullptr);
        VentanaPrueba::procesar();
        EXPECT_FALSE(d->cerrado()) << texto.toStdString();
        EXPECT_TRUE(textosDe(d).contains(mensaje)) << texto.toStdString();
        botonCon(d, QStringLiteral("Cancelar"))->click();
        ASSERT_TRUE(esperarCierre(d));
    }
    EXPECT_EQ(p->pesos().at(0), QStringLiteral("0.0g"));
    pesos(p, {"5", "40", "16", "39"});
    EXPECT_EQ(p->pesos().last(), QStringLiteral("100.0"));
    EXPECT_EQ(p->veredictos(), (QStringList{"D", "D", "D", "D"}));
    // An empty count gives 0, a blank pen name the empty text.
    auto* d = editar(p->editarAnimales(), QString());
    ASSERT_TRUE(esperarCierre(d));
    d = editar(p->editarCorral(), QStringLiteral("   "));
    ASSERT_TRUE(esperarCierre(d));
    EXPECT_EQ(p->datos().mid(0, 2), (QStringList{"", "0"}));
    // The picker opens on today; the chosen day is stored at local midnight.
    iniciarSinEsperar(p->editarFecha());
    auto* f = dialogo<DialogoFecha>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->calendario()->selectedDate(), QDate::currentDate());
    EXPECT_EQ(f->calendario()->minimumDate(), QDate(2000, 1, 1));
    f->calendario()->setSelectedDate(QDate(2024, 2, 29));
    botonCon(f, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return p->datos().at(2) == QStringLiteral("29 de febrero de 2024"); }));
    // A dismissed picker changes nothing.
    iniciarSinEsperar(p->editarFecha());
    f = dialogo<DialogoFecha>();
    ASSERT_NE(f, nullptr);
    f->calendario()->setSelectedDate(QDate(2030, 1, 1));
    botonCon(f, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarCierre(f));
    cerrarYEsperarGuardados(p);
    ASSERT_TRUE(esperarQue([&] { return esperarTarea(entorno.isar().getAllSeparadorDeParticulas4Productor(productor.id)).at(0).mallaMasBaja == 39.0; }));
    const auto g = esperarTarea(entorno.isar().getAllSeparadorDeParticulas4Productor(productor.id));
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].fecha, FechaHora::local(2024, 2, 29));
    EXPECT_EQ(g[0].noAnimales, 0);
    EXPECT_EQ(g[0].corral, "");
    EXPECT_EQ(g[0].mallaMasBaja, 39.0);
    // Every record these screens leave reads back through its map.
    SeparadorDeParticulas4 leido;
    ASSERT_NO_THROW(leido.fromMap(g[0].toMap()));
    leido.id = g[0].id;
    leido.idProductor = g[0].idProductor;
    leido.fechaActualizacion = g[0].fechaActualizacion;  // read back in UTC, the same instant
    EXPECT_EQ(leido, g[0]);
}

TEST_F(MallasTest, DigestionVeredictosYGuardadoFallido) {
    AnalisisDeDigestion r;
    r.mallaAlta = r.mallaMedia = r.mallaBaja = 0.0;
    guardar(r);
    auto* p = abrir(6);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->datos().size(), 3);
    EXPECT_EQ(p->pesos(), (QStringList{"0.0", "0.0", "0.0", "0.0"}));
    pesos(p, {"0", "50", "50"});
    EXPECT_EQ(p->porcentajes(), (QStringList{"0.00%", "50.00%", "50.00%"}));
    EXPECT_EQ(p->deseados(), (QStringList{"<10%", "<20%", ">50%"}));
    EXPECT_EQ(p->veredictos(), (QStringList{"D", "N", "D"}));
    // A failed store keeps the weight dialog open with its text and says so.
    entorno.romperAlmacen();
    auto* d = editar(p->editarPeso(0), QStringLiteral("25"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(esperarQue([&] {
        return entorno.e.marco()->alertas().textoVisible().startsWith(QStringLiteral("No se pudo guardar el análisis: "));
    }));
    EXPECT_FALSE(d->cerrado());
    EXPECT_EQ(d->controlador().texto(), QStringLiteral("25"));
    EXPECT_EQ(p->porcentajes().at(0), QStringLiteral("0.00%"));
    entorno.repararAlmacen();
    botonCon(d, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarCierre(d));
    EXPECT_EQ(p->porcentajes().at(0), QStringLiteral("20.00%"));
    cerrarYEsperarGuardados(p);
    ASSERT_TRUE(esperarQue([&] {
        return esperarTarea(entorno.isar().getAllAnalisisDiestionProductor(productor.id)).at(0).mallaAlta == 25.0;
    }));
    const auto g = esperarTarea(entorno.isar().getAllAnalisisDiestionProductor(productor.id));
    AnalisisDeDigestion leido;
    ASSERT_NO_THROW(leido.fromMap(g[0].toMap()));
    leido.id = g[0].id;
    leido.idProductor = g[0].idProductor;
    leido.fechaActualizacion = g[0].fechaActualizacion;  // read back in UTC, the same instant
    EXPECT_EQ(leido, g[0]);
}

TEST_F(MallasTest, PesoSinNubeSeGuardaYSeSubeAlVolver) {
    auto* p = abrirSeparador3SinPesos();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(esperarQue([&] { return !p->registro().guardando(); }));
    const std::string uid = esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)).at(0).uid;
    ASSERT_FALSE(uid.empty());
    auto pesoEnNube = [&]() -> std::optional<double> {
        const auto d = entorno.documentoNube("mediciones_separador3", uid);
        if (!d) return std::nullopt;
        SeparadorDeParticulas3 nube;
        nube.fromMap(*d);
        return nube.mallaAlta;
    };

    // The weight's dialog waits for the local store only: it closes with the cloud away.
    entorno.nubeEspejo->caida = true;
    auto* d = editar(p->editarPeso(0), QStringLiteral("12.5"));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(esperarCierre(d));
    EXPECT_EQ(p->pesos().at(0), QStringLiteral("12.5g"));
    EXPECT_EQ(esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)).at(0).mallaAlta, 12.5);
    QTest::qWait(300);
    EXPECT_NE(pesoEnNube(), std::optional<double>(12.5));

    // The upload waited in the mirror's tray and arrives once the cloud is back.
    entorno.nubeEspejo->caida = false;
    EXPECT_TRUE(esperarQue([&] { return pesoEnNube() == std::optional<double>(12.5); }, 30000));
}

}  // namespace
