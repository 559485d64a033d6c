#pragma once
// Clients bound to an embedded backend. Two clients on one backend are two sessions, as
// two machines on one cloud project:
//
//   auto backend = embebido::BackendEmbebido::abrir({.archivo = "/tmp/x/nube.sqlite"});
//   ClienteNube ana = co_await crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>());
//   ClienteNube beto = co_await crearClienteEmbebido(backend, std::make_shared<AlmacenSeguroMemoria>());

#include <memory>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "nucleoNube/ClienteNube.h"
#include "nucleoNube/embebido/BackendEmbebido.h"

namespace ralvenix::plugins {

// The session kept in `almacen` is taken up before the client is returned.
QCoro::Task<ClienteNube> crearClienteEmbebido(std::shared_ptr<embebido::BackendEmbebido> backend,
                                              std::shared_ptr<IAlmacenSeguro> almacen);

}  // namespace ralvenix::plugins
