#pragma once
// The client of a hosted cloud project, as the settings name it: documents over the
// service's gRPC API (TLS to the service, plaintext only to an emulator on loopback),
// sign-in over its REST APIs with the session kept in `almacen`, and the account
// functions of the account service at "urlFuncionesCuenta".
//
//   ClienteNube c = co_await crearClienteAlojado(ajustes, almacenSeguro);

#include <memory>

#include "almacenSeguro/IAlmacenSeguro.h"
#include "base/AjustesDespliegue.h"
#include "nucleoNube/ClienteNube.h"

namespace ralvenix::plugins {

// Raises failed-precondition, saying what is missing, for settings a hosted project
// cannot start with (AjustesDespliegue::faltaParaArrancar); invalid-argument for an
// emulator off loopback. The session kept in `almacen` is taken up before it returns.
QCoro::Task<ClienteNube> crearClienteAlojado(AjustesDespliegue ajustes, std::shared_ptr<IAlmacenSeguro> almacen);

}  // namespace ralvenix::plugins
