#pragma once
// How `ralvenix-cuentas` is set up: one JSON file (see docs/ajustes.md, "The account
// service"). Secrets stay out of it: the service-account key is a file of its own.

#include <string>

#include "cuentas/ServicioCuentas.h"
#include "http/ServidorHttp.h"

namespace ralvenix::cuentas {

struct ConfiguracionCuentas {
    std::string projectId;
    std::string inquilino;  // "tenantId": the project's tenant whose accounts these are; empty: none
    ConfiguracionServicio servicio;
    std::string archivoCuentaServicio;  // the admin credential; not used on emulators
    std::string emuladorAutenticacion;  // "127.0.0.1:9099": emulator mode (unsigned tokens, "Bearer owner")
    std::string emuladorDocumentos;
    servidores::EscuchaHttp escucha{"127.0.0.1", 8090, "", ""};

    bool modoEmulador() const { return !emuladorAutenticacion.empty(); }

    // Raises std::invalid_argument naming every bad key, and for what cannot work: no
    // project, no credential outside emulator mode, an emulator off this machine, an
    // address other than the loopback without a certificate and key.
    static ConfiguracionCuentas desdeJson(const std::string& texto);
};

}  // namespace ralvenix::cuentas
