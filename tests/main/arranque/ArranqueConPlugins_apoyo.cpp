#include "main/arranque/ArranqueConPlugins.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "apoyo/EsperarTarea.h"
#include "apoyo/TerminarPendientes.h"
#include "autenticacion/RegistroAutenticacion.h"
#include "baseDatosLocal/RegistroBaseDatosLocal.h"
#include "documentosNube/RegistroDocumentosNube.h"
#include "main/arranque/ColocacionSesion.h"
#include "main/arranque/PuertosDelProceso.h"
#include "nucleoNube/NucleoNube.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "servicios/api/NubePredeterminada.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"
#include "servicios/sincronizacion/SincronizadorDatosUsuario.h"

namespace ralvenix::pruebas {
namespace {

QCoro::Task<> sinEspejo() { co_return; }

QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> abrirEn(AperturaCompartida* apertura) {
    IsarService servicio(*apertura);
    auto bd = co_await servicio.openDB();
    co_return bd;
}

}  // namespace

ArranqueConPlugins::ArranqueConPlugins() {
    ajustes.archivoBackendEmbebido = carpeta.archivo("nube.sqlite");
    ajustes.urlFuncionesCuenta = servicioCuenta.url("/funciones").toString().toStdString();
}

ArranqueConPlugins::~ArranqueConPlugins() { cerrarProceso(); }

plugins::TablaPlugins ArranqueConPlugins::tablaPlugins(std::shared_ptr<plugins::IAlmacenSeguro> almacen) {
    using namespace plugins;
    TablaPlugins tabla;
    RegistradorPlugin documentos(tabla, kIdPluginDocumentosNube), autenticacion(tabla, kIdPluginAutenticacion),
        nucleo(tabla, kIdPluginNucleoNube), local(tabla, kIdPluginBaseDatosLocal);
    registrarPluginDocumentosNube(documentos);
    registrarPluginAutenticacion(autenticacion);
    nucleo.publicar<INucleoNube>(std::make_shared<NucleoNube>(std::move(almacen)));
    nucleo.publicar<IFuncionesCuenta>(funcionesCuentaPredeterminadas());
    registrarPluginBaseDatosLocal(local);
    return tabla;
}

UserConfig ArranqueConPlugins::sesionGuardada(bool iniciada, std::int64_t contador) {
    UserConfig c;
    c.id = UserConfig::kIdSesion;
    c.isLogin = iniciada;
    c.status = iniciada ? kEstadoUserLogin : kEstadoUserNotLogin;
    c.rotacionAutomatica = true;
    c.contadorVersionesRev = contador;
    return c;
}

std::string ArranqueConPlugins::respuestaVersion(const std::string& minima) {
    return R"({"minAppVersion":")" + minima +
           R"(","appVersion":"2.10.0","appStoreLink":"ios","playStoreLink":"android","databaseVersion":1})";
}

bool ArranqueConPlugins::esperarHasta(const std::function<bool()>& listo) {
    QDeadlineTimer guarda(std::chrono::seconds(20));
    while (!listo() && !guarda.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return listo();
}

bool ArranqueConPlugins::espejoSinConexion() {
    auto espejo = SincronizadorDatosUsuario::espejo();
    return espejo && espejo->sinConexion();
}

PuertosArranque ArranqueConPlugins::puertos() {
    return puertosDelProceso(tablaPlugins(almacen), ajustes,
                             {apertura.get(), [this] { return carpetaDocumentos; }});
}

void ArranqueConPlugins::cerrarProceso() {
    if (SincronizadorDatosUsuario::espejo()) {
        std::weak_ptr<EspejoNube> espejo = SincronizadorDatosUsuario::espejo();
        SincronizadorDatosUsuario::instalar(nullptr);
        esperarHasta([&] { return espejo.expired(); });
    }
    sesion.reset();
    terminarPendientes();
}

void ArranqueConPlugins::arrancarProceso() {
    cerrarProceso();
    espejos.clear();
    apertura = std::make_unique<AperturaCompartida>();
    QCoreApplication::setApplicationVersion(QString::fromStdString(versionInstalada));
    PuertosArranque p = puertos();
    PuertosSesion puertosSesion = PuertosSesion::delProceso();  // the cloud start-up bound
    puertosSesion.baseDatos = [a = apertura.get()] { return abrirEn(a); };
    // As the program's own: the catalogue's download dates stay as stored.
    puertosSesion.guardarSesion = [a = apertura.get()](UserConfig& r) -> QCoro::Task<> {
        IsarService servicio(*a);
        co_await servicio.guardarSesionConservandoFechasCatalogo(r);
    };
    // A start without the mirror leaves the store's account alone too.
    auto usarCuenta = puertosSesion.usarCuenta;
    puertosSesion.usarCuenta = [this, usarCuenta](std::shared_ptr<plugins::IBaseDatos> bd, std::string uid) {
        return conEspejo ? usarCuenta(std::move(bd), std::move(uid)) : sinEspejo();
    };
    auto iniciarEspejo = puertosSesion.iniciarEspejo;
    puertosSesion.iniciarEspejo = [this, iniciarEspejo](std::shared_ptr<plugins::IBaseDatos> bd, std::string uid) {
        espejos.push_back(uid);
        return conEspejo ? iniciarEspejo(std::move(bd), std::move(uid)) : sinEspejo();
    };
    ResultadoArranque r = esperarTarea(arrancar(std::move(p)));
    QCoreApplication::setApplicationVersion({});
    primeraPantalla = r.primeraPantalla;
    avisoSinNube = r.avisoSinNube;
    // As the program does once the cloud project is up, on this start's store.
    if (conEspejo)
        SincronizadorDatosUsuario::instalar(std::make_shared<EspejoNube>(
            std::make_shared<AlmacenEspejoLocal>(*apertura), baseDatosNube(),
            EspejoNube::Opciones{carpeta.archivo("espejoPendiente.json")}));
    sesion = colocarSesion(std::move(r), std::move(puertosSesion));
}

std::optional<UserConfig> ArranqueConPlugins::guardada() { return esperarTarea(puertos().getUserConfig()); }

void ArranqueConPlugins::guardar(UserConfig c) { esperarTarea(puertos().createUserConfig(std::move(c))); }

namespace {

plugins::ClienteNube clienteEnElArchivo(const std::string& archivo, std::shared_ptr<plugins::IAlmacenSeguro> almacen) {
    plugins::embebido::OpcionesBackend o;
    o.archivo = archivo;
    return esperarTarea(plugins::crearClienteEmbebido(plugins::embebido::BackendEmbebido::abrir(o),
                                                      almacen ? almacen : std::make_shared<plugins::AlmacenSeguroMemoria>()));
}

}  // namespace

std::string ArranqueConPlugins::crearAnaEnLaNube(std::shared_ptr<plugins::IAlmacenSeguro> almacenDeEsteEquipo) {
    plugins::ClienteNube c = clienteEnElArchivo(ajustes.archivoBackendEmbebido, std::move(almacenDeEsteEquipo));
    esperarTarea(c.funcionesCuenta().createUser(kCorreoAna, kClaveAna, "Ana", "555-0100", "Bovino"));
    return esperarTarea(c.autenticacion->iniciarSesion(kCorreoAna, kClaveAna)).uid;
}

plugins::ClienteNube ArranqueConPlugins::anaEnOtroEquipo() {
    plugins::ClienteNube c = clienteEnElArchivo(ajustes.archivoBackendEmbebido, nullptr);
    esperarTarea(c.autenticacion->iniciarSesion(kCorreoAna, kClaveAna));
    return c;
}

void ArranqueConPlugins::sesionConUnProductor(const std::string& uid) {
    UserConfig c = sesionGuardada(true, 5);
    c.idFirebase = uid;
    guardar(c);
    esperarTarea(usarCuentaLocal(esperarTarea(apertura->baseDatos()), uid));
    Productor p;
    p.nombre = "Rancho";
    esperarTarea(IsarService(*apertura).createProductor(p));
}

std::string ArranqueConPlugins::archivoLocal() { return esperarTarea(apertura->baseDatos())->ruta(); }

void ArranqueConPlugins::responderVersion(const std::string& minima) {
    servicioCuenta.encolar({200, respuestaVersion(minima)});
}

}  // namespace ralvenix::pruebas
