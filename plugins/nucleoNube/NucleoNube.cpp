#include "nucleoNube/NucleoNube.h"

#include "autenticacion/AutenticacionPredeterminada.h"
#include "documentosNube/DocumentosPredeterminados.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "nucleoNube/FuncionesCuentaHttp.h"

namespace ralvenix::plugins {

std::shared_ptr<FuncionesCuentaPredeterminadas> funcionesCuentaPredeterminadas() {
    static const auto instancia = std::make_shared<FuncionesCuentaPredeterminadas>();
    return instancia;
}

QCoro::Task<> NucleoNube::inicializar(AjustesDespliegue ajustes) {
    if (ajustes.proyectoNube)
        throw ErrorNube(codigoNube::kNoImplementado,
                        "esta versión no trae cliente para un proyecto de nube alojado; quita \"proyectoNube\" "
                        "de los ajustes para usar la nube embebida en este equipo");
    embebido::OpcionesBackend opciones;
    opciones.archivo = ajustes.archivoBackendEmbebido;
    auto backend = embebido::BackendEmbebido::abrir(std::move(opciones));
    ClienteNube cliente = co_await crearClienteEmbebido(backend, almacen_);
    if (!ajustes.urlFuncionesCuenta.empty())
        cliente.funciones = std::make_shared<FuncionesCuentaHttp>(
            ajustes.urlFuncionesCuenta, std::chrono::seconds(ajustes.segundosEsperaRed));
    autenticacionPredeterminada()->vincular(cliente.autenticacion);
    documentosPredeterminados()->vincular(cliente.documentos);
    funcionesCuentaPredeterminadas()->vincular(cliente.funciones);
    inicializado_ = true;
}

}  // namespace ralvenix::plugins
