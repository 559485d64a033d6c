// The backups screen through the shell on an embedded backend and a temporary store: the
// live list, the limit of seven, failed creations and deletes, each of the four restores
// done twice, the open lists redrawn by a restore, a document that cannot be restored and
// a listener error.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/DietaClasicaDeMuestra.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Mensajes/copiaUserDieta.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/copias/CopiasDeSeguridad.h"
#include "pantallas/NuevasPantallas/PantallaDietasClasicas.h"
#include "pantallas/NuevasPantallas/PantallaProductores.h"
#include "pantallas/menuScreen.h"
#include "pantallas/screenCopiasDeSeguridad.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CopiaDeSeguridad.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;
namespace cs = ralvenix::copiaSeguridad;

namespace {

// The cloud of the test's client, with listens that fail or writes that are refused or held.
class DocumentosConFallos : public plugins::IDocumentosNube {
public:
    // Every call goes on to this store unless one of the flags below steps in, so the tests run
    // against real backend behaviour with only the chosen fault added.
    explicit DocumentosConFallos(std::shared_ptr<plugins::IDocumentosNube> base) : base_(std::move(base)) {}
    std::string idAutomatico() override { return base_->idAutomatico(); }
    QCoro::Task<plugins::InstantaneaDocumento> leer(std::string r) override { return base_->leer(std::move(r)); }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta c) override {
        return base_->consultar(std::move(c));
    }
    // A held write polls its flag every 10 ms, so clearing the flag lets it continue. Refusal is
    // checked after the hold, which means a write that was held can still be refused if that flag
    // is set by the time it is released.
    QCoro::Task<> escribir(std::vector<plugins::Escritura> e, std::vector<plugins::VersionLeida> l) override {
        while (retenerEscrituras) co_await esperarDurante(std::chrono::milliseconds(10));
        if (rechazarEscrituras) throw plugins::ErrorNube(plugins::codigoNube::kPermisoDenegado, "");
        auto escritura = base_->escribir(std::move(e), std::move(l));
        co_await std::move(escritura);
    }
    plugins::Suscripcion escucharDocumento(std::string r, plugins::AlCambiarDocumento a,
                                           plugins::AlFallarEscucha f) override {
        return base_->escucharDocumento(std::move(r), std::move(a), std::move(f));
    }
    plugins::Suscripcion escucharConsulta(plugins::Consulta c, plugins::AlCambiarConsulta a,
                                          plugins::AlFallarEscucha f) override {
        if (fallarEscucha) {
            // The error arrives from the event loop and not from inside this call, so the
            // listening code already has its subscription, an empty one, when the failure reaches
            // it.
            QTimer::singleShot(0, [f] { f(plugins::ErrorNube(plugins::codigoNube::kPermisoDenegado, "")); });
            return {};
        }
        return base_->escucharConsulta(std::move(c), std::move(a), std::move(f));
    }
    // The flags are read at the moment of each call, so a test can change them while a screen is
    // open.
    bool rechazarEscrituras = false;
    bool retenerEscrituras = false;
    bool fallarEscucha = false;

private:
    std::shared_ptr<plugins::IDocumentosNube> base_;
};

// One producer owning one classic diet, turned into a document by the same code that builds real
// backups. The 17:07 date is what the rules test expects back as "5:07PM".
Mapa copiaActual() {
    cs::ProductorConSusDatos a;
    a.productor.nombre = "Granja A";
    a.productor.uid = "pA";
    a.dietas = {mapaDeDietaClasica(dietaClasicaDeMuestra("Dieta A"))};
    return cs::documento({{a}, {}}, FechaHora::local(2025, 3, 7, 17, 7));
}

// The old format written by hand: a diet that belongs to no producer and no list of producers at
// all, which is why restoring it leaves no producer on the device.
Mapa copiaAntigua() {
    Mapa m{{"dietas", Lista{Valor(mapaDeDietaClasica(dietaClasicaDeMuestra("Suelta")))}}, {"Alimentos", Lista{}}};
    // The date is stored as a timestamp in microseconds, made from local time; the title is
    // expected in local time too, so 9:05 comes back as "9:05AM" in any time zone.
    m.poner("FechaCarga", MarcaTiempo::desdeMicrosegundos(FechaHora::local(2024, 1, 2, 9, 5).microsegundosDesdeEpoca()));
    return m;
}

class CopiasTest : public ::testing::Test {
protected:
    // The order matters: the account is signed in first because its uid forms the collection path,
    // and the wrapper is installed before any screen opens so that screens obtain their cloud
    // through it.
    void SetUp() override {
        e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana Lopez");
        uid = e.entrarComo("ana@ejemplo.com", "Clave123");
        documentos = std::make_shared<DocumentosConFallos>(e.cliente.documentos);
        // The lambda holds the shared pointer, so each database it makes uses the same wrapper and
        // obeys the same flags.
        puertosPantallas().nube = [d = documentos] { return plugins::BaseDatosNube(d); };
        fijarDocumentosNube(documentos);  // the backup's own write goes through the default cloud
        auto m = std::make_unique<menuScreen>();
        // The shell takes ownership on the next line; the pointer is kept to recognise the menu
        // when a restore returns to it.
        menu = m.get();
        e.marco()->abrirEncima(std::move(m));
    }
    // The returned pointer is not owning: it is good only while the shell keeps the screen, and a
    // successful restore leaves that screen, so tests open another one afterwards.
    screenCopiasDeSeguridad* abrir() {
        auto p = std::make_unique<screenCopiasDeSeguridad>();
        auto* pantalla = p.get();
        e.marco()->abrirEncima(std::move(p));
        return pantalla;
    }
    // Seeds a backup through the test client's own database and not through the wrapper, then
    // returns the id the cloud gave it.
    std::string guardarEnNube(Mapa copia) {
        return esperarTarea(e.cliente.baseDatos().coleccion(coleccion()).agregar(std::move(copia))).id();
    }
    std::string coleccion() const { return "user/" + uid + "/CopiaSeguridad"; }
    // Counts with a one-time query, so it tells what is stored and not what the screen's listener
    // has shown so far.
    std::size_t enNube() { return esperarTarea(e.cliente.baseDatos().coleccion(coleccion()).obtener()).documentos.size(); }
    // A producer without a name counts as an empty string, so it still shows up in a comparison
    // instead of being skipped.
    std::vector<std::string> productoresLocales() {
        std::vector<std::string> r;
        for (const auto& p : esperarTarea(puertosPantallas().isar().getAllProductores())) r.push_back(p.nombre.value_or(""));
        return r;
    }
    // Pending events run first so that a dialog opened or closed by the previous click has
    // settled; null means no dialog is left.
    DialogoEnVentana* arriba() {
        VentanaPrueba::procesar();
        return dialogoSuperior(e.marco());
    }

    EntornoPantallas e;
    std::string uid;
    std::shared_ptr<DocumentosConFallos> documentos;
    menuScreen* menu = nullptr;
};

// The rules are checked alone, with no screen, account or cloud, so a failure here points at the
// rule and not at the wiring.
TEST(CopiasDeSeguridadReglas, TituloFormatoYRestauracion) {
    Mapa actual = copiaActual();
    EXPECT_EQ(copias::tituloCopia(actual), "7 de marzo de 2025 5:07PM");
    EXPECT_EQ(copias::tituloCopia(copiaAntigua()), "2 de enero de 2024 9:05AM");
    // A date of the wrong type and a missing one both give a readable title, so one odd document
    // cannot stop the list from being drawn.
    EXPECT_EQ(copias::tituloCopia(Mapa{{"FechaCarga", "ayer"}}), "Fecha desconocida");
    EXPECT_EQ(copias::tituloCopia(Mapa{}), "Fecha desconocida");
    // Twelve-hour edges: hour 0 is written as 12 AM, and hour 12 stays 12 but becomes PM.
    EXPECT_EQ(copias::textoHora12(FechaHora::local(2025, 1, 1, 0, 0)), "12:00AM");
    EXPECT_EQ(copias::textoHora12(FechaHora::local(2025, 1, 1, 12, 30)), "12:30PM");
    // The argument is how many backups exist already: with 6 there is room for the seventh, with 7
    // there is none.
    EXPECT_TRUE(copias::cabeOtra(6));
    EXPECT_FALSE(copias::cabeOtra(7));
    using A = CopiasDeSeguridadLocales::Antes;
    using F = CopiasDeSeguridadLocales::Formato;
    // The format is worked out from the document, while wiping or keeping is the caller's choice
    // and is passed through unchanged.
    const auto r1 = copias::restauracionPara(actual, A::vaciar);
    EXPECT_EQ(r1.formato, F::actual);
    EXPECT_EQ(r1.mensajeExito, std::optional<std::string>("Copia de seguridad restaurada con exito"));
    const auto r2 = copias::restauracionPara(copiaAntigua(), A::conservar);
    EXPECT_EQ(r2.formato, F::antiguo);
    EXPECT_EQ(r2.antes, A::conservar);
    // An old-format restore ends without a success message; the parameterised test below sees the
    // same thing as an empty alert.
    EXPECT_FALSE(r2.mensajeExito);
    // The wipe's warning names what a backup of the document's format brings back.
    EXPECT_NE(r1.avisoVaciado.find("todos los productores y su contenido así como cualquier alimento creado"),
              std::string::npos);
    EXPECT_NE(r2.avisoVaciado.find("las dietas que no pertenecen a ningún productor"), std::string::npos);
    EXPECT_EQ(r2.avisoVaciado.find("productores y su contenido"), std::string::npos);
    // Only a current-format restore marks the wiped producers deleted for the whole account.
    const std::string todaLaCuenta = "también se eliminarán de la nube y de todos los dispositivos de tu cuenta";
    EXPECT_NE(r1.avisoVaciado.find(todaLaCuenta), std::string::npos);
    EXPECT_EQ(r2.avisoVaciado.find(todaLaCuenta), std::string::npos);
}

TEST_F(CopiasTest, UnaSeptimaSeCreaYSeListaEnVivo) {
    // Six stored backups leave exactly one free place, so the first creation must succeed and the
    // second must meet the limit.
    for (int i = 0; i < 6; ++i) guardarEnNube(copiaActual());
    Productor p;
    p.nombre = "Rancho";
    esperarTarea(puertosPantallas().isar().createProductor(p));
    screenCopiasDeSeguridad* pantalla = abrir();
    esperarTarea(pantalla->crear());  // pressed before the first listing: it waits for it
    EXPECT_FALSE(pantalla->ocupado());
    // The list is fed by the listener and not by the creation itself, so the new entry may appear
    // after the task ends and has to be waited for.
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(7); }));
    EXPECT_EQ(enNube(), 7u);
    // With seven: the limit dialog, nothing written.
    esperarTarea(pantalla->crear());
    DialogoEnVentana* d = arriba();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(textosDe(d).contains(QStringLiteral("No se pueden crear más de 7 copias de seguridad por usuario.")));
    // The match is against whole texts, so the trailing space is part of what is expected.
    EXPECT_TRUE(textosDe(d).contains(QStringLiteral("Copias de seguridad ")));
    EXPECT_EQ(enNube(), 7u);
}

TEST_F(CopiasTest, ConSieteAntesDeLaPrimeraListaElLimiteVale) {
    // If creation counted the still empty list instead of waiting for the first listing, it would
    // see 0 backups and write an eighth.
    for (int i = 0; i < 7; ++i) guardarEnNube(copiaActual());
    screenCopiasDeSeguridad* pantalla = abrir();
    esperarTarea(pantalla->crear());
    ASSERT_NE(arriba(), nullptr);
    EXPECT_EQ(enNube(), 7u);
}

TEST_F(CopiasTest, UnaCreacionFallidaSeAvisa) {
    // Only writes are refused; the listing still works, so creation gets past its wait and fails
    // at the write.
    documentos->rechazarEscrituras = true;
    screenCopiasDeSeguridad* pantalla = abrir();
    esperarTarea(pantalla->crear());
    // The busy mark has to be cleared on the failure path too, or the screen would refuse later
    // creations and restores.
    EXPECT_FALSE(pantalla->ocupado());
    ASSERT_TRUE(esperarQue([&] { return e.marco()->alertas().textoVisible() == QStringLiteral("No se pudo crear la copia de seguridad."); }));
}

// Three rounds on the same backup: cancelled, accepted but refused by the cloud, and accepted for
// real. The first two must leave it stored for the next.
TEST_F(CopiasTest, EliminarConfirmadoYCancelado) {
    const std::string id = guardarEnNube(copiaActual());
    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(1); }));
    pantalla->pedirEliminar(id);
    botonCon(arriba(), QStringLiteral("Cancelar"))->click();
    EXPECT_EQ(arriba(), nullptr);
    EXPECT_EQ(enNube(), 1u);
    // A delete reaches the cloud as a write, so the same flag that breaks creation breaks it.
    documentos->rechazarEscrituras = true;
    pantalla->pedirEliminar(id);
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    ASSERT_TRUE(esperarQue([&] { return e.marco()->alertas().textoVisible() == QStringLiteral("No se pudo eliminar la copia de seguridad."); }));
    documentos->rechazarEscrituras = false;
    pantalla->pedirEliminar(id);
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(arriba(), nullptr);
    // The card goes away when the listener reports the change, hence the wait, while the dialog
    // was already gone right after the click.
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().empty(); }));
    EXPECT_EQ(enNube(), 0u);
}

// Without the mouse: the arrows move between the backups and Enter or Space opens the
// restore choice of the focused one, which Escape closes.
TEST_F(CopiasTest, LasTarjetasSeRecorrenYAbrenConElTeclado) {
    guardarEnNube(copiaActual());
    guardarEnNube(copiaAntigua());
    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(2); }));
    VentanaPrueba::procesar();
    QList<QWidget*> tarjetas = pantalla->findChildren<QWidget*>(QStringLiteral("tarjetaCopia"));
    ASSERT_EQ(tarjetas.size(), 2);
    // The order of findChildren is not a promise about positions, so the cards are sorted by
    // height on screen; events were processed before this so that the layout had placed them.
    std::sort(tarjetas.begin(), tarjetas.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    tarjetas[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tarjetas[0], Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), tarjetas[1]);
    QTest::keyClick(tarjetas[1], Qt::Key_Up);
    ASSERT_EQ(QApplication::focusWidget(), tarjetas[0]);
    // Inside this loop "abrir" is the key being tried and hides the fixture's method of the same
    // name.
    for (Qt::Key abrir : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(QApplication::focusWidget(), abrir);
        DialogoEnVentana* d = arriba();
        ASSERT_NE(d, nullptr) << abrir;
        EXPECT_TRUE(textosDe(d).contains(QStringLiteral("Restaurar Copia de seguridad y ELIMINAR datos del dispositivo.")));
        // The key goes to whatever has focus, which is now inside the dialog and no longer the
        // card.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_EQ(arriba(), nullptr) << abrir;
        // Focus is put back by hand so that the second key starts from the same card whatever
        // closing the dialog did with it.
        tarjetas[0]->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(enNube(), 2u);
}

// A key pressed without looking never wipes the device: the restore choice opens with
// "Cancelar" focused and answering Enter, and so does the wipe's own confirmation.
TEST_F(CopiasTest, LaRestauracionQueEliminaNoEsLaOpcionPorDefecto) {
    guardarEnNube(copiaActual());
    // This producer is the witness: a wipe would remove it, and a restore would bring in "Granja
    // A" beside it or in its place.
    Productor local;
    local.nombre = "Granja local";
    esperarTarea(puertosPantallas().isar().createProductor(local));
    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(1); }));
    // Enter and Space are tried separately, since a button may answer one through being the
    // default and the other through having focus.
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(tecla);
        pantalla->pedirRestaurar(pantalla->documentos().front());
        DialogoEnVentana* eleccion = arriba();
        ASSERT_NE(eleccion, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), botonCon(eleccion, QStringLiteral("Cancelar")));
        QTest::keyClick(QApplication::focusWidget(), tecla);
        EXPECT_EQ(arriba(), nullptr);

        pantalla->pedirRestaurar(pantalla->documentos().front());
        botonCon(arriba(), QStringLiteral("Copia + (Eliminar)"))->click();
        DialogoEnVentana* confirmacion = arriba();
        ASSERT_TRUE(textosDe(confirmacion).contains(QStringLiteral("Copia + (Eliminar)")));
        ASSERT_EQ(QApplication::focusWidget(), botonCon(confirmacion, QStringLiteral("Cancelar")));
        QTest::keyClick(QApplication::focusWidget(), tecla);
        // Closing the confirmation uncovers the choice dialog, so the test asks for a different
        // top dialog and not for none.
        EXPECT_NE(arriba(), confirmacion);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the choice under it
        ASSERT_EQ(arriba(), nullptr);
    }
    // One more round of events gives a restore started by mistake the chance to show before the
    // checks.
    VentanaPrueba::procesar();
    EXPECT_FALSE(pantalla->ocupado());
    EXPECT_EQ(productoresLocales(), std::vector<std::string>{"Granja local"});
}

TEST_F(CopiasTest, MientrasCreaNiCrearNiAceptarUnaRestauracionEmpiezanNada) {
    guardarEnNube(copiaActual());
    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(1); }));
    pantalla->pedirRestaurar(pantalla->documentos().front());
    botonCon(arriba(), QStringLiteral("Copia + (Eliminar)"))->click();
    DialogoEnVentana* confirmacion = arriba();
    // The confirmation is opened before writes are held, so it is already waiting for an answer
    // when the creation begins.
    documentos->retenerEscrituras = true;
    // Started but not awaited: its write cannot finish until the flag is cleared, which keeps the
    // screen busy for the steps between.
    auto creacion = pantalla->crear();
    ASSERT_TRUE(esperarQue([&] { return pantalla->ocupado(); }));
    // This second call has to return at once. If it tried to write it would be held as well, and
    // this wait would not end.
    esperarTarea(pantalla->crear());
    botonCon(confirmacion, QStringLiteral("Aceptar"))->click();
    EXPECT_EQ(arriba(), confirmacion);  // nothing ran, so nothing closed it
    // The hold must be lifted before the first creation is awaited, because its write loops for as
    // long as the flag is set.
    documentos->retenerEscrituras = false;
    esperarTarea(std::move(creacion));
    EXPECT_FALSE(pantalla->ocupado());
    // One seeded backup plus one created makes 2; a third would mean that the second call had
    // written too.
    EXPECT_EQ(enNube(), 2u);
    // The seeded backup holds "Granja A", so an empty list proves that the accepted restore did
    // not run.
    EXPECT_TRUE(productoresLocales().empty());
    EXPECT_EQ(e.marco()->pantallaActual(), pantalla);
}

// One restore to try: which of the two stored formats, which button of the choice dialog, and the
// producers expected on the device after each pass.
struct CasoRestauracion {
    bool actual;
    const char* boton;
    std::vector<std::string> productores;
};

class RestauracionTest : public CopiasTest, public ::testing::WithParamInterface<CasoRestauracion> {};

TEST_P(RestauracionTest, DosVecesDaLoMismoYAvisaSoloLaActual) {
    const CasoRestauracion& caso = GetParam();
    guardarEnNube(copiaActual());
    guardarEnNube(copiaAntigua());
    // The second pass runs over what the first one left. With "Conservar" that already includes
    // "Granja A", and the list must still hold it once.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        screenCopiasDeSeguridad* pantalla = abrir();
        ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(2); }));
        EXPECT_TRUE(textosDe(pantalla).contains(QStringLiteral("Version Antigua: v1")));
        const auto& docs = pantalla->documentos();
        // The document is chosen by its format and not by its place, so the test does not depend
        // on how the list is ordered.
        const auto doc = std::find_if(docs.begin(), docs.end(),
                                      [&](const auto& d) { return copias::esFormatoActual(d.datos) == caso.actual; });
        ASSERT_NE(doc, docs.end());
        pantalla->pedirRestaurar(*doc);
        // Two dialogs in a row: the first click picks the kind of restore and opens the
        // confirmation, and only the second click starts it.
        botonCon(arriba(), QString::fromUtf8(caso.boton))->click();
        botonCon(arriba(), QStringLiteral("Aceptar"))->click();
        // Success leaves the backups screen for the one beneath it, here the menu; waiting for
        // that also waits for the restore to finish.
        ASSERT_TRUE(esperarQue([&] { return e.marco()->pantallaActual() == static_cast<QWidget*>(menu); }));
        EXPECT_EQ(arriba(), nullptr);
        EXPECT_EQ(e.marco()->alertas().textoVisible(),
                  caso.actual ? QStringLiteral("Copia de seguridad restaurada con exito") : QString());
        EXPECT_EQ(productoresLocales(), caso.productores);
    }
}
INSTANTIATE_TEST_SUITE_P(Cuatro, RestauracionTest,
                         ::testing::Values(CasoRestauracion{true, "Copia + (Eliminar)", {"Granja A"}},
                                           CasoRestauracion{true, "Copia + (Conservar)", {"Granja A"}},
                                           CasoRestauracion{false, "Copia + (Eliminar)", {}},
                                           CasoRestauracion{false, "Copia + (Conservar)", {}}));

// The lists stay open under the backups screen (the producer list on the shell, the classic
// diet list over it): back on them, with no tab switch, they show what the restore left,
// the wiped producer gone and the backup's producer and diet there.
TEST_F(CopiasTest, UnaRestauracionRedibujaLasListasAbiertas) {
    Productor vieja;
    vieja.nombre = "Granja Vieja";
    esperarTarea(puertosPantallas().isar().createProductor(vieja));
    guardarEnNube(copiaActual());
    menu->elegirPagina(0);
    menu->elegirPagina(1);  // a list read after the producer was stored
    // This pointer turns null if the page is destroyed, which is how the test later tells a
    // redrawn page from a replaced one; the plain pointer taken from it is usable only while it is
    // not null.
    QPointer<QWidget> pagina = menu->pagina();
    auto* productores = dynamic_cast<PantallaProductores*>(pagina.data());
    ASSERT_NE(productores, nullptr);
    auto d = std::make_unique<PantallaDietasClasicas>();
    QPointer<PantallaDietasClasicas> dietas = d.get();
    e.marco()->abrirEncima(std::move(d));
    // Producers come first and diets after them, so a single comparison checks both lists at once.
    const auto nombres = [&] {
        std::vector<std::string> r;
        for (const auto& p : productores->mostrados()) r.push_back(p.nombre.value_or(""));
        for (const auto& x : dietas->mostradas()) r.push_back(x.nombre.value_or(""));
        return r;
    };
    // The starting state has to be settled before the restore. The names alone would match while
    // the diets were still loading, so the diet list must also say that it is empty.
    ASSERT_TRUE(esperarQue([&] {
        return nombres() == std::vector<std::string>{"Granja Vieja"} && dietas->estadoMostrado() == QStringLiteral("vacio");
    }));

    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(1); }));
    pantalla->pedirRestaurar(pantalla->documentos().front());
    botonCon(arriba(), QStringLiteral("Copia + (Eliminar)"))->click();
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    // The screen under the backups one is now the diet list, so the restore returns there and not
    // to the menu.
    ASSERT_TRUE(esperarQue([&] { return e.marco()->pantallaActual() == static_cast<QWidget*>(dietas.data()); }));

    ASSERT_FALSE(pagina.isNull());
    EXPECT_EQ(menu->pagina(), pagina.data());
    // The redraw follows the restore on its own time, so it is waited for: "Granja Vieja" is
    // wiped, and the backup brings "Granja A" and "Dieta A".
    EXPECT_TRUE(esperarQue([&] { return nombres() == std::vector<std::string>{"Granja A", "Dieta A"}; }));
}

TEST_F(CopiasTest, UnDocumentoMaloMuestraElErrorSobreLaConfirmacion) {
    // The producers are text where a list is needed, and there is no date either, so the card is
    // listed with the unknown-date title and the fault only shows on restoring.
    Mapa malo{{"version", 1}, {"productores", "no es una lista"}};
    guardarEnNube(malo);
    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->documentos().size() == std::size_t(1); }));
    EXPECT_EQ(pantalla->titulos(), QStringList{QStringLiteral("Fecha desconocida")});
    pantalla->pedirRestaurar(pantalla->documentos().front());
    botonCon(arriba(), QStringLiteral("Copia + (Eliminar)"))->click();
    DialogoEnVentana* confirmacion = arriba();
    botonCon(confirmacion, QStringLiteral("Aceptar"))->click();
    // The confirmation stays open beneath the error, so the change to wait for is another dialog
    // on top of it.
    ASSERT_TRUE(esperarQue([&] { return arriba() != confirmacion; }));
    EXPECT_TRUE(textosDe(arriba()).contains(QStringLiteral("Error al restaurar copia de seguridad")));
    EXPECT_FALSE(pantalla->ocupado());
    botonCon(arriba(), QStringLiteral("Aceptar"))->click();
    // Closing the error gives back the very same confirmation, from which the user can go on or
    // step back to the choice.
    EXPECT_EQ(arriba(), confirmacion) << textosDe(arriba()).join('|').toStdString() << " / "
                                      << textosDe(confirmacion).join('|').toStdString();
    botonCon(confirmacion, QStringLiteral("Cancelar"))->click();
    DialogoEnVentana* eleccion = arriba();
    ASSERT_NE(eleccion, nullptr);
    EXPECT_TRUE(textosDe(eleccion).contains(QStringLiteral("Selecciona una opción")));
    botonCon(eleccion, QStringLiteral("Cancelar"))->click();
    EXPECT_EQ(arriba(), nullptr);
    EXPECT_EQ(e.marco()->pantallaActual(), pantalla);
    // The failed restore must leave nothing half written on the device.
    EXPECT_TRUE(productoresLocales().empty());
}

// Two ways for the list to fail: the listener reports an error after opening, or there is no
// account to list from.
TEST_F(CopiasTest, ErroresDeLaLista) {
    documentos->fallarEscucha = true;
    screenCopiasDeSeguridad* pantalla = abrir();
    ASSERT_TRUE(esperarQue([&] { return pantalla->estado() == screenCopiasDeSeguridad::Estado::errorCarga; }));
    EXPECT_TRUE(textosDe(pantalla).contains(QStringLiteral("Error al cargar los datos")));
    cerrarPantalla(pantalla);
    UserConfig sinCuenta = e.sistema().userConfig;
    // Without this id there is no account in the cloud. The user must be replaced before the
    // screen opens, since its state is checked straight after opening, with no wait.
    sinCuenta.idFirebase.reset();
    e.sistema().set_User(sinCuenta);
    pantalla = abrir();
    // The listener would still fail here, yet the state is already the connection one, so the
    // account is looked at before any listening result arrives.
    EXPECT_EQ(pantalla->estado(), screenCopiasDeSeguridad::Estado::sinConexion);
    EXPECT_TRUE(textosDe(pantalla).contains(QStringLiteral("Error de conexión")));
}

}  // namespace
