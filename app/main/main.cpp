#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <iostream>
#include <memory>

#include "autenticacion/RegistroAutenticacion.h"
#include "base/AjustesDespliegue.h"
#include "documentosNube/RegistroDocumentosNube.h"
#include "main/PuntoEntrada.h"
#include "main/arranque/SecuenciaArranque.h"
#include "main/arranque/SesionLocal.h"
#include "nucleoNube/INucleoNube.h"
#include "nucleoNube/IFuncionesCuenta.h"
#include "nucleoNube/RegistroNucleoNube.h"
#include "servicios/api/ApiFirestore.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/providers/AlmacenSesionLocal.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix {
namespace {

// The program-wide session state, placed at the root for the whole run.
std::unique_ptr<ProviderSystem>& sesionDelPrograma() {
    static std::unique_ptr<ProviderSystem> sesion;
    return sesion;
}

PuertosArranque puertosDelProceso(const plugins::TablaPlugins& tabla, const AjustesDespliegue& ajustes) {
    auto nucleo = tabla.obtener<plugins::INucleoNube>(plugins::kIdPluginNucleoNube);
    auto funciones = std::make_shared<plugins::FuncionesCuenta>(
        tabla.obtener<plugins::IFuncionesCuenta>(plugins::kIdPluginNucleoNube),
        tabla.obtener<plugins::IAutenticacion>(plugins::kIdPluginAutenticacion));
    auto documentos = tabla.obtener<plugins::IDocumentosNube>(plugins::kIdPluginDocumentosNube);

    PuertosArranque p;
    p.inicializarNube = [nucleo, documentos, ajustes]() -> QCoro::Task<> {
        if (!nucleo) throw std::runtime_error("no hay núcleo de nube registrado");
        co_await nucleo->inicializar(ajustes);
        fijarDocumentosNube(documentos);
    };
    p.abrirBaseDatos = abrirBaseDatosLocal;
    p.getUserConfig = leerSesionLocal;
    p.createUserConfig = crearSesionLocal;
    p.saveUserConfiguration = guardarSesionLocal;
    p.pedirVersion = [funciones]() -> QCoro::Task<RespuestaVersion> {
        plugins::RespuestaFuncion r = co_await funciones->getVersion();
        co_return RespuestaVersion{r.estado, r.cuerpo};
    };
    p.cargarAlimentosBase = [](FechaHora desde) -> QCoro::Task<std::vector<ModeloAlimentoBase>> {
        auto lista = co_await ApiFirestore().cargarAlimentosBase(desde);
        co_return lista;
    };
    p.cargarRequerimientos = [](FechaHora desde) -> QCoro::Task<std::vector<ModeloRequerimiento>> {
        auto lista = co_await ApiFirestore().cargarRequerimientos(desde);
        co_return lista;
    };
    p.versionInstalada = QCoreApplication::applicationVersion().toStdString();
    p.limiteRed = std::chrono::seconds(ajustes.segundosEsperaRed);
    return p;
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
    if (!errorAjustes.empty()) std::cout << "ERROR: " << errorAjustes << std::endl;
    configurarBaseDatosLocal(*arranque.plugins);

    PuertosArranque puertos = puertosDelProceso(*arranque.plugins, ajustes);
    ResultadoArranque r = co_await arrancar(std::move(puertos), std::cout);

    auto& sesion = sesionDelPrograma();
    sesion = std::make_unique<ProviderSystem>();
    sesion->alimentosPendientes = std::move(r.alimentosPendientes);
    sesion->requerimientosPendientes = std::move(r.requerimientosPendientes);
    std::string idFirebase = r.sesion.idFirebase.value_or("");
    sesion->set_User(r.sesion);
    if (!idFirebase.empty()) sesion->escucharCambiosEnDocumento();

    mostrarPrimeraPantalla(arranque.vista, r.primeraPantalla);
    arranque.primeraPantallaLista();
}

}  // namespace
}  // namespace ralvenix

void ralvenix_app_main(const ralvenix::ArranqueApp& arranque) {
    // A start-up that cannot set up the cloud project or the local database stops there;
    // the reason goes to the console and the window stays closed.
    ralvenix::iniciarSinEsperar(ralvenix::iniciar(arranque), [](const std::string& mensaje) {
        std::cerr << "ralvenix: el arranque se detuvo: " << mensaje << std::endl;
        QCoreApplication::exit(1);
    });
}
