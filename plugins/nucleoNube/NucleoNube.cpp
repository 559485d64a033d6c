#include "nucleoNube/NucleoNube.h"

#include "autenticacion/AutenticacionPredeterminada.h"
#include "documentosNube/DocumentosPredeterminados.h"
#include "nucleoNube/ClienteAlojado.h"
#include "nucleoNube/ClienteEmbebido.h"
#include "nucleoNube/FuncionesCuentaHttp.h"

namespace ralvenix::plugins {

std::shared_ptr<FuncionesCuentaPredeterminadas> funcionesCuentaPredeterminadas() {
    static const auto instancia = std::make_shared<FuncionesCuentaPredeterminadas>();
    return instancia;
}

namespace {

QCoro::Task<ClienteNube> clienteEmbebido(AjustesDespliegue ajustes, std::shared_ptr<IAlmacenSeguro> almacen,
                                         std::vector<DocumentoInicialNube> iniciales) {
    embebido::OpcionesBackend opciones;
    opciones.archivo = ajustes.archivoBackendEmbebido;
    opciones.documentosIniciales = std::move(iniciales);
    auto backend = embebido::BackendEmbebido::abrir(std::move(opciones));
    ClienteNube cliente = co_await crearClienteEmbebido(backend, std::move(almacen));
    if (!ajustes.urlFuncionesCuenta.empty())
        cliente.funciones = std::make_shared<FuncionesCuentaHttp>(
            ajustes.urlFuncionesCuenta, std::chrono::seconds(ajustes.segundosEsperaRed));
    co_return cliente;
}

}  // namespace

QCoro::Task<> NucleoNube::inicializar(AjustesDespliegue ajustes) {
    ClienteNube cliente;
    if (ajustes.proyectoNube) {
        cliente = co_await crearClienteAlojado(ajustes, almacen_);
    } else {
        cliente = co_await clienteEmbebido(ajustes, almacen_, documentosIniciales_);
    }
    autenticacionPredeterminada()->vincular(cliente.autenticacion);
    documentosPredeterminados()->vincular(cliente.documentos);
    funcionesCuentaPredeterminadas()->vincular(cliente.funciones);
    inicializado_ = true;
}

}  // namespace ralvenix::plugins
