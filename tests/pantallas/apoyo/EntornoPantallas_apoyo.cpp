#include "pantallas/apoyo/EntornoPantallas.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "almacenSeguro/AlmacenSeguroMemoria.h"
#include "apoyo/EsperarFinDelEspejo.h"
#include "apoyo/EsperarTarea.h"
#include "baseDatosLocal/FabricaBaseDatosSqlite.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "plugins/nube/ContratoNube_apoyo.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"
#include "servicios/sincronizacion/AlmacenEspejoLocal.h"

namespace ralvenix::pruebas {

EntornoPantallas::EntornoPantallas(QSize tamano, bool oscuro, bool espejoReal, NubeDelEspejo nubeDelEspejo,
                                   std::vector<plugins::DocumentoInicialNube> iniciales,
                                   plugins::pruebas::FabricaNube* fabrica)
    : fabrica_(fabrica) {
    if (fabrica_) {
        cliente = fabrica_->cliente();
    } else {
        plugins::embebido::OpcionesBackend o;
        o.archivo = carpeta.filePath(QStringLiteral("nube.sqlite")).toStdString();
        o.costeHash = plugins::embebido::CosteHash::minimo();
        o.documentosIniciales = std::move(iniciales);
        backend = plugins::embebido::BackendEmbebido::abrir(o);
        cliente = esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
    }
    fijarDocumentosNube(cliente.documentos);

    apertura = std::make_unique<AperturaCompartida>();
    const std::string documentos = carpeta.filePath(QStringLiteral("Documentos")).toStdString();
    apertura->configurar({std::make_shared<plugins::FabricaBaseDatosSqlite>(), coleccionesLocales(),
                          [documentos] { return documentos; }});
    UserConfig inicial;
    inicial.id = UserConfig::kIdSesion;
    inicial.status = kEstadoUserNotLogin;
    esperarTarea(IsarService(*apertura).createUserConfig(inicial));

    PuertosSesion sesion = puertosSesionInertes();
    auto espejo = espejo_;
    AperturaCompartida* ap = apertura.get();
    if (espejoReal)
        this->espejo = std::make_shared<EspejoNube>(
            std::make_shared<AlmacenEspejoLocal>(*apertura),
            nubeDelEspejo ? plugins::BaseDatosNube(nubeDelEspejo(cliente.documentos)) : cliente.baseDatos(),
            EspejoNube::Opciones{});
    // As at start-up: the store turns to the account's records before the mirror starts.
    sesion.baseDatos = [ap]() -> QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> {
        IsarService isar(*ap);
        auto bd = co_await isar.openDB();
        co_return bd;
    };
    sesion.usarCuenta = [](std::shared_ptr<plugins::IBaseDatos> bd, std::string id) -> QCoro::Task<> {
        if (bd) co_await usarCuentaLocal(std::move(bd), std::move(id));
    };
    sesion.iniciarEspejo = [espejo, real = this->espejo](std::shared_ptr<plugins::IBaseDatos>,
                                                         std::string id) -> QCoro::Task<> {
        espejo->push_back(id);
        if (!real) co_return;
        std::optional<std::string> uid;
        if (!id.empty()) uid = id;
        co_await real->iniciar(uid);
    };
    sesion.guardarSesion = [ap](UserConfig& r) -> QCoro::Task<> {
        co_await IsarService(*ap).guardarSesionConservandoFechasCatalogo(r);
    };
    sesion.aplicarOrientacion = [orientaciones = orientaciones_](bool todas) -> QCoro::Task<> {
        orientaciones->push_back(todas);
        co_return;
    };
    sesion.nube = baseDatosNube;
    ventana = std::make_unique<VentanaPrueba>(tamano, oscuro, std::move(sesion));

    PuertosPantallas p = puertosPantallas();
    p.apertura = apertura.get();
    p.autenticacion = cliente.autenticacion;
    p.funciones = cliente.funciones;
    p.nube = baseDatosNube;
    p.lanzador = lanzador;
    p.ajustes = AjustesDespliegue{};
    p.ajustes.paginasWeb = {{"inicio", "https://ejemplo.com/"}, {"contacto", "https://ejemplo.com/contacto"}};
    p.limites = LimitesInicioSesion{};
    p.actualizarCatalogo = nullptr;
    fijarPuertosPantallas(std::move(p));
}

EntornoPantallas::~EntornoPantallas() {
    if (espejo) espejo->detener();
    ventana.reset();
    terminarPendientes();
    // The store goes once the mirror's work has ended. (The screen renderers share this
    // environment without gtest: a stop says it to both.)
    if (espejo && !esperarFinDelEspejo(espejo))
        qFatal("the mirror's work did not end: its store cannot go");
    PuertosPantallas vacios;
    fijarPuertosPantallas(vacios);
    fijarDocumentosNube(nullptr);
    terminarPendientes();
}

void EntornoPantallas::despejarAlertas() const {
    marco()->alertas().despejar();
    VentanaPrueba::procesar();
}

void EntornoPantallas::crearCuenta(const std::string& correo, const std::string& contrasena,
                                   const std::string& nombre) {
    const auto r = esperarTarea(cliente.funcionesCuenta().createUser(correo, contrasena, nombre, "", "Ovinos"));
    if (r.estado != 200) throw std::runtime_error("createUser: " + r.cuerpo);
}

std::string EntornoPantallas::entrarComo(const std::string& correo, const std::string& contrasena) {
    const plugins::UsuarioNube usuario = esperarTarea(cliente.autenticacion->iniciarSesion(correo, contrasena));
    UserConfig registro = esperarTarea(IsarService(*apertura).getUserConfig()).value_or(UserConfig{});
    registro.idFirebase = usuario.uid;
    registro.mail = usuario.correo;
    registro.isLogin = true;
    registro.status = kEstadoUserLogin;
    registro.themeSelect = sistema().get_theme();
    sistema().set_User(registro);
    sistema().escucharCambiosEnDocumento();
    esperarTarea(sistema().saveUserConfig());
    // As a sign-in does before its first screen: the store works for the account (and has
    // adopted the records of nobody) before the test writes or reads any. A record written
    // during the switch would be adopted after a delete scoped to the account missed it.
    esperarTarea(sistema().esperarCuentaLocal());
    return usuario.uid;
}

void EntornoPantallas::asignarTipoUsuario(const std::string& uid, const std::string& tipo) {
    if (fabrica_)
        fabrica_->asignarTipoUsuario(uid, tipo);
    else
        esperarTarea(backend->asignarTipoUsuario(uid, tipo));
}

plugins::ClienteNube EntornoPantallas::clienteDeOtroEquipo() {
    if (fabrica_) return fabrica_->clienteRemoto();
    return esperarTarea(plugins::crearClienteEmbebido(backend, std::make_shared<plugins::AlmacenSeguroMemoria>()));
}

std::string EntornoPantallas::ultimoCodigoRestablecimiento() const {
    QStringList archivos;
    QDirIterator it(carpeta.filePath(QStringLiteral("correos")), {QStringLiteral("*.eml")}, QDir::Files);
    while (it.hasNext()) archivos << it.next();
    archivos.sort();
    if (archivos.isEmpty()) return {};
    QFile f(archivos.last());
    f.open(QIODevice::ReadOnly);
    const QString texto = QString::fromUtf8(f.readAll());
    const auto m = QRegularExpression(QStringLiteral("es:\\s*\\n\\s*\\n\\s*(\\S+)")).match(texto);
    return m.hasMatch() ? m.captured(1).toStdString() : std::string();
}

}  // namespace ralvenix::pruebas
