// The settings page through the shell, on an embedded backend and a temporary store: who
// sees which card, the rotation switch, the reload of the shared catalogues and logout.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "UI/Botones/Interruptor.h"
#include "UI/Decoraciones/TarjetaAccion.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "documentosNube/IDocumentosNube.h"
#include "pantallas/Administrador/InicioAdministrador.h"
#include "pantallas/PantallaConfiguracion.h"
#include "pantallas/apoyo/DocumentosInertes.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/menu/PantallaPendiente.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// A cloud whose every read fails, once `retener` lets it answer.
class DocumentosCaidos : public DocumentosInertes {
public:
    // Stays pending while `retener` is set, checking it every 10 ms, and suspends between checks
    // so the event loop keeps running. Once released it throws the error for an unavailable
    // service, so a caller never receives a document.
    QCoro::Task<plugins::InstantaneaDocumento> leer(std::string) override {
        while (retener) co_await esperarDurante(std::chrono::milliseconds(10));
        throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
        co_return plugins::InstantaneaDocumento{};
    }
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta) override {
        while (retener) co_await esperarDurante(std::chrono::milliseconds(10));
        throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
        co_return std::vector<plugins::InstantaneaDocumento>{};
    }
    // False makes reads fail at once. A test that sets it true parks them in flight and must clear
    // it again before they can end. It is reread on each turn, so it can change during a read.
    bool retener = false;
};

// Each test gets its own environment. `abrir` has to run before anything uses `menu`, while
// accounts, stored foods and the cloud can be prepared before it.
class ConfiguracionTest : public ::testing::Test {
protected:
    // The size goes straight to the environment, so a derived fixture can choose the window width
    // before any screen exists.
    explicit ConfiguracionTest(QSize tamano = {1280, 720}) : e(tamano) {}

    // Stacks a menu on the frame, selects page 3 and lets pending events run so the page is built.
    // The result is null if page 3 is of another type.
    PantallaConfiguracion* abrir() {
        auto m = std::make_unique<menuScreen>();
        // The plain pointer is taken before the move, which leaves `m` empty. The frame owns the
        // menu from then on.
        menu = m.get();
        e.marco()->abrirEncima(std::move(m));
        menu->elegirPagina(3);
        VentanaPrueba::procesar();
        return dynamic_cast<PantallaConfiguracion*>(menu->pagina());
    }
    // Replaces the session record's user type (the profile listener would do it).
    void tipoUsuario(const std::string& tipo) {
        // Works on a copy of the whole record and changes one field, so the rotation value and the
        // user's id survive the change of type.
        UserConfig r = e.sistema().userConfig;
        r.tipoUsuario = tipo;
        e.sistema().set_User(r);
    }
    ModeloAlimentoBase alimento(const std::string& uid, bool propio) {
        ModeloAlimentoBase a;
        a.uid = uid;
        a.nombre = "Alimento " + uid;
        a.creacionUsuario = propio;
        return a;
    }
    // An ASSERT needs a function returning void, and on failure it leaves only this helper, not
    // the test that called it.
    void guardar(ModeloAlimentoBase a) { ASSERT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(a))); }
    std::vector<std::string> uidsAlimentos() {
        std::vector<std::string> r;
        for (const auto& a : esperarTarea(puertosPantallas().isar().cargarAlimentosBase())) r.push_back(a.uid);
        // Sorted so that the comparisons don't depend on the order in which the store returns its
        // rows.
        std::sort(r.begin(), r.end());
        return r;
    }
    // Returns the dialog on top after the click, still unanswered. The caller decides whether to
    // accept, cancel or dismiss it.
    DialogoEnVentana* pulsarActualizar(PantallaConfiguracion* p) {
        botonCon(p, QStringLiteral("Actualizar desde servidor"))->click();
        VentanaPrueba::procesar();
        return dialogoSuperior(e.marco());
    }

    EntornoPantallas e;
    menuScreen* menu = nullptr;
};

TEST_F(ConfiguracionTest, PanelAdminParaQuienAdministraLosCatalogos) {
    PantallaConfiguracion* p = abrir();
    ASSERT_NE(p, nullptr);
    // Case and a leading space must not matter: "superadmin" and " superAdmin" count like
    // "superAdmin". The two types without access come last, so the card also has to disappear from
    // a page that was showing it.
    for (const auto& [tipo, visible] : {std::pair{"superAdmin", true}, std::pair{"superadmin", true},
                                        std::pair{" superAdmin", true}, std::pair{"admin", true},
                                        std::pair{"", false}, std::pair{"free", false}}) {
        tipoUsuario(tipo);  // the page redraws on the notification
        EXPECT_EQ(p->tarjeta(QStringLiteral("Panel Admin")) != nullptr, visible) << tipo;
    }
    // The loop ended on "free", which has no card, so the type is raised again before the card is
    // clicked.
    tipoUsuario("superAdmin");
    p->tarjeta(QStringLiteral("Panel Admin"))->click();
    EXPECT_NE(dynamic_cast<InicioAdministrador*>(e.marco()->pantallaActual()), nullptr);
}

TEST_F(ConfiguracionTest, VisorParaElCorreoConfiguradoConRolSuperAdmin) {
    e.crearCuenta("jefa@ejemplo.com", "Clave123", "Jefa Uno");
    // The leading space and the capital J differ from the account's address on purpose: the card
    // expected below appears only if the comparison ignores both.
    puertosPantallas().ajustes.correoSuperAdministrador = " Jefa@Ejemplo.com";
    PantallaConfiguracion* p = abrir();
    EXPECT_EQ(p->tarjeta(QStringLiteral("Ver dietas de usuarios")), nullptr);  // nobody signed in
    e.entrarComo("jefa@ejemplo.com", "Clave123");
    tipoUsuario("free");  // the rules would refuse every read of the viewer
    EXPECT_EQ(p->tarjeta(QStringLiteral("Ver dietas de usuarios")), nullptr);
    tipoUsuario("superAdmin");
    EXPECT_NE(p->tarjeta(QStringLiteral("Ver dietas de usuarios")), nullptr);
    esperarTarea(e.cliente.autenticacion->cerrarSesion());
    // Sets the role again after the sign-out, so the card's absence comes from the missing session
    // and not from the user type.
    tipoUsuario("superAdmin");
    EXPECT_EQ(p->tarjeta(QStringLiteral("Ver dietas de usuarios")), nullptr);
}

TEST_F(ConfiguracionTest, RotacionGuardadaYPedida) {
    e.sistema().set_User(*esperarTarea(puertosPantallas().isar().getUserConfig()));  // the stored record
    PantallaConfiguracion* p = abrir();
    EXPECT_TRUE(p->interruptorRotacion()->isChecked());  // no value: on
    p->interruptorRotacion()->click();
    VentanaPrueba::procesar();
    EXPECT_EQ(e.sistema().userConfig.rotacionAutomatica, false);
    // The whole list is compared, so opening the page must not request an orientation itself and
    // one click must request exactly one.
    EXPECT_EQ(e.orientacionesPedidas(), std::vector<bool>{false});
    // The session record changes first and the store is written asynchronously, so the stored copy
    // is polled until it holds the new value.
    ASSERT_TRUE(esperarQue([] {
        return esperarTarea(puertosPantallas().isar().getUserConfig())->rotacionAutomatica == false;
    }));
    EXPECT_FALSE(p->interruptorRotacion()->isChecked());
    // Selected again, the new page shows the stored position.
    menu->elegirPagina(3);
    VentanaPrueba::procesar();
    EXPECT_FALSE(dynamic_cast<PantallaConfiguracion*>(menu->pagina())->interruptorRotacion()->isChecked());
}

TEST_F(ConfiguracionTest, RecargaCanceladaNoHaceNada) {
    // This food is not the user's own, the kind an accepted reload removes, so finding it at the
    // end shows that nothing ran.
    guardar(alimento("viejo", false));
    PantallaConfiguracion* p = abrir();
    DialogoEnVentana* d = pulsarActualizar(p);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(textosDe(d).contains(QStringLiteral("Restaurar datos base")));
    botonCon(d, QStringLiteral("Cancelar"))->click();
    VentanaPrueba::procesar();
    // A tap outside closes it without an answer, too.
    d = pulsarActualizar(p);
    QTest::mouseClick(d->parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
    VentanaPrueba::procesar();
    EXPECT_EQ(dialogoSuperior(e.marco()), nullptr);
    EXPECT_EQ(uidsAlimentos(), std::vector<std::string>{"viejo"});
    EXPECT_TRUE(e.marco()->alertas().textoVisible().isEmpty());
}

TEST_F(ConfiguracionTest, RecargaAceptadaConservaLosPropiosYAvisa) {
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana Lopez");
    e.entrarComo("ana@ejemplo.com", "Clave123");
    guardar(alimento("viejo", false));
    guardar(alimento("propio", true));
    PantallaConfiguracion* p = abrir();
    botonCon(pulsarActualizar(p), QStringLiteral("Restaurar"))->click();
    // The alert marks the end of the asynchronous reload. Reading the store earlier could still
    // find the old catalogue.
    ASSERT_TRUE(esperarQue([&] { return e.marco()->alertas().textoVisible() == QStringLiteral("Alimentos y requerimientos actualizados correctamente."); }));
    // "viejo" goes because it belongs to the shared catalogue, and "propio" stays because its
    // `creacionUsuario` is true.
    EXPECT_EQ(uidsAlimentos(), std::vector<std::string>{"propio"});
}

TEST_F(ConfiguracionTest, RecargaFallidaAvisaYDejaElCatalogo) {
    guardar(alimento("viejo", false));
    auto caidos = std::make_shared<DocumentosCaidos>();
    // Set before the reload starts, so that it stops at a cloud read and leaves time to press
    // again.
    caidos->retener = true;
    fijarDocumentosNube(caidos);
    PantallaConfiguracion* p = abrir();
    botonCon(pulsarActualizar(p), QStringLiteral("Restaurar"))->click();
    ASSERT_TRUE(esperarQue([&] { return PantallaConfiguracion::recargando(); }));
    // Pressed again while it runs: nothing opens, nothing starts.
    esperarTarea(p->_restaurarCatalogos());
    // The second call had to finish while the reads were still held, so it waited neither for the
    // first reload nor for an answer.
    EXPECT_EQ(dialogoSuperior(e.marco()), nullptr);
    caidos->retener = false;
    ASSERT_TRUE(esperarQue([&] { return e.marco()->alertas().textoVisible() == QStringLiteral("No fue posible actualizar los datos. Intenta nuevamente."); }));
    // The old food survives a failed read, so the reload must not clear the local catalogue before
    // the cloud has answered.
    EXPECT_EQ(uidsAlimentos(), std::vector<std::string>{"viejo"});
}

TEST_F(ConfiguracionTest, CartasWebYCuenta) {
    PantallaConfiguracion* p = abrir();
    p->tarjeta(QStringLiteral("Contáctanos"))->click();
    p->tarjeta(QStringLiteral("Página Web"))->click();
    EXPECT_EQ(e.lanzador->abiertas, (std::vector<std::string>{"https://ejemplo.com/contacto", "https://ejemplo.com/"}));
    p->tarjeta(QStringLiteral("Cuenta"))->click();
    EXPECT_NE(e.marco()->pantallaActual(), menu);
    EXPECT_EQ(e.marco()->profundidad(), 2);
}

TEST_F(ConfiguracionTest, CerrarSesionVaciaYVuelveAlInicio) {
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana Lopez");
    e.entrarComo("ana@ejemplo.com", "Clave123");
    Productor productor;
    productor.nombre = "Rancho";
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    PantallaConfiguracion* p = abrir();
    botonCon(p, QStringLiteral("Cerrar Sesión"))->click();
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<pantalla_inicarSesion*>(e.marco()->pantallaActual()) != nullptr; }));
    // A depth of 1 means the sign-in screen stands alone, with no menu beneath it to go back to.
    EXPECT_EQ(e.marco()->profundidad(), 1);
    EXPECT_TRUE(esperarTarea(puertosPantallas().isar().getAllProductores()).empty());
    // An unset id and an empty one both count as nobody signed in.
    EXPECT_EQ(e.sistema().userConfig.idFirebase.value_or(""), "");
}

class ConfiguracionAnchoTest : public ConfiguracionTest, public ::testing::WithParamInterface<std::pair<int, bool>> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so it can be read here, in time
    // to size the window.
    ConfiguracionAnchoTest() : ConfiguracionTest({GetParam().first, 720}) {}
};

TEST_P(ConfiguracionAnchoTest, EncabezadoEnFilaSoloPasados900) {
    PantallaConfiguracion* p = abrir();
    EXPECT_EQ(p->encabezadoEnFila(), GetParam().second);
    // The cards scroll down; the header leaves room for that scroll bar, so nothing scrolls sideways.
    auto* area = p->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    // The vertical bar has to be showing, as it takes width from the cards; without it the next
    // check would prove little.
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(textosDe(p->encabezado())
                    .contains(GetParam().second
                                  ? QStringLiteral("Panel de configuración y administración de Ralvenix")
                                  : QStringLiteral("Panel de configuración y administración")));
}
// The two widths sit on either side of the limit: 900 still gives the stacked header with the
// short text, 901 the row with the long one.
INSTANTIATE_TEST_SUITE_P(Anchos, ConfiguracionAnchoTest,
                         ::testing::Values(std::pair{900, false}, std::pair{901, true}));

}  // namespace
