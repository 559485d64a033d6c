// The account screens through the shell on an embedded backend: the re-authentication
// dialog (texts, refusals, another account's credentials, the screen each action opens),
// profile changes arriving through the profile listener, the password change and the
// deletion of the account.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "UI/Decoraciones/TarjetaAccion.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Entradas/Telefono/ZilQ_TextInput_Phone.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/apoyo/Inspeccion.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/EsperarTarea.h"
#include "apoyo/FilasDeLaCuenta.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "pantallas/DialogoIniciarSesion.h"
#include "pantallas/PantallaAdministraraCuenta.h"
#include "pantallas/PantallaConfiguracion.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/cuenta/PantallaCambioPerfil.h"
#include "pantallas/menuScreen.h"
#include "pantallas/pantalla_cambiarContrasena.h"
#include "pantallas/pantalla_eliminarUsuario.h"
#include "pantallas/pantalla_inicarSesion.h"
#include "pantallas/pantalla_usuario.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"
#include "sqlite/ConexionSqlite.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

// The sign-in service with chosen refusals; the re-authentication, password change and
// deletion can be held (`retener`) and are counted.
class AutenticacionQueRechaza : public plugins::IAutenticacion {
public:
    explicit AutenticacionQueRechaza(std::shared_ptr<plugins::IAutenticacion> base) : base_(std::move(base)) {}
    QCoro::Task<plugins::UsuarioNube> iniciarSesion(std::string c, std::string p) override {
        return base_->iniciarSesion(std::move(c), std::move(p));
    }
    QCoro::Task<plugins::UsuarioNube> reautenticar(std::string c, std::string p) override {
        ++llamadas;
        co_await retenida();
        auto u = co_await base_->reautenticar(std::move(c), std::move(p));
        co_return u;
    }
    std::optional<plugins::UsuarioNube> usuarioActual() const override { return base_->usuarioActual(); }
    std::optional<std::string> cuentaEliminada() const override { return base_->cuentaEliminada(); }
    QCoro::Task<std::string> tokenIdentidad() override { return base_->tokenIdentidad(); }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string c) override { return base_->enviarCorreoRestablecimiento(c); }
    QCoro::Task<> cambiarContrasena(std::string n) override {
        ++llamadas;
        co_await retenida();
        if (rechazo) throw plugins::ErrorNube(*rechazo, "");
        co_await base_->cambiarContrasena(std::move(n));
    }
    QCoro::Task<std::string> eliminarUsuario() override {
        ++llamadas;
        co_await retenida();
        if (rechazo) throw plugins::ErrorNube(*rechazo, "");
        auto token = co_await base_->eliminarUsuario();
        co_return token;
    }
    QCoro::Task<> cerrarSesion() override { return base_->cerrarSesion(); }
    std::optional<std::string> rechazo;
    bool retener = false;
    int llamadas = 0;

private:
    QCoro::Task<> retenida() const {
        while (retener) co_await esperarDurante(std::chrono::milliseconds(10));
    }

    std::shared_ptr<plugins::IAutenticacion> base_;
};

// The account functions with deleteUser under control: held while `retener`, answered
// with `rechazo`, left without an answer `sinRespuesta` times, or done but its answer lost
// `respuestaPerdida` times; its calls are counted.
class FuncionesControladas : public plugins::IFuncionesCuenta {
public:
    explicit FuncionesControladas(std::shared_ptr<plugins::IFuncionesCuenta> base) : base_(std::move(base)) {}
    QCoro::Task<plugins::RespuestaFuncion> llamar(std::string f, std::optional<Mapa> cuerpo,
                                                  std::string token) override {
        if (f == "deleteUser") {
            ++borrados;
            while (retener) co_await esperarDurante(std::chrono::milliseconds(10));
            if (sinRespuesta > 0) {
                --sinRespuesta;
                throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
            }
            if (rechazo) co_return *rechazo;
        }
        auto r = co_await base_->llamar(f, std::move(cuerpo), std::move(token));
        if (f == "deleteUser" && respuestaPerdida > 0) {
            --respuestaPerdida;
            throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
        }
        co_return r;
    }
    std::optional<plugins::RespuestaFuncion> rechazo;
    int sinRespuesta = 0;
    int respuestaPerdida = 0;
    bool retener = false;
    int borrados = 0;

private:
    std::shared_ptr<plugins::IFuncionesCuenta> base_;
};

constexpr const char* kCorreo = "ana@ejemplo.com";
constexpr const char* kClave = "Clave123";

class CuentaTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.crearCuenta("jefa@ejemplo.com", "Jefa1234", "Jefa Uno");  // the first account administers
        e.crearCuenta(kCorreo, kClave, "Ana Lopez");
        uid = e.entrarComo(kCorreo, kClave);
        auto m = std::make_unique<menuScreen>();
        menu = m.get();
        e.marco()->abrirEncima(std::move(m));
        ASSERT_TRUE(esperarQue([&] { return e.sistema().userConfig.name.value_or("") == std::string("Ana Lopez"); }));
    }

    // The account administration screen, through the settings card "Cuenta".
    PantallaAdministraraCuenta* abrirAdministracion() {
        menu->elegirPagina(3);
        VentanaPrueba::procesar();
        dynamic_cast<PantallaConfiguracion*>(menu->pagina())->tarjeta(QStringLiteral("Cuenta"))->click();
        VentanaPrueba::procesar();
        return dynamic_cast<PantallaAdministraraCuenta*>(e.marco()->pantallaActual());
    }
    DialogoIniciarSesion* dialogo() { return dynamic_cast<DialogoIniciarSesion*>(dialogoSuperior(e.marco())); }
    // Presses the action of `texto` on `pantalla` and answers the dialog.
    DialogoIniciarSesion* reautenticar(QWidget* pantalla, const QString& texto, const QString& correo,
                                       const QString& clave) {
        botonCon(pantalla, texto)->click();
        VentanaPrueba::procesar();
        DialogoIniciarSesion* d = dialogo();
        if (!d) return nullptr;
        QTest::keyClicks(d->campoCorreo()->edicion(), correo);
        QTest::keyClicks(d->campoContrasena()->edicion(), clave);
        esperarTarea(d->continuar());
        VentanaPrueba::procesar();
        return d;
    }
    // The one "ERROR" dialog shown, its texts; it is then closed.
    QStringList cerrarError() {
        VentanaPrueba::procesar();
        DialogoEnVentana* d = dialogoSuperior(e.marco());
        if (!d || !textosDe(d).contains(QStringLiteral("ERROR"))) return {};
        QStringList t = textosDe(d);
        botonCon(d, QStringLiteral("Aceptar"))->click();
        VentanaPrueba::procesar();
        return t;
    }
    template <class T>
    T* arriba() {
        return dynamic_cast<T*>(e.marco()->pantallaActual());
    }
    // A screen opened as a successful re-authentication opens it.
    template <class T>
    T* abrirConCredencial() {
        auto p = std::make_unique<T>(plugins::UsuarioNube{uid, kCorreo});
        T* pantalla = p.get();
        e.marco()->abrirEncima(std::move(p));
        return pantalla;
    }
    // The screens' sign-in service becomes a controllable one over the backend's.
    std::shared_ptr<AutenticacionQueRechaza> autenticacionControlada() {
        auto controlada = std::make_shared<AutenticacionQueRechaza>(e.cliente.autenticacion);
        puertosPantallas().autenticacion = controlada;
        return controlada;
    }
    // The same for the screens' account functions.
    std::shared_ptr<FuncionesControladas> funcionesControladas() {
        auto controladas = std::make_shared<FuncionesControladas>(e.cliente.funciones);
        puertosPantallas().funciones = controladas;
        return controladas;
    }
    // Whether the account still signs in, on another machine.
    bool laCuentaEntra() {
        plugins::ClienteNube otro = e.clienteDeOtroEquipo();
        try {
            return esperarTarea(otro.autenticacion->iniciarSesion(kCorreo, kClave)).uid == uid;
        } catch (const plugins::ErrorNube&) {
            return false;
        }
    }

    EntornoPantallas e;
    std::string uid;
    menuScreen* menu = nullptr;
};

TEST_F(CuentaTest, CadaAccionAbreElDialogoConSuTexto) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    ASSERT_NE(p, nullptr);
    const std::pair<const char*, const char*> casos[] = {
        {"Actualizar Nombre", "Para poder cambiar el Nombre del usuario se requiere iniciar sesión nuevamente."},
        {"Actualizar Teléfono", "Para poder cambiar el Teléfono del usuario se requiere iniciar sesión nuevamente."},
        {"Eliminar Cuenta", "¡Hola! Antes de eliminar tu cuenta, necesitas iniciar sesión para confirmar la "
                            "eliminación. Esto nos ayuda a asegurarnos de que solo tú puedas eliminar tu cuenta y que "
                            "sea una decisión consciente. Por favor, inicia sesión con tu correo y contraseña y luego "
                            "podrás proceder con la eliminación. ¡Gracias por ser parte de nuestra comunidad!"},
    };
    for (const auto& [boton, texto] : casos) {
        botonCon(p, QString::fromUtf8(boton))->click();
        VentanaPrueba::procesar();
        ASSERT_NE(dialogo(), nullptr) << boton;
        EXPECT_TRUE(textosDe(dialogo()).contains(QString::fromUtf8(texto))) << boton;
        dialogo()->cerrarSinValor();  // as a tap outside
        VentanaPrueba::procesar();
    }
    // The summary screen's own button texts lead to the same dialog.
    abrirEncima(p, std::make_unique<pantalla_usuario>());
    botonCon(e.marco()->pantallaActual(), QStringLiteral("Actualizar teléfono"))->click();
    VentanaPrueba::procesar();
    ASSERT_NE(dialogo(), nullptr);
    EXPECT_TRUE(textosDe(dialogo()).contains(
        QStringLiteral("Para poder cambiar el Teléfono del usuario se requiere iniciar sesión nuevamente.")));
}

// Narrow enough for the cards to stack and the page to scroll: the room the scroll bar
// takes comes off the profile card, and the page never scrolls sideways.
TEST_F(CuentaTest, EstrechaSoloSeDesplazaHaciaAbajo) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    ASSERT_NE(p, nullptr);
    for (int ancho : {600, 700, 951}) {
        SCOPED_TRACE(ancho);
        e.ventana->ventana->resize(ancho, 720);
        VentanaPrueba::procesar();
        auto* area = hijosDeTipo<QScrollArea>(p).front();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(p->perfil()->geometry().right(), area->viewport()->width());
    }
}

TEST_F(CuentaTest, ContrasenaEquivocadaDejaElDialogoAbierto) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    DialogoIniciarSesion* d = reautenticar(p, QStringLiteral("Actualizar Nombre"), kCorreo, QStringLiteral("Otra1234"));
    EXPECT_TRUE(cerrarError().contains(QStringLiteral(
        "Credenciales invalidas por favor de revisar que su usuario y contraseña sean correctos.")));
    ASSERT_EQ(dialogo(), d);
    EXPECT_EQ(d->campoCorreo()->edicion()->text(), QString::fromUtf8(kCorreo));
    EXPECT_EQ(d->campoContrasena()->edicion()->text(), QStringLiteral("Otra1234"));
    EXPECT_EQ(e.marco()->pantallaActual(), p);
}

TEST_F(CuentaTest, OtraCuentaEsUsuarioIncorrectoYSigueLaPrimera) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    reautenticar(p, QStringLiteral("Actualizar Correo"), QStringLiteral("jefa@ejemplo.com"), QStringLiteral("Jefa1234"));
    EXPECT_TRUE(cerrarError().contains(QStringLiteral("Usuario incorrecto")));
    EXPECT_EQ(e.marco()->pantallaActual(), p);
    EXPECT_EQ(e.cliente.autenticacion->usuarioActual()->uid, uid);
    EXPECT_EQ(e.sistema().userConfig.idFirebase, uid);
}

TEST_F(CuentaTest, ContrasenaCortaEnElDialogoYSeisCaracteresPasan) {
    e.crearCuenta("seis@ejemplo.com", "Abc123", "Seis Letras");
    uid = e.entrarComo("seis@ejemplo.com", "Abc123");
    PantallaAdministraraCuenta* p = abrirAdministracion();
    DialogoIniciarSesion* d = reautenticar(p, QStringLiteral("Actualizar Contraseña"), QStringLiteral("seis@ejemplo.com"),
                                           QStringLiteral("Abc12"));
    EXPECT_EQ(d->campoContrasena()->mensaje(), QStringLiteral("Contraseña muy corta"));
    QTest::keyClick(d->campoContrasena()->edicion(), Qt::Key_3);
    esperarTarea(d->continuar());
    VentanaPrueba::procesar();
    EXPECT_NE(arriba<pantalla_cambiarContrasena>(), nullptr);
}

TEST_F(CuentaTest, LasCredencialesCorrectasAbrenLaPantallaDeCadaAccion) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    const std::pair<const char*, std::function<bool(QWidget*)>> casos[] = {
        {"Actualizar Nombre",
         [](QWidget* w) {
             auto* c = dynamic_cast<PantallaCambioPerfil*>(w);
             return c && c->cambio() == cuenta::CambioPerfil::nombre;
         }},
        {"Actualizar Correo",
         [](QWidget* w) {
             auto* c = dynamic_cast<PantallaCambioPerfil*>(w);
             return c && c->cambio() == cuenta::CambioPerfil::correo;
         }},
        {"Actualizar Teléfono",
         [](QWidget* w) {
             auto* c = dynamic_cast<PantallaCambioPerfil*>(w);
             return c && c->cambio() == cuenta::CambioPerfil::telefono;
         }},
        {"Actualizar Contraseña", [](QWidget* w) { return dynamic_cast<pantalla_cambiarContrasena*>(w) != nullptr; }},
        {"Eliminar Cuenta", [](QWidget* w) { return dynamic_cast<pantalla_eliminarUsuario*>(w) != nullptr; }},
    };
    for (const auto& [boton, esLaPantalla] : casos) {
        reautenticar(p, QString::fromUtf8(boton), QStringLiteral("  ana@ejemplo.com "), QString::fromUtf8(kClave));
        EXPECT_EQ(dialogo(), nullptr) << boton;
        QWidget* abierta = e.marco()->pantallaActual();
        EXPECT_TRUE(esLaPantalla(abierta)) << boton;
        cerrarPantalla(abierta);
        VentanaPrueba::procesar();
        ASSERT_EQ(e.marco()->pantallaActual(), p);
    }
}

TEST_F(CuentaTest, UnCambioDeNombreRedibujaAmbasPantallasSinReabrirlas) {
    PantallaAdministraraCuenta* administracion = abrirAdministracion();
    auto u = std::make_unique<pantalla_usuario>();
    pantalla_usuario* resumen = u.get();
    abrirEncima(administracion, std::move(u));
    reautenticar(resumen, QStringLiteral("Actualizar Nombre"), kCorreo, kClave);
    auto* cambio = arriba<PantallaCambioPerfil>();
    ASSERT_NE(cambio, nullptr);
    cambio->campo()->controlador().fijarTexto(QStringLiteral("Peña"));
    esperarTarea(cambio->guardar());
    EXPECT_EQ(cambio->campo()->mensaje(), QStringLiteral("Por favor, sólo letras y números"));
    cambio->campo()->controlador().fijarTexto(QStringLiteral(" Ana Maria "));
    esperarTarea(cambio->guardar());
    EXPECT_TRUE(cambio->hecho());
    ASSERT_TRUE(esperarQue([&] { return resumen->valor(0) == QStringLiteral("Ana Maria"); }));
    EXPECT_EQ(administracion->nombreMostrado(), QStringLiteral("Ana Maria"));
    botonCon(cambio, QStringLiteral("Continuar"))->click();
    VentanaPrueba::procesar();
    EXPECT_EQ(e.marco()->pantallaActual(), resumen);
}

TEST_F(CuentaTest, TrasCambiarElCorreoSeEntraConElNuevo) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    reautenticar(p, QStringLiteral("Actualizar Correo"), kCorreo, kClave);
    auto* cambio = arriba<PantallaCambioPerfil>();
    ASSERT_NE(cambio, nullptr);
    QTest::keyClicks(cambio->campo()->edicion(), QStringLiteral("jefa@ejemplo.com"));
    esperarTarea(cambio->guardar());  // taken: the service's body under "ERROR"
    const QStringList error = cerrarError();
    EXPECT_EQ(error.size(), 2) << error.join('|').toStdString();
    EXPECT_FALSE(cambio->hecho());
    EXPECT_EQ(cambio->campo()->edicion()->text(), QStringLiteral("jefa@ejemplo.com"));
    cambio->campo()->controlador().fijarTexto(QStringLiteral("ana.nueva@ejemplo.com"));
    esperarTarea(cambio->guardar());
    EXPECT_TRUE(cambio->hecho());
    ASSERT_TRUE(esperarQue([&] { return p->correoMostrado() == QStringLiteral("ana.nueva@ejemplo.com"); }));
    esperarTarea(e.cliente.autenticacion->cerrarSesion());
    EXPECT_EQ(esperarTarea(e.cliente.autenticacion->iniciarSesion("ana.nueva@ejemplo.com", kClave)).uid, uid);
}

TEST_F(CuentaTest, TelefonoSinDigitosEsNumeroInvalido) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    reautenticar(p, QStringLiteral("Actualizar Teléfono"), kCorreo, kClave);
    auto* cambio = arriba<PantallaCambioPerfil>();
    ASSERT_NE(cambio, nullptr);
    esperarTarea(cambio->guardar());
    EXPECT_EQ(cambio->campo()->mensaje(), QStringLiteral("numero invalido"));
    QTest::keyClicks(cambio->campo()->edicion(), QStringLiteral("5512345678"));
    esperarTarea(cambio->guardar());
    EXPECT_TRUE(cambio->hecho());
    ASSERT_TRUE(esperarQue([&] { return e.sistema().userConfig.phone.value_or("") == std::string("+525512345678"); }));
}

TEST_F(CuentaTest, CambioDeContrasenaYSusReglas) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    reautenticar(p, QStringLiteral("Actualizar Contraseña"), kCorreo, kClave);
    auto* pantalla = arriba<pantalla_cambiarContrasena>();
    ASSERT_NE(pantalla, nullptr);
    QTest::keyClicks(pantalla->campoContrasena()->edicion(), QStringLiteral("Nueva1234"));
    QTest::keyClicks(pantalla->campoRepetida()->edicion(), QStringLiteral("Nueva1235"));
    esperarTarea(pantalla->guardar());
    EXPECT_EQ(pantalla->campoContrasena()->mensaje(), QStringLiteral("La contraseña no coincide"));
    EXPECT_EQ(pantalla->campoRepetida()->mensaje(), QStringLiteral("La contraseña no coincide"));
    pantalla->campoRepetida()->controlador().fijarTexto(QStringLiteral("Nueva1234"));
    esperarTarea(pantalla->guardar());
    EXPECT_TRUE(pantalla->hecho());
    esperarTarea(e.cliente.autenticacion->cerrarSesion());
    EXPECT_EQ(esperarTarea(e.cliente.autenticacion->iniciarSesion(kCorreo, "Nueva1234")).uid, uid);
    esperarTarea(e.cliente.autenticacion->cerrarSesion());
    EXPECT_THROW(esperarTarea(e.cliente.autenticacion->iniciarSesion(kCorreo, kClave)), plugins::ErrorNube);
}

TEST_F(CuentaTest, CambioDeContrasenaRechazadoAvisaYNoCambiaNada) {
    auto rechaza = autenticacionControlada();
    auto* pantalla = abrirConCredencial<pantalla_cambiarContrasena>();
    rechaza->rechazo = plugins::codigoNube::kRequiereInicioReciente;
    QTest::keyClicks(pantalla->campoContrasena()->edicion(), QStringLiteral("Nueva1234"));
    QTest::keyClicks(pantalla->campoRepetida()->edicion(), QStringLiteral("Nueva1234"));
    esperarTarea(pantalla->guardar());
    EXPECT_TRUE(cerrarError().contains(QStringLiteral("Error: requires-recent-login")));
    EXPECT_FALSE(pantalla->hecho());
    EXPECT_FALSE(pantalla->ocupado());
    esperarTarea(e.cliente.autenticacion->cerrarSesion());
    EXPECT_EQ(esperarTarea(e.cliente.autenticacion->iniciarSesion(kCorreo, kClave)).uid, uid);
}

TEST_F(CuentaTest, CancelarLaEliminacionNoCambiaNada) {
    PantallaAdministraraCuenta* p = abrirAdministracion();
    reautenticar(p, QStringLiteral("Eliminar Cuenta"), kCorreo, kClave);
    auto* pantalla = arriba<pantalla_eliminarUsuario>();
    ASSERT_NE(pantalla, nullptr);
    botonCon(pantalla, QStringLiteral("Cancelar"))->click();
    VentanaPrueba::procesar();
    EXPECT_EQ(e.marco()->pantallaActual(), p);
    EXPECT_EQ(e.cliente.autenticacion->usuarioActual()->uid, uid);
}

TEST_F(CuentaTest, EliminarBorraLaCuentaSuPerfilYLosDatosLocales) {
    Productor productor;
    productor.nombre = "Rancho";
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    // A document deep in the account's cloud tree, which the super administrator can list.
    const std::string sincronizadas = "user/" + uid + "/datosSincronizados/dietas/registros";
    esperarTarea(e.cliente.baseDatos().coleccion(sincronizadas).agregar(Mapa{{"nombre", "Dieta"}}));
    auto admin = esperarTarea(
        plugins::crearClienteEmbebido(e.backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    esperarTarea(admin.autenticacion->iniciarSesion("jefa@ejemplo.com", "Jefa1234"));
    ASSERT_EQ(esperarTarea(admin.baseDatos().coleccion(sincronizadas).obtener()).documentos.size(), 1u);
    PantallaAdministraraCuenta* p = abrirAdministracion();
    reautenticar(p, QStringLiteral("Eliminar Cuenta"), kCorreo, kClave);
    auto* pantalla = arriba<pantalla_eliminarUsuario>();
    ASSERT_NE(pantalla, nullptr);
    auto tarea = pantalla->eliminar();
    ASSERT_TRUE(esperarQue([&] { return pantalla->hecho(); }));
    esperarTarea(std::move(tarea));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(arriba<pantalla_inicarSesion>(), nullptr);
    EXPECT_EQ(e.marco()->profundidad(), 1);
    EXPECT_TRUE(esperarTarea(puertosPantallas().isar().getAllProductores()).empty());
    EXPECT_EQ(e.sistema().userConfig.idFirebase.value_or(""), "");
    EXPECT_THROW(esperarTarea(e.cliente.autenticacion->iniciarSesion(kCorreo, kClave)), plugins::ErrorNube);
    // The administrator no longer finds the profile nor what lay under it.
    EXPECT_FALSE(esperarTarea(admin.baseDatos().documento("user/" + uid).obtener()).existe);
    EXPECT_TRUE(esperarTarea(admin.baseDatos().coleccion(sincronizadas).obtener()).documentos.empty());
}

namespace {

std::string textoDe(const std::string& archivo) {
    std::ifstream f(archivo);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// After the cloud confirmed, nothing of the account stays on the machine: no row of it in
// the store file, none of its waiting or set-aside writes in the outbox files (another
// account's stay).
TEST_F(CuentaTest, EliminarNoDejaNadaDeLaCuentaEnElArchivoNiEnLaBandeja) {
    const std::string bandeja = e.carpeta.filePath(QStringLiteral("espejoPendiente.json")).toStdString();
    {
        BandejaSalida previa(bandeja);
        previa.poner({"user/" + uid + "/datosSincronizados/productores/registros/p1", false, false, Mapa{{"nombre", "A"}}});
        previa.poner({"user/otra/datosSincronizados/productores/registros/p2", false, false, Mapa{{"nombre", "B"}}});
        // Refused for good earlier: set aside, the account's and another's.
        previa.apartar(EscrituraPendiente{"user/" + uid + "/datosSincronizados/dietas/registros/d1", false, false,
                                          Mapa{{"nombre", "D"}}},
                       "permiso denegado");
        previa.apartar(EscrituraPendiente{"user/otra/datosSincronizados/dietas/registros/d2", false, false,
                                          Mapa{{"nombre", "E"}}},
                       "permiso denegado");
    }
    const std::string apartadas = bandeja + ".apartadas";
    SincronizadorDatosUsuario::instalar(
        std::make_shared<EspejoNube>(std::make_shared<AlmacenEspejoLocal>(*e.apertura), e.cliente.baseDatos(),
                                     EspejoNube::Opciones{bandeja}));
    Productor productor;
    productor.nombre = "Rancho";
    productor.correo = "rancho@ejemplo.com";
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    const std::string archivo = esperarTarea(puertosPantallas().isar().openDB())->ruta();
    ASSERT_GT(filasDeLaCuenta(archivo, uid), 0);
    ASSERT_NE(textoDe(bandeja).find(uid), std::string::npos);

    auto* pantalla = abrirConCredencial<pantalla_eliminarUsuario>();
    esperarTarea(pantalla->eliminar());
    SincronizadorDatosUsuario::instalar(nullptr);
    EXPECT_NE(arriba<pantalla_inicarSesion>(), nullptr);
    EXPECT_EQ(filasDeLaCuenta(archivo, uid), 0);
    EXPECT_EQ(textoDe(bandeja).find(uid), std::string::npos);
    EXPECT_NE(textoDe(bandeja).find("user/otra/"), std::string::npos);
    EXPECT_EQ(textoDe(apartadas).find(uid), std::string::npos);
    EXPECT_NE(textoDe(apartadas).find("user/otra/"), std::string::npos);
}

// After a deletion neither SQLite file, the local store nor the embedded backend (nor
// their write-ahead logs), holds the account's e-mail or id in any page: what was deleted is
// zeroed, earlier versions of its records included, and the backend's change log no longer
// names its documents. Another account's stay.
TEST_F(CuentaTest, EliminarNoDejaSuCorreoNiSuIdEnLosArchivosSqlite) {
    // Records here and in the cloud, some changed more than once, and a failed sign-in.
    for (const char* nombre : {"Rancho", "Rancho Grande"}) {
        Productor productor;
        productor.nombre = nombre;
        esperarTarea(puertosPantallas().isar().createProductor(productor));
    }
    const std::string registros = "user/" + uid + "/datosSincronizados/dietas/registros/d";
    for (int i = 0; i < 4; ++i)
        esperarTarea(e.cliente.baseDatos()
                         .documento(registros + std::to_string(i % 2))
                         .establecer(Mapa{{"nombre", "Dieta " + std::to_string(i)}, {"autor", std::string(kCorreo)}}));
    EXPECT_EQ(esperarTarea(e.cliente.funcionesCuenta().changeUsername("Ana Maria", uid)).estado, 200);
    EXPECT_THROW(esperarTarea(e.clienteDeOtroEquipo().autenticacion->iniciarSesion(kCorreo, "Otra1234")),
                 plugins::ErrorNube);
    const std::string local = esperarTarea(puertosPantallas().isar().openDB())->ruta();
    const std::string nube = e.backend->opciones().archivo;
    const auto contiene = [](const std::string& archivo, const std::string& dato) {
        return textoDe(archivo).find(dato) != std::string::npos ||
               textoDe(archivo + "-wal").find(dato) != std::string::npos;
    };
    ASSERT_TRUE(contiene(local, uid) && contiene(local, kCorreo));
    ASSERT_TRUE(contiene(nube, uid) && contiene(nube, kCorreo));

    auto* pantalla = abrirConCredencial<pantalla_eliminarUsuario>();
    esperarTarea(pantalla->eliminar());
    ASSERT_NE(arriba<pantalla_inicarSesion>(), nullptr);
    for (const std::string& archivo : {local, nube})
        for (const std::string& dato : {std::string(kCorreo), uid}) {
            SCOPED_TRACE(archivo + ": " + dato);
            EXPECT_FALSE(contiene(archivo, dato));
        }
    EXPECT_TRUE(contiene(nube, "jefa@ejemplo.com"));
}

// Until the account service confirms the deletion nothing changes: a refusal or a request
// left without an answer is told, the account, its cloud records and this machine's stay,
// and "Aceptar" tries again; once the service confirms, all of them are gone.
TEST_F(CuentaTest, UnaEliminacionQueFallaNoCambiaNadaYSePuedeReintentar) {
    Productor productor;
    productor.nombre = "Rancho";
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    const std::string dieta = "user/" + uid + "/datosSincronizados/dietas/registros/d1";
    esperarTarea(e.cliente.baseDatos().documento(dieta).establecer(Mapa{{"nombre", "Dieta"}}));
    auto funciones = funcionesControladas();
    auto* pantalla = abrirConCredencial<pantalla_eliminarUsuario>();
    const QString noSeElimino = QStringLiteral("No se pudo eliminar tu cuenta; inténtalo de nuevo.\n\n");
    const struct {
        const char* caso;
        std::function<void()> fallar;
        QString dice;
    } fallos[] = {
        {"sin respuesta", [&] { funciones->sinRespuesta = 1; }, noSeElimino + QStringLiteral("No se pueden alcanzar los datos de la nube en este momento; inténtalo más tarde.")},
        {"rechazada",
         [&] { funciones->rechazo = plugins::RespuestaFuncion{401, "Vuelve a iniciar sesión para hacer este cambio."}; },
         noSeElimino + QStringLiteral("Vuelve a iniciar sesión para hacer este cambio.")},
    };
    for (const auto& f : fallos) {
        SCOPED_TRACE(f.caso);
        f.fallar();
        esperarTarea(pantalla->eliminar());
        EXPECT_TRUE(cerrarError().contains(f.dice));
        funciones->rechazo.reset();
        EXPECT_FALSE(pantalla->hecho());
        EXPECT_FALSE(pantalla->ocupado());
        EXPECT_EQ(e.marco()->pantallaActual(), pantalla);
        EXPECT_EQ(e.sistema().userConfig.idFirebase, uid);
        EXPECT_EQ(esperarTarea(puertosPantallas().isar().getAllProductores()).size(), 1u);
        EXPECT_TRUE(esperarTarea(e.cliente.baseDatos().documento(dieta).obtener()).existe);
        EXPECT_TRUE(laCuentaEntra());
    }

    auto tarea = pantalla->eliminar();
    ASSERT_TRUE(esperarQue([&] { return pantalla->hecho(); }));
    esperarTarea(std::move(tarea));
    EXPECT_EQ(funciones->borrados, 3);
    EXPECT_NE(arriba<pantalla_inicarSesion>(), nullptr);
    EXPECT_FALSE(laCuentaEntra());
    EXPECT_TRUE(esperarTarea(puertosPantallas().isar().getAllProductores()).empty());
    auto admin = e.clienteDeOtroEquipo();
    esperarTarea(admin.autenticacion->iniciarSesion("jefa@ejemplo.com", "Jefa1234"));
    EXPECT_FALSE(esperarTarea(admin.baseDatos().documento("user/" + uid).obtener()).existe);
}

// The service deleted the account but its answer was lost: the screen offers to try again.
// By the retry the session must be renewed, and the renewal finds the account gone: that is
// the confirmation, and this machine lets go of the account as after a confirmed deletion.
TEST_F(CuentaTest, ElReintentoTrasUnaRespuestaPerdidaSabeQueLaCuentaYaNoExisteYTermina) {
    Productor productor;
    productor.nombre = "Rancho";
    esperarTarea(puertosPantallas().isar().createProductor(productor));
    const std::string archivo = esperarTarea(puertosPantallas().isar().openDB())->ruta();
    // This machine's sign-in on the same backend file, with a clock the test moves.
    auto desfase = std::make_shared<std::int64_t>(0);
    plugins::embebido::OpcionesBackend o = e.backend->opciones();
    o.reloj = [desfase, reloj = o.reloj] { return reloj() + *desfase; };
    auto backend = plugins::embebido::BackendEmbebido::abrir(o);
    plugins::ClienteNube cliente =
        esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    esperarTarea(cliente.autenticacion->iniciarSesion(kCorreo, kClave));
    puertosPantallas().autenticacion = cliente.autenticacion;
    auto funciones = std::make_shared<FuncionesControladas>(cliente.funciones);
    puertosPantallas().funciones = funciones;
    auto* pantalla = abrirConCredencial<pantalla_eliminarUsuario>();

    funciones->respuestaPerdida = 1;
    esperarTarea(pantalla->eliminar());
    EXPECT_FALSE(cerrarError().isEmpty());
    EXPECT_FALSE(laCuentaEntra());  // done in the cloud
    EXPECT_EQ(esperarTarea(puertosPantallas().isar().getAllProductores()).size(), 1u);

    *desfase += 2LL * 3600 * 1'000'000;  // the identity token has expired meanwhile
    esperarTarea(pantalla->eliminar());
    EXPECT_TRUE(cerrarError().isEmpty());
    EXPECT_EQ(funciones->borrados, 1);
    EXPECT_NE(arriba<pantalla_inicarSesion>(), nullptr);
    EXPECT_EQ(filasDeLaCuenta(archivo, uid), 0);
    EXPECT_EQ(e.sistema().userConfig.idFirebase.value_or(""), "");
    EXPECT_FALSE(cliente.autenticacion->usuarioActual());
}

TEST_F(CuentaTest, UnSegundoContinuarMientrasSeCompruebaNoHaceNada) {
    auto controlada = autenticacionControlada();
    PantallaAdministraraCuenta* p = abrirAdministracion();
    const int profundidad = e.marco()->profundidad();
    botonCon(p, QStringLiteral("Actualizar Nombre"))->click();
    VentanaPrueba::procesar();
    DialogoIniciarSesion* d = dialogo();
    ASSERT_NE(d, nullptr);
    QTest::keyClicks(d->campoCorreo()->edicion(), QString::fromUtf8(kCorreo));
    QTest::keyClicks(d->campoContrasena()->edicion(), QString::fromUtf8(kClave));
    controlada->retener = true;
    auto primera = d->continuar();
    ASSERT_TRUE(d->comprobando());
    botonCon(d, QStringLiteral("Continuar"))->click();
    QTest::keyClick(d->campoContrasena()->edicion(), Qt::Key_Return);
    VentanaPrueba::procesar();
    controlada->retener = false;
    esperarTarea(std::move(primera));
    VentanaPrueba::procesar();
    EXPECT_EQ(controlada->llamadas, 1);
    EXPECT_NE(arriba<PantallaCambioPerfil>(), nullptr);
    EXPECT_EQ(e.marco()->profundidad(), profundidad + 1);
}

// While an account screen waits for the sign-in service, its action starts nothing again.
TEST_F(CuentaTest, MientrasUnaPantallaEstaOcupadaNadaEmpiezaDeNuevo) {
    auto controlada = autenticacionControlada();
    auto funciones = funcionesControladas();
    // Each ends without an answer, changing nothing.
    controlada->rechazo = plugins::codigoNube::kNoDisponible;
    using Abierta = std::pair<PantallaCuenta*, std::function<QCoro::Task<>()>>;
    const std::function<Abierta()> casos[] = {
        [&] {
            auto* p = abrirConCredencial<pantalla_cambiarContrasena>();
            QTest::keyClicks(p->campoContrasena()->edicion(), QStringLiteral("Nueva1234"));
            QTest::keyClicks(p->campoRepetida()->edicion(), QStringLiteral("Nueva1234"));
            return Abierta{p, [p] { return p->guardar(); }};
        },
        [&] {
            auto* p = abrirConCredencial<pantalla_eliminarUsuario>();
            return Abierta{p, [p] { return p->eliminar(); }};
        },
    };
    for (const auto& abrir : casos) {
        const auto [pantalla, accion] = abrir();
        controlada->llamadas = funciones->borrados = 0;
        controlada->retener = funciones->retener = true;
        funciones->sinRespuesta = 1;
        auto primera = accion();
        ASSERT_TRUE(pantalla->ocupado());
        esperarTarea(accion());
        controlada->retener = funciones->retener = false;
        esperarTarea(std::move(primera));
        EXPECT_TRUE(cerrarError().join('\n').contains(QStringLiteral("No se pueden alcanzar los datos de la nube en este momento; inténtalo más tarde.")));
        EXPECT_EQ(controlada->llamadas + funciones->borrados, 1);
        EXPECT_FALSE(pantalla->ocupado());
    }
    EXPECT_EQ(e.sistema().userConfig.idFirebase, uid);
}

}  // namespace
