// The menu shell: the bar's label at 664/665, the panel's cards at 900/901, a new page per
// selection and the same page kept when the chosen item is tapped again, the update
// panel's success and failure, logout, the web entries, and the fields another machine
// replaced told in a bar, and the panel following a download made meanwhile.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "pantallas/PantallaActualizarDatos.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/menu/AbrirPaginaWeb.h"
#include "pantallas/menu/BarraInferior.h"
#include "pantallas/menu/MenuLateral.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/EscrituraAsincrona.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

menuScreen* abrirMenu(EntornoPantallas& e) {
    auto m = std::make_unique<menuScreen>();
    menuScreen* menu = m.get();
    e.marco()->abrirEncima(std::move(m));
    VentanaPrueba::procesar();
    return menu;
}

TEST(MenuScreen, EtiquetaDeLaBarraA664Y665) {
    for (const auto& [ancho, etiqueta] : {std::pair{664, false}, std::pair{665, true}}) {
        EntornoPantallas e({ancho, 720});
        menuScreen* menu = abrirMenu(e);
        EXPECT_EQ(menu->barra()->muestraEtiqueta(), etiqueta) << ancho;
        EXPECT_EQ(menu->paginaElegida(), 1);
    }
}

TEST(MenuScreen, CadaSeleccionCreaUnaPaginaNueva) {
    EntornoPantallas e;
    menuScreen* menu = abrirMenu(e);
    QPointer<QWidget> productores = menu->pagina();
    menu->elegirPagina(3);
    QPointer<QWidget> config = menu->pagina();
    menu->elegirPagina(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(productores.isNull());
    EXPECT_TRUE(config.isNull());
    EXPECT_NE(menu->pagina(), nullptr);
    EXPECT_EQ(menuScreen::sowWidget(4), nullptr);
    EXPECT_NE(menuScreen::sowWidget(2), menuScreen::sowWidget(2));
}

// Tapping the chosen item again keeps its page: the feed catalogue's search text stays.
TEST(MenuScreen, TocarDeNuevoElItemElegidoConservaLaPagina) {
    EntornoPantallas e;
    menuScreen* menu = abrirMenu(e);
    QTest::mouseClick(menu->barra(), Qt::LeftButton, {}, menu->barra()->zonaItem(0).center());  // "Alimentos"
    ASSERT_EQ(menu->paginaElegida(), 0);
    QPointer<QWidget> pagina = menu->pagina();
    auto* busqueda = pagina->findChild<QLineEdit*>();
    ASSERT_NE(busqueda, nullptr);
    busqueda->setText(QStringLiteral("Rancho"));
    QTest::mouseClick(menu->barra(), Qt::LeftButton, {}, menu->barra()->zonaItem(menu->paginaElegida()).center());
    VentanaPrueba::procesar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(pagina.isNull());
    EXPECT_EQ(menu->pagina(), pagina);
    EXPECT_EQ(busqueda->text(), QStringLiteral("Rancho"));
    QTest::mouseClick(menu->barra(), Qt::LeftButton, {}, menu->barra()->zonaItem(3).center());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pagina.isNull());
}

TEST(MenuScreen, TarjetasDelPanelA900Y901) {
    for (const auto& [ancho, fijas] : {std::pair{900, false}, std::pair{901, true}}) {
        EntornoPantallas e({ancho, 720});
        e.sistema().requerimientosPendientes.resize(3);
        menuScreen* menu = abrirMenu(e);
        PantallaActualizarDatos* panel = menu->panelActualizacion();
        ASSERT_NE(panel, nullptr);
        VentanaPrueba::procesar();
        if (fijas)
            EXPECT_EQ(panel->anchoTarjetas(), 350);
        else
            EXPECT_GT(panel->anchoTarjetas(), 350);
        EXPECT_EQ(panel->textoResumen(), QStringLiteral("3 elementos pendientes"));
        EXPECT_EQ(panel->tarjeta(0), std::make_pair(QStringLiteral("0 pendientes"), 0.0));
        EXPECT_EQ(panel->tarjeta(1), std::make_pair(QStringLiteral("3 pendientes"), 1.0));
    }
}

TEST(MenuScreen, ActualizarConExitoQuitaElPanelYConFalloLoDeja) {
    EntornoPantallas e;
    e.sistema().alimentosPendientes.resize(1);
    e.sistema().alimentosPendientes[0].uid = "a1";
    e.sistema().alimentosPendientes[0].nombre = "Maíz";
    menuScreen* menu = abrirMenu(e);
    ASSERT_NE(menu->panelActualizacion(), nullptr);
    e.marco()->alertas().fijarDuracion(std::chrono::milliseconds(200));

    puertosPantallas().actualizarCatalogo =
        [](std::vector<ModeloAlimentoBase>, std::vector<ModeloRequerimiento>) -> QCoro::Task<ModeloRespuestaProceso> {
        co_return ModeloRespuestaProceso{0, "Error al actualizar datos", enumEstadoRespuesta::error, "disco lleno", {}};
    };
    esperarTarea(menu->panelActualizacion()->actualizar());
    ASSERT_NE(menu->panelActualizacion(), nullptr);
    EXPECT_FALSE(menu->panelActualizacion()->ocupado());
    EXPECT_EQ(e.sistema().alimentosPendientes.size(), 1u);
    EXPECT_EQ(e.marco()->alertas().textoVisible(),
              QStringLiteral("Error al actualizar datos: Error al actualizar datos"));
    EXPECT_EQ(e.marco()->alertas().colorVisible(), QColor::fromRgba(MostrarAlerta::kRojo));

    puertosPantallas().actualizarCatalogo = nullptr;  // the real store
    ASSERT_TRUE(QTest::qWaitFor([&] { return e.marco()->alertas().textoVisible().isEmpty(); }, 5000));
    esperarTarea(menu->panelActualizacion()->actualizar());
    VentanaPrueba::procesar();
    EXPECT_EQ(menu->panelActualizacion(), nullptr);
    EXPECT_TRUE(e.sistema().alimentosPendientes.empty());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("Datos actualizados correctamente"));
    const auto guardado = esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("a1"));
    EXPECT_TRUE(guardado.has_value());
}

// A download made meanwhile (from an editor, the feeds page) brought newer versions of the
// feeds the start left pending: the panel drops them and shows what is left, and applying
// it writes no older entry over a newer one.
TEST(MenuScreen, UnaDescargaQuitaDelPanelLosAlimentosYAplicarloNoPisaLoNuevo) {
    EntornoPantallas e;
    plugins::ClienteNube admin = e.clienteDeOtroEquipo();
    e.crearCuenta("admin@ejemplo.com", "Clave123", "Admin");
    e.asignarTipoUsuario(esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123")).uid, "admin");
    esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
    e.entrarComo("ana@ejemplo.com", "Clave123");

    ModeloAlimentoBase pendiente;
    pendiente.uid = "a1";
    pendiente.nombre = "Maíz (pendiente)";
    pendiente.fechaActualizacion = FechaHora::utc(2024, 3, 1);
    ModeloAlimentoBase nuevo = pendiente;
    nuevo.nombre = "Maíz (nuevo)";
    nuevo.fechaActualizacion = FechaHora::utc(2024, 3, 9);
    esperarTarea(admin.baseDatos().documento("databaseAlimentos/a1").establecer(nuevo.toMap()));
    ModeloRequerimiento req;
    req.uid = "r1";
    req.nombre = "Engorda";
    req.fechaActualizacion = FechaHora::utc(2024, 3, 1);
    e.sistema().alimentosPendientes = {pendiente};
    e.sistema().requerimientosPendientes = {req};
    menuScreen* menu = abrirMenu(e);
    ASSERT_NE(menu->panelActualizacion(), nullptr);
    EXPECT_EQ(menu->panelActualizacion()->pendientes(), std::make_pair(1, 1));

    EXPECT_TRUE(esperarTarea(catalogos::actualizarAlimentosCompartidos(menu, {})));
    VentanaPrueba::procesar();
    EXPECT_TRUE(e.sistema().alimentosPendientes.empty());
    ASSERT_NE(menu->panelActualizacion(), nullptr);
    EXPECT_EQ(menu->panelActualizacion()->pendientes(), std::make_pair(0, 1));

    // Applying what is left keeps the download's version, also were the old one applied.
    e.sistema().alimentosPendientes = {pendiente};
    esperarTarea(menu->panelActualizacion()->actualizar());
    VentanaPrueba::procesar();
    EXPECT_EQ(menu->panelActualizacion(), nullptr);
    EXPECT_EQ(esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("a1"))->nombre, "Maíz (nuevo)");
    EXPECT_EQ(esperarTarea(puertosPantallas().isar().obtenerRequerimientoPorUid("r1")).nombre, "Engorda");
}

TEST(MenuScreen, CerrarSesionApartaLosDatosDeLaCuentaYVuelveAlInicioSinRegreso) {
    EntornoPantallas e;
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
    const std::string uid =
        esperarTarea(e.cliente.autenticacion->iniciarSesion("ana@ejemplo.com", "Clave123")).uid;
    // The store works for the signed-in account, as the session state makes it at sign-in.
    esperarTarea(usarCuentaLocal(esperarTarea(puertosPantallas().isar().openDB()), uid));
    Productor p;
    p.nombre = "Rancho";
    esperarTarea(puertosPantallas().isar().createProductor(p));
    ASSERT_EQ(esperarTarea(puertosPantallas().isar().getAllProductores()).size(), 1u);
    menuScreen* menu = abrirMenu(e);
    esperarTarea(menu->cerrarSesion());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(esperarTarea(puertosPantallas().isar().getAllProductores()).empty());
    EXPECT_NE(dynamic_cast<pantalla_inicarSesion*>(e.marco()->pantallaActual()), nullptr);
    EXPECT_EQ(e.marco()->profundidad(), 1);
    EXPECT_EQ(e.sistema().userConfig.idFirebase.value_or(""), "");
}

// A logout whose session reset fails leaves the user signed in, the store working for the
// account (nothing is stored for no account) and the listeners running again, and says so.
TEST(MenuScreen, UnCierreDeSesionQueFallaDejaLaSesionYAvisa) {
    EntornoPantallas e;
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
    CapturaConsola consola;
    const std::string uid = e.entrarComo("ana@ejemplo.com", "Clave123");
    auto bd = esperarTarea(puertosPantallas().isar().openDB());
    ASSERT_TRUE(esperarQue([&] { return bd->cuenta() == uid; }));
    // The profile's first snapshot stores the session record again: let it come and its store
    // end first (the listener is off meanwhile; the failed logout starts it again).
    ASSERT_TRUE(esperarQue([&] { return consola.texto().find("Cambio en el documento") != std::string::npos; }));
    e.sistema().dejarDeEscucharPerfil();
    // No session record to reset: the reset's transaction fails.
    const auto sinSesion = [&] {
        esperarTarea(escribirAsincrono(*bd, [](plugins::IEscritura& t) { t.eliminar("UserConfig", UserConfig::kIdSesion); }));
        QTest::qWait(200);
        return !esperarTarea(puertosPantallas().isar().getUserConfig()).has_value();
    };
    ASSERT_TRUE(esperarQue(sinSesion));
    menuScreen* menu = abrirMenu(e);
    esperarTarea(menu->cerrarSesion());
    EXPECT_EQ(e.marco()->pantallaActual(), menu);
    EXPECT_EQ(e.sistema().userConfig.idFirebase, uid);
    EXPECT_TRUE(e.sistema().escuchandoPerfil());
    EXPECT_TRUE(esperarQue([&] { return bd->cuenta() == uid; }));
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("No se pudo cerrar la sesión. Inténtalo de nuevo."));
}

// The profile listener stops first: a profile update heard while the logout runs stores
// nothing, and the stored record stays signed out.
TEST(MenuScreen, UnCambioDelPerfilDuranteElCierreNoGuardaNada) {
    EntornoPantallas e;
    e.crearCuenta("ana@ejemplo.com", "Clave123", "Ana");
    const std::string uid = e.entrarComo("ana@ejemplo.com", "Clave123");
    menuScreen* menu = abrirMenu(e);
    const plugins::FuncionesCuenta funciones = e.cliente.funcionesCuenta();
    auto cambio = funciones.changeUsername("Ana Nueva", uid);
    auto cierre = menu->cerrarSesion();
    EXPECT_EQ(esperarTarea(std::move(cambio)).estado, 200);
    esperarTarea(std::move(cierre));
    esperarTarea(esperarDurante(std::chrono::milliseconds(200)));
    const std::optional<UserConfig> guardada = esperarTarea(puertosPantallas().isar().getUserConfig());
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->isLogin, false);
    EXPECT_EQ(guardada->name.value_or(""), "");
    EXPECT_EQ(guardada->idFirebase.value_or(""), "");
    EXPECT_EQ(e.sistema().userConfig.name.value_or(""), "");
}

// An edit whose fields gave way to another machine's later save: the shell says which
// record and which fields, by the names the screens give them, with the values that
// stayed, in one bar.
TEST(MenuScreen, LosCamposQueOtroEquipoGuardoDespuesSeAvisan) {
    EntornoPantallas e;
    abrirMenu(e);
    CambiosDeRegistros::delProceso().anunciar(CambiosDeRegistros::Reemplazo{
        "dietas", "d1", "la dieta «Lactancia»", {{"pesoVivo", std::nullopt, "", "650"}, {"descripcion", std::nullopt, "", "nueva"}}});
    VentanaPrueba::procesar();
    EXPECT_EQ(e.marco()->alertas().textoVisible(),
              QStringLiteral("Otro equipo guardó después la dieta «Lactancia» y quedaron sus valores: Peso vivo: 650 kg; "
                             "Descripción: nueva"));
    // A line is named by its feed's name as stored here; a feed no longer here is said so.
    e.despejarAlertas();
    ModeloAlimentoBase maiz;
    maiz.uid = "maiz";
    maiz.nombre = "Maíz molido";
    IsarService isar(*e.apertura);
    ASSERT_TRUE(esperarTarea(isar.guardarAlimentoBase(maiz)));
    CambiosDeRegistros::delProceso().anunciar(CambiosDeRegistros::Reemplazo{
        "dietas", "d1", "la dieta «Lactancia»",
        {{"ingredientes", "maiz", "kgBH", "12"}, {"ingredientes", "idBorrado", "", std::nullopt}}});
    EXPECT_TRUE(esperarQue([&] {
        return e.marco()->alertas().textoVisible() ==
               QStringLiteral("Otro equipo guardó después la dieta «Lactancia» y quedaron sus valores: Alimento «Maíz "
                              "molido», Cantidad: 12 kg; Alimento «alimento que ya no está»: se quitó");
    })) << e.marco()->alertas().textoVisible().toStdString();
}

TEST(MenuScreen, EntradasWebLlamanAlLanzador) {
    EntornoPantallas e;
    menuScreen* menu = abrirMenu(e);
    menu->abrirMenuLateral();
    VentanaPrueba::procesar();
    ASSERT_TRUE(menu->menuLateral()->abierto());
    botonCon(menu->menuLateral(), QStringLiteral("Contáctanos"))->click();
    botonCon(menu->menuLateral(), QStringLiteral("Pagina Web"))->click();
    EXPECT_EQ(e.lanzador->abiertas, (std::vector<std::string>{"https://ejemplo.com/contacto", "https://ejemplo.com/"}));
    CapturaConsola consola;
    EXPECT_FALSE(abrirPaginaWeb("privacidad"));
    EXPECT_EQ(consola.texto(), "Could not launch \n");
    e.lanzador->aceptar = false;
    consola.vaciar();
    EXPECT_FALSE(abrirPaginaWeb("inicio"));
    EXPECT_EQ(consola.texto(), "Could not launch https://ejemplo.com/\n");
    QTest::keyClick(menu->menuLateral(), Qt::Key_Escape);
    EXPECT_FALSE(menu->menuLateral()->abierto());
}

TEST(MenuScreen, ElMenuLateralSeAbreArrastrandoDesdeElBordeYRedibujaA500ms) {
    EntornoPantallas e;
    menuScreen* menu = abrirMenu(e);
    QWidget* borde = menu->childAt(5, 300);
    ASSERT_NE(borde, nullptr);
    auto enviar = [&](QEvent::Type tipo, QPoint punto, Qt::MouseButtons botones) {
        QMouseEvent ev(tipo, QPointF(punto), QPointF(borde->mapToGlobal(punto)), Qt::LeftButton, botones, {});
        QApplication::sendEvent(borde, &ev);
    };
    enviar(QEvent::MouseButtonPress, {5, 300}, Qt::LeftButton);
    enviar(QEvent::MouseMove, {20, 300}, Qt::LeftButton);
    EXPECT_FALSE(menu->menuLateral()->abierto());
    enviar(QEvent::MouseMove, {60, 300}, Qt::LeftButton);
    EXPECT_TRUE(menu->menuLateral()->abierto());
    enviar(QEvent::MouseButtonRelease, {60, 300}, Qt::NoButton);
    const int antes = menu->redibujos();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->redibujos() > antes; }, 3000));
    QTest::mouseClick(menu->menuLateral(), Qt::LeftButton, {}, QPoint(menu->width() - 10, 300));
    EXPECT_FALSE(menu->menuLateral()->abierto());
}

}  // namespace
