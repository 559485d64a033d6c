#include "nucleoNube/ClienteEmbebido.h"

#include "nucleoNube/embebido/AutenticacionEmbebida.h"
#include "nucleoNube/embebido/DocumentosEmbebidos.h"
#include "nucleoNube/embebido/FuncionesCuentaEmbebidas.h"

namespace ralvenix::plugins {

QCoro::Task<ClienteNube> crearClienteEmbebido(std::shared_ptr<embebido::BackendEmbebido> backend,
                                              std::shared_ptr<IAlmacenSeguro> almacen) {
    auto autenticacion = std::make_shared<embebido::AutenticacionEmbebida>(backend, std::move(almacen));
    co_await autenticacion->restaurarSesion();
    ClienteNube cliente;
    cliente.autenticacion = autenticacion;
    cliente.documentos = std::make_shared<embebido::DocumentosEmbebidos>(backend, autenticacion);
    cliente.funciones = std::make_shared<embebido::FuncionesCuentaEmbebidas>(backend);
    co_return cliente;
}

}  // namespace ralvenix::plugins
