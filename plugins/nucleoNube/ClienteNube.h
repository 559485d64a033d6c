#pragma once
// One client of the cloud: a sign-in session, the documents seen through it and the
// account functions. Start-up binds the program's default client; tests make as many as
// they like on one embedded backend (crearClienteEmbebido, nucleoNube/ClienteEmbebido.h).

#include <memory>

#include "autenticacion/IAutenticacion.h"
#include "documentosNube/BaseDatosNube.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

namespace ralvenix::plugins {

struct ClienteNube {
    std::shared_ptr<IAutenticacion> autenticacion;
    std::shared_ptr<IDocumentosNube> documentos;
    std::shared_ptr<IFuncionesCuenta> funciones;

    BaseDatosNube baseDatos() const { return BaseDatosNube(documentos); }
    FuncionesCuenta funcionesCuenta() const { return FuncionesCuenta(funciones, autenticacion); }
};

}  // namespace ralvenix::plugins
