#include "main/arranque/PuertosDelProceso.h"

#include <QCoreApplication>
#include <memory>
#include <stdexcept>

#include "ModelosFirebase/CatalogoInicial.h"
#include "autenticacion/RegistroAutenticacion.h"
#include "base/Consola.h"
#include "baseDatosLocal/RegistroBaseDatosLocal.h"
#include "documentosNube/RegistroDocumentosNube.h"
#include "nucleoNube/INucleoNube.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"
#include "servicios/api/ApiFirestore.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/CuentaLocal.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"

namespace ralvenix {
namespace {

// A new embedded backend starts with the starter shared catalogue, so the first sign-in's
// download brings it. The build's tests read it; should it still fail here, the program
// starts with an empty catalogue rather than not at all.
std::vector<plugins::DocumentoInicialNube> documentosInicialesEmbebidos() {
    std::vector<plugins::DocumentoInicialNube> r;
    try {
        for (DocumentoCatalogo& d : documentosCatalogoInicial()) r.push_back({std::move(d.ruta), std::move(d.datos)});
    } catch (const std::exception& e) {
        escribirEnConsola(std::string("Catálogo inicial ilegible, no se carga: ") + e.what(), NivelConsola::aviso);
        r.clear();
    }
    return r;
}

// Free coroutines taking what they use as parameters: their frames keep it, whatever
// becomes of the std::function that started them.

QCoro::Task<> inicializarNube(std::shared_ptr<plugins::INucleoNube> nucleo,
                              std::shared_ptr<plugins::IDocumentosNube> documentos, AjustesDespliegue ajustes) {
    if (!nucleo || !documentos) throw std::runtime_error("no hay núcleo o documentos de nube registrados");
    if (!ajustes.proyectoNube) nucleo->usarDocumentosIniciales(documentosInicialesEmbebidos());
    co_await nucleo->inicializar(std::move(ajustes));
    fijarDocumentosNube(std::move(documentos));
}

QCoro::Task<std::optional<UserConfig>> leerSesion(AperturaCompartida* apertura) {
    IsarService servicio(*apertura);
    auto registro = co_await servicio.getUserConfig();
    co_return registro;
}

QCoro::Task<> crearSesion(AperturaCompartida* apertura, UserConfig sesion) {
    IsarService servicio(*apertura);
    co_await servicio.createUserConfig(std::move(sesion));
}

QCoro::Task<> guardarSesion(AperturaCompartida* apertura, UserConfig& sesion) {
    IsarService servicio(*apertura);
    co_await servicio.saveUserConfiguration(sesion);
}

QCoro::Task<UserConfig> soltarCuentaEliminada(AperturaCompartida* apertura, std::string uid) {
    IsarService servicio(*apertura);
    auto bd = co_await servicio.openDB();
    // The store works for the deleted account first, so that what goes is its records.
    co_await usarCuentaLocal(bd, uid);
    UserConfig soltada = co_await servicio.eliminarCuentaYCerrarSesion();
    co_return soltada;
}

QCoro::Task<RespuestaVersion> pedirVersion(std::shared_ptr<plugins::IFuncionesCuenta> puerto,
                                           std::shared_ptr<plugins::IAutenticacion> autenticacion) {
    if (!puerto) throw std::runtime_error("no hay funciones de cuenta registradas");
    const plugins::FuncionesCuenta funciones(std::move(puerto), std::move(autenticacion));
    plugins::RespuestaFuncion r = co_await funciones.getVersion();
    co_return RespuestaVersion{r.estado, r.cuerpo};
}

QCoro::Task<std::vector<ModeloAlimentoBase>> alimentosDesde(FechaHora desde) {
    auto lista = co_await ApiFirestore().cargarAlimentosBase(desde);
    co_return lista;
}

QCoro::Task<std::vector<ModeloRequerimiento>> requerimientosDesde(FechaHora desde) {
    auto lista = co_await ApiFirestore().cargarRequerimientos(desde);
    co_return lista;
}

}  // namespace

PuertosArranque puertosDelProceso(const plugins::TablaPlugins& tabla, const AjustesDespliegue& ajustes,
                                  LugarBaseDatosLocal lugar) {
    AperturaCompartida* apertura = lugar.apertura;
    apertura->configurar({tabla.obtener<plugins::IBaseDatosLocal>(plugins::kIdPluginBaseDatosLocal),
                          coleccionesLocales(), std::move(lugar.carpetaDocumentos)});

    auto nucleo = tabla.obtener<plugins::INucleoNube>(plugins::kIdPluginNucleoNube);
    auto documentos = tabla.obtener<plugins::IDocumentosNube>(plugins::kIdPluginDocumentosNube);
    auto funciones = tabla.obtener<plugins::IFuncionesCuenta>(plugins::kIdPluginNucleoNube);
    auto autenticacion = tabla.obtener<plugins::IAutenticacion>(plugins::kIdPluginAutenticacion);

    PuertosArranque p;
    p.inicializarNube = [nucleo, documentos, ajustes] { return inicializarNube(nucleo, documentos, ajustes); };
    p.abrirBaseDatos = [apertura] { IsarService servicio(*apertura); };
    p.getUserConfig = [apertura] { return leerSesion(apertura); };
    p.createUserConfig = [apertura](UserConfig sesion) { return crearSesion(apertura, std::move(sesion)); };
    p.saveUserConfiguration = [apertura](UserConfig& sesion) { return guardarSesion(apertura, sesion); };
    p.cuentaEliminada = [autenticacion]() -> std::optional<std::string> {
        return autenticacion ? autenticacion->cuentaEliminada() : std::nullopt;
    };
    p.soltarCuentaEliminada = [apertura](std::string uid) { return soltarCuentaEliminada(apertura, std::move(uid)); };
    p.sinNube = [nucleo]() -> std::optional<std::string> { return nucleo ? nucleo->sinNube() : std::nullopt; };
    p.pedirVersion = [funciones, autenticacion] { return pedirVersion(funciones, autenticacion); };
    p.cargarAlimentosBase = alimentosDesde;
    p.cargarRequerimientos = requerimientosDesde;
    p.versionInstalada = QCoreApplication::applicationVersion().toStdString();
    p.limiteRed = std::chrono::seconds(ajustes.segundosEsperaRed);
    return p;
}

}  // namespace ralvenix
