#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "servicios/dietaNueva/ServicioSolver.h"
#include "UI/Herramientas/ControladorOrientacion.h"
#include "UI/Herramientas/TraduccionesQt.h"
#include "base/AjustesDespliegue.h"
#include "base/Consola.h"
#include "base/LecturaAjustes.h"
#include "main/FalloArranque.h"
#include "main/PuntoEntrada.h"
#include "main/arranque/ColocacionSesion.h"
#include "main/arranque/PrimeraPantalla.h"
#include "main/arranque/PuertosDelProceso.h"
#include "main/arranque/SecuenciaArranque.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/providers/ProviderDieta.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/EspejoDelProceso.h"

namespace ralvenix {
namespace {

// The program-wide session state, placed at the root for the whole run.
std::unique_ptr<ProviderSystem>& sesionDelPrograma() {
    static std::unique_ptr<ProviderSystem> sesion;
    return sesion;
}

// The program-wide classic diet state, beside the session state for the whole run.
std::shared_ptr<ProviderDieta>& dietaClasicaDelPrograma() {
    static std::shared_ptr<ProviderDieta> dieta;
    return dieta;
}

// The mirror is installed as soon as the cloud project is up: before start-up may clear a
// deleted account's data from this machine, so that its writes waiting in the mirror's
// tray go with it, and before the session state takes the record, which starts the mirror.
QCoro::Task<> inicializarNubeYEspejo(std::function<QCoro::Task<>()> inicializarNube) {
    co_await inicializarNube();
    instalarEspejoDelProceso(baseDatosNube());
}

QCoro::Task<> iniciar(ArranqueApp arranque) {
    LecturaAjustes lectura = AjustesDespliegue::leer();
    if (!lectura.ilegible.empty()) throw std::runtime_error(lectura.ilegible);
    for (const auto& aviso : lectura.avisos) escribirEnConsola("AVISO: " + aviso);
    for (const auto& error : lectura.errores) escribirEnConsola("ERROR: " + error);
    if (!lectura.errores.empty()) escribirEnConsola("ERROR: se usan los ajustes por defecto");
    AjustesDespliegue ajustes = std::move(*lectura.ajustes);
    ServicioSolver::instalarDelProceso(ServicioSolver::desdeAjustes(ajustes, ClienteHttp::crear()));

    PuertosArranque puertos = puertosDelProceso(*arranque.plugins, ajustes);
    puertos.inicializarNube = [inicializar = std::move(puertos.inicializarNube)] {
        return inicializarNubeYEspejo(inicializar);
    };
    ResultadoArranque r = co_await arrancar(std::move(puertos));

    const PantallaInicial primeraPantalla = r.primeraPantalla;
    const std::optional<std::string> avisoSinNube = r.avisoSinNube;
    PuertosSesion puertosSesion = PuertosSesion::delProceso();
    puertosSesion.aplicarOrientacion = ControladorOrientacion::aplicar;
    sesionDelPrograma() = colocarSesion(std::move(r), std::move(puertosSesion));
    dietaClasicaDelPrograma() = std::make_shared<ProviderDieta>(std::make_shared<IsarService>());

    mostrarPrimeraPantalla(arranque.vista, primeraPantalla, *sesionDelPrograma(), dietaClasicaDelPrograma(),
                           *arranque.plugins, ajustes,
                           QString::fromUtf8(arranque.carpetaRecursos), avisoSinNube);
    arranque.primeraPantallaLista();
}

}  // namespace
}  // namespace ralvenix

void ralvenix_app_main(const ralvenix::ArranqueApp& arranque) {
    // Qt's own texts (standard buttons, the start-up failure's box) in Spanish from the start.
    ralvenix::instalarTraduccionesQt();
    // A start-up that cannot read its settings file or set up the cloud project or the
    // local database stops there; the window shows only why.
    ralvenix::iniciarSinEsperar(
        ralvenix::iniciar(arranque),
        [vista = arranque.vista, listo = arranque.primeraPantallaLista](const std::string& mensaje) {
            ralvenix::detenerArranque(vista, listo, mensaje, 1);
        });
}
