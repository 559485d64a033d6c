#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "NuevoSystemaApp/Providers/ServicioSolver.h"
#include "base/AjustesDespliegue.h"
#include "base/Consola.h"
#include "main/PuntoEntrada.h"
#include "main/arranque/ColocacionSesion.h"
#include "main/arranque/PuertosDelProceso.h"
#include "main/arranque/SecuenciaArranque.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/sincronizacion/EspejoDelProceso.h"

namespace ralvenix {
namespace {

// The program-wide session state, placed at the root for the whole run.
std::unique_ptr<ProviderSystem>& sesionDelPrograma() {
    static std::unique_ptr<ProviderSystem> sesion;
    return sesion;
}

// Until the sign-in screen and the menu shell exist, the first screen names itself.
void mostrarPrimeraPantalla(QWidget* vista, PantallaInicial pantalla) {
    auto* disposicion = new QVBoxLayout(vista);
    auto* etiqueta = new QLabel(pantalla == PantallaInicial::menuScreen ? QStringLiteral("Ralvenix — Menú")
                                                                         : QStringLiteral("Ralvenix — Iniciar sesión"),
                                vista);
    etiqueta->setAlignment(Qt::AlignCenter);
    disposicion->addWidget(etiqueta);
}

QCoro::Task<> iniciar(ArranqueApp arranque) {
    std::string errorAjustes;
    AjustesDespliegue ajustes = AjustesDespliegue::cargar(AjustesDespliegue::rutaArchivo(), &errorAjustes);
    if (!errorAjustes.empty()) escribirEnConsola("ERROR: " + errorAjustes);
    ServicioSolver::instalarDelProceso(ServicioSolver::desdeAjustes(ajustes, ClienteHttp::crear()));

    PuertosArranque puertos = puertosDelProceso(*arranque.plugins, ajustes);
    ResultadoArranque r = co_await arrancar(std::move(puertos));

    const PantallaInicial primeraPantalla = r.primeraPantalla;
    // Once the cloud project is up and before the session state takes the record, which
    // starts the mirror.
    instalarEspejoDelProceso(baseDatosNube());
    sesionDelPrograma() = colocarSesion(std::move(r), PuertosSesion::delProceso());

    mostrarPrimeraPantalla(arranque.vista, primeraPantalla);
    arranque.primeraPantallaLista();
}

}  // namespace
}  // namespace ralvenix

void ralvenix_app_main(const ralvenix::ArranqueApp& arranque) {
    // A start-up that cannot set up the cloud project or the local database stops there;
    // the reason goes to the console and the window stays closed.
    ralvenix::iniciarSinEsperar(ralvenix::iniciar(arranque), [](const std::string& mensaje) {
        ralvenix::escribirEnConsola("ralvenix: el arranque se detuvo: " + mensaje, ralvenix::NivelConsola::aviso);
        QCoreApplication::exit(1);
    });
}
