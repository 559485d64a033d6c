// The hub's six farm-record modules on a temporary store and the embedded backend, a user
// signed in: each kind created by its dialog (the animal count's checks as a table, the
// untouched sample type), its rows' texts, the exact empty texts, both rumination titles,
// a separator's unset sample type stored before its screen opens, "Cancelar" keeping the
// options dialog, a delete reaching the cloud copy, and a failed delete told.
#include <gtest/gtest.h>

#include <QListView>

#include "UI/Marco/ColaAlertas.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/ZilQ_DropdownButton.h"
#include "pantallas/Productores/DialogoOpcionesProductor.h"
#include "pantallas/Productores/DialogosAddRegistroDeCampo.h"
#include "pantallas/Productores/ListaFilasProductor.h"
#include "pantallas/Productores/ListaRegistrosDeCampo.h"
#include "pantallas/Productores/apoyo/EntornoProductores.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "pantallas/Productores/SeparadorDeParticulas3/pantalla_separadorDeParticulas3.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// Drives the hub as a user would, through its modules and dialogs, then checks the rows, the local
// store and the cloud copy. The constructor stores a producer, makes it the current one and only
// then opens the hub over the frame. Tests pick a module by number with elegir, which returns once
// the list has stopped loading. abrirAgregar notes the redraw count before the add dialog opens,
// and esperarTrasDialogo later waits for that count to grow, so the two belong together as a pair.
class ListaRegistrosTest : public ::testing::Test {
protected:
    ListaRegistrosTest() {
        productor = entorno.guardarProductor("Rancho", "prodCampo");
        entorno.e.sistema().updateProductor(productor);
        auto h = std::make_unique<pantalla_productores>();
        // The raw pointer is taken before the move because h is empty afterwards; from then on the
        // frame holds the screen and the tests only borrow it.
        hub = h.get();
        entorno.e.marco()->abrirEncima(std::move(h));
        VentanaPrueba::procesar();
    }
    ListaFilasProductor* filas() { return hub->listaRegistros()->filas(); }
    void elegir(int modulo) {
        hub->elegirModulo(modulo);
        esperarLista();
    }
    void esperarLista() {
        // listaRegistros() is tested first because filas() dereferences it. An ASSERT leaves only
        // this helper, so after a timeout the caller's next lines still run.
        ASSERT_TRUE(esperarQue([this] { return hub->listaRegistros() && !filas()->cargando(); }));
    }
    // Joins label and value as the user reads them: "Corral: " and "X" become "Corral: X". The
    // tests expect the date at index 0 and the pen at index 1.
    QStringList lineas(int fila) {
        QStringList l;
        for (const auto& x : filas()->modelo().fila(fila).lineas) l << x.etiqueta + x.valor;
        return l;
    }
    DialogoEnVentana* dialogo() { return dialogoSuperior(entorno.e.marco()); }
    QString alerta() { return entorno.e.marco()->alertas().textoVisible(); }
    // The hub's redraw after the add dialog closed, and its list read.
    // The list as the store holds it: a redraw heard from the store's announcement may end
    // before the module's own reload after the write.
    bool esperarFilas(std::size_t n) {
        return esperarQue([&] { return filas() && filas()->modelo().filas().size() == n; });
    }
    // Waits for the redraw first and the loading second. With esperarLista alone, the list from
    // before the dialog, already loaded, could pass for the new one.
    void esperarTrasDialogo() {
        ASSERT_TRUE(esperarQue([this] { return hub->redibujados() > redibujadosAntes; }));
        esperarLista();
    }
    // Starts the add action without waiting for it, so the test can go on to fill in the dialog.
    // Gives nullptr if the top dialog never becomes a D, so callers assert on the result before
    // using it.
    template <class D>
    D* abrirAgregar() {
        redibujadosAntes = hub->redibujados();
        iniciarSinEsperar(hub->agregar());
        esperarQue([this] { return dynamic_cast<D*>(dialogo()) != nullptr; });
        return dynamic_cast<D*>(dialogo());
    }

    EntornoProductores entorno;
    Productor productor;
    pantalla_productores* hub = nullptr;
    int redibujadosAntes = 0;
};

TEST_F(ListaRegistrosTest, TextosVaciosExactosPorTipo) {
    // Several modules share the same empty text, so the button label is what tells them apart. The
    // trailing space in "Sin análisis " is part of the exact comparison.
    const struct {
        int modulo;
        const char* vacio;
        const char* boton;
    } casos[] = {{2, "Sin Análisis de Partículas", "Crear separador 3"}, {3, "Sin Análisis de Partículas", "separador 4"},
                 {4, "Sin análisis ", "Rumia"},          {5, "Sin análisis ", "Score de heces"},
                 {6, "Sin análisis ", "Crear análisis de digestión"}, {7, "Sin análisis ", "Condicion corporal"}};
    for (const auto& c : casos) {
        elegir(c.modulo);
        EXPECT_EQ(filas()->textoMostrado(), QString::fromUtf8(c.vacio)) << c.modulo;
        EXPECT_EQ(hub->botonAgregar()->text(), QString::fromUtf8(c.boton)) << c.modulo;
    }
}

TEST_F(ListaRegistrosTest, LaCuentaDeAnimalesSeCompruebaYSeGuarda) {
    elegir(6);
    // An empty guardado means the dialog must refuse the text. Blank input counts as 0 and outer
    // spaces are dropped, so " 12 " stores 12, while "12a" and "-1" are refused.
    const struct {
        const char* texto;
        std::optional<std::int64_t> guardado;
    } casos[] = {{"", 0}, {"  ", 0}, {" 12 ", 12}, {"12a", std::nullopt}, {"-1", std::nullopt}};
    // Counts accepted cases only. Records pile up in one store across the loop, so the five cases
    // end with three stored.
    std::size_t esperados = 0;
    for (const auto& c : casos) {
        auto* d = abrirAgregar<DialogoAddRegistroConCorral>();
        ASSERT_NE(d, nullptr);
        d->corral().fijarTexto(QStringLiteral("Corral A"));
        d->cuenta().fijarTexto(QString::fromUtf8(c.texto));
        botonCon(d, QStringLiteral("Aceptar"))->click();
        if (!c.guardado) {
            VentanaPrueba::procesar();
            EXPECT_FALSE(d->cerrado()) << c.texto;
            EXPECT_TRUE(textosDe(d).contains(QStringLiteral("Por favor, solo números enteros"))) << c.texto;
            // A refused dialog is still open and has to be closed before the next case can open
            // its own. The hub redraws after this too, so the same wait applies.
            d->cerrarSinValor();
            esperarTrasDialogo();
            continue;
        }
        ASSERT_TRUE(esperarCierre(d)) << c.texto;
        ++esperados;
        esperarTrasDialogo();
        auto guardados = esperarTarea(entorno.isar().getAllAnalisisDiestionProductor(productor.id));
        // Stops here on a wrong size, since back() on an empty vector is undefined. The checks
        // below take the last element as the record just created.
        ASSERT_EQ(guardados.size(), esperados);
        EXPECT_EQ(guardados.back().noAnimales, c.guardado) << c.texto;
        EXPECT_EQ(guardados.back().corral, "Corral A");
        EXPECT_EQ(guardados.back().uidProductor, "prodCampo");
        EXPECT_EQ(guardados.back().mallaAlta, 0.0);
    }
    ASSERT_EQ(filas()->modelo().filas().size(), esperados);
    EXPECT_EQ(lineas(0).at(1), QStringLiteral("Corral: Corral A"));
}

TEST_F(ListaRegistrosTest, CadaTipoSeCreaConSuDialogo) {
    // The separators: "Malla" untouched keeps its first choice.
    for (int modulo : {2, 3}) {
        elegir(modulo);
        auto* d = abrirAgregar<DialogoAddRegistroConCorral>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->malla(), QStringLiteral("TMR 2013"));
        // The padded name must come back trimmed: "  X  " is shown as "Corral: X".
        d->corral().fijarTexto(QStringLiteral("  X  "));
        botonCon(d, QStringLiteral("Aceptar"))->click();
        ASSERT_TRUE(esperarCierre(d));
        esperarTrasDialogo();
        ASSERT_TRUE(esperarFilas(1)) << modulo;
        EXPECT_EQ(lineas(0).at(1), QStringLiteral("Corral: X"));
    }
    EXPECT_EQ(esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)).at(0).mallaData, "TMR 2013");
    EXPECT_EQ(esperarTarea(entorno.isar().getAllSeparadorDeParticulas4Productor(productor.id)).at(0).mallaMasBaja, 0.0);
    // The pen-row kinds: a confirmation only, twice gives two.
    const struct {
        int modulo;
        const char* pregunta;
    } confirmaciones[] = {{4, "¿Crear análisis de rumia?"}, {5, "¿Crear Score de heces?"}, {7, "¿Condicion Corporal?"}};
    for (const auto& c : confirmaciones) {
        elegir(c.modulo);
        // vez is also the expected row count: one row after the first confirmation, two after the
        // second.
        for (int vez = 1; vez <= 2; ++vez) {
            auto* d = abrirAgregar<DialogoAddRegistroPorCorrales>();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(textosDe(d).contains(QString::fromUtf8(c.pregunta)));
            botonCon(d, QStringLiteral("Aceptar"))->click();
            ASSERT_TRUE(esperarCierre(d));
            esperarTrasDialogo();
            EXPECT_TRUE(esperarFilas(static_cast<std::size_t>(vez))) << c.modulo;
        }
    }
    const auto rumias = esperarTarea(entorno.isar().getAllRumiasProductor(productor.id));
    ASSERT_EQ(rumias.size(), 2u);
    // The pen must be set but empty, which differs from unset, so has_value is asserted before the
    // dereference.
    ASSERT_TRUE(rumias[0].corral.has_value());
    EXPECT_TRUE(rumias[0].corral->empty());
    EXPECT_FALSE(rumias[0].uid.empty());
    EXPECT_TRUE(esperarQue([&] { return entorno.documentoNube("mediciones_rumia", rumias[0].uid).has_value(); }, 10000));
    // Cancelled: nothing stored, the list still read again.
    const int antes = hub->redibujados();
    auto* d = abrirAgregar<DialogoAddRegistroPorCorrales>();
    ASSERT_NE(d, nullptr);
    botonCon(d, QStringLiteral("Cancelar"))->click();
    ASSERT_TRUE(esperarQue([&] { return hub->redibujados() > antes; }));
    // Module 7 is still chosen from the loop above, which left two records there; a cancelled
    // dialog that stored anything would make three.
    EXPECT_EQ(esperarTarea(entorno.isar().getAllCondicionCorporal(productor.id)).size(), 2u);
}

TEST_F(ListaRegistrosTest, FilasConFechaLargaYSinFecha) {
    AnalisisDeDigestion a;
    a.idProductor = productor.id;
    a.fecha = FechaHora::local(2025, 3, 7, 9, 0);
    a.corral = std::string("Corral Norte");
    esperarTarea(entorno.isar().createAnalisisDigestion(a));
    AnalisisDeDigestion sinFecha;
    sinFecha.idProductor = productor.id;
    esperarTarea(entorno.isar().createAnalisisDigestion(sinFecha));
    // Chosen after both records are stored, so the first read of the list already holds them.
    elegir(6);
    ASSERT_EQ(filas()->modelo().filas().size(), 2u);
    // Compares the whole list, so an extra line in the row would fail as well.
    EXPECT_EQ(lineas(0), (QStringList{QStringLiteral("Fecha: 7 de marzo de 2025"), QStringLiteral("Corral: Corral Norte")}));
    EXPECT_EQ(lineas(1).at(0), QStringLiteral("Fecha: "));
}

TEST_F(ListaRegistrosTest, SeparadorSinTipoSeGuardaAntesDeAbrir) {
    SeparadorDeParticulas3 s;
    s.idProductor = productor.id;
    s.fecha = FechaHora::ahoraUtc();
    s = esperarTarea(entorno.isar().createSeparadorDeParticulas3(s));
    // Shows that creating the record leaves the type unset, so the value found later must come
    // from opening it.
    ASSERT_FALSE(s.mallaData.has_value());
    elegir(2);
    iniciarSinEsperar(hub->listaRegistros()->abrir(0));
    ASSERT_TRUE(esperarQue(
        [&] { return dynamic_cast<pantalla_separadorDeParticulas3*>(entorno.e.marco()->pantallaActual()); }));
    // Read once, with no retry: the screen is already up, so the type has to be in the store by
    // now.
    EXPECT_EQ(esperarTarea(entorno.isar().getAllSeparadorDeParticulas3Productor(productor.id)).at(0).mallaData,
              "TMR 2013");
    const int antes = hub->redibujados();
    cerrarPantalla(entorno.e.marco()->pantallaActual());
    EXPECT_TRUE(esperarQue([&] { return hub->redibujados() > antes; }));
}

TEST_F(ListaRegistrosTest, EliminarConSusDosTitulosYCancelarConservaLasOpciones) {
    Rumia r;
    r.idProductor = productor.id;
    r.fecha = FechaHora::ahoraUtc();
    r = esperarTarea(entorno.isar().createRumia(r));
    ASSERT_FALSE(r.uid.empty());
    elegir(4);
    // The two titles differ only in the capital of "análisis": true expects the lower-case one,
    // false the upper-case one.
    for (bool largo : {true, false}) {
        hub->listaRegistros()->pedirEliminar(0, largo);
        auto* opciones = dynamic_cast<DialogoOpcionesProductor*>(dialogo());
        ASSERT_NE(opciones, nullptr);
        opciones->entrada(QStringLiteral("Eliminar Análisis"))->click();
        VentanaPrueba::procesar();
        // dialogo() gives the topmost dialog, so a different pointer means the confirmation opened
        // above the options. Getting opciones back after "Cancelar" shows that only the
        // confirmation went away.
        ASSERT_NE(dialogo(), opciones);
        EXPECT_TRUE(textosDe(dialogo()).contains(largo ? QStringLiteral("Eliminar análisis de Rumia")
                                                        : QStringLiteral("Eliminar Análisis de Rumia")));
        botonCon(dialogo(), QStringLiteral("Cancelar"))->click();
        VentanaPrueba::procesar();
        EXPECT_EQ(dialogo(), opciones);
        // Closes the options so that the next pass starts with no dialog open.
        opciones->cerrarSinValor();
        VentanaPrueba::procesar();
    }
    // A failed delete: both dialogs stay and it is told.
    hub->listaRegistros()->pedirEliminar(0, false);
    auto* opciones = dynamic_cast<DialogoOpcionesProductor*>(dialogo());
    ASSERT_NE(opciones, nullptr);
    opciones->entrada(QStringLiteral("Eliminar Análisis"))->click();
    VentanaPrueba::procesar();
    DialogoEnVentana* confirmacion = dialogo();
    // The store is broken only once both dialogs are up, so the failure falls on the delete
    // itself.
    entorno.romperAlmacen();
    botonCon(confirmacion, QStringLiteral("Aceptar"))->click();
    // Only the start is compared, as the text after the colon depends on the error.
    ASSERT_TRUE(esperarQue([&] { return alerta().startsWith(QStringLiteral("No se pudo eliminar el análisis: ")); }));
    EXPECT_FALSE(confirmacion->cerrado());
    EXPECT_FALSE(opciones->cerrado());
    entorno.repararAlmacen();
    // The same confirmation is accepted again once the store works, so a failed attempt must leave
    // it usable. This time both dialogs close and dialogo() becomes null.
    botonCon(confirmacion, QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return dialogo() == nullptr; }));
    esperarLista();
    EXPECT_EQ(filas()->textoMostrado(), QStringLiteral("Sin análisis "));
    // The cloud document is looked up by the uid kept from creation and must be marked as deleted.
    EXPECT_TRUE(entorno.marcadoEliminadoEnNube("mediciones_rumia", r.uid));
}

}  // namespace
