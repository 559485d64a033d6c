#include "nucleoNube/ClienteAlojado.h"

#include "nucleoNube/FuncionesCuentaHttp.h"
#include "nucleoNube/alojado/AutenticacionAlojada.h"
#include "nucleoNube/alojado/DocumentosAlojados.h"

namespace ralvenix::plugins {

QCoro::Task<ClienteNube> crearClienteAlojado(AjustesDespliegue ajustes, std::shared_ptr<IAlmacenSeguro> almacen) {
    if (!ajustes.proyectoNube) throw ErrorNube(codigoNube::kPrecondicionFallida, "no hay proyecto de nube alojado");
    if (const std::string falta = ajustes.faltaParaArrancar(); !falta.empty())
        throw ErrorNube(codigoNube::kPrecondicionFallida, falta);
    // The connection first: a bad emulator address stops here, before any session is touched.
    auto canal = std::make_shared<alojado::CanalGrpc>(
        alojado::OpcionesCanal{ajustes.proyectoNube->projectId, ajustes.proyectoNube->emuladorDocumentos});
    auto funciones =
        std::make_shared<FuncionesCuentaHttp>(ajustes.urlFuncionesCuenta, std::chrono::seconds(ajustes.segundosEsperaRed));
    std::shared_ptr<alojado::AutenticacionAlojada> autenticacion =
        co_await alojado::crearAutenticacionAlojada(std::move(ajustes), std::move(almacen));
    ClienteNube cliente;
    cliente.autenticacion = autenticacion;
    cliente.documentos = std::make_shared<alojado::DocumentosAlojados>(std::move(canal), autenticacion);
    cliente.funciones = std::move(funciones);
    co_return cliente;
}

}  // namespace ralvenix::plugins
