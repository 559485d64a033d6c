#pragma once
// The sign-in accounts through the sign-in service's admin REST API
// (projects/{id}/accounts: create, :lookup, :update, :delete), with the service's own
// credential; on the emulator in clear on the loopback. With a tenant, the accounts of that
// tenant of the project.

#include <memory>
#include <string>

#include "base/Valor.h"
#include "cuentas/AdminCuentas.h"
#include "cuentas/CredencialAdmin.h"

namespace ralvenix::cuentas {

class AdminIdentityToolkit : public AdminCuentas {
public:
    // `emulador` "127.0.0.1:9099", or empty for the hosted service; `inquilino` empty: the
    // project's own accounts.
    AdminIdentityToolkit(std::string projectId, std::string emulador, std::shared_ptr<CredencialAdmin> credencial,
                         const std::string& inquilino = {});

    std::string crear(const std::string& correo, const std::string& contrasena) override;
    bool existe(const std::string& uid) override;
    void cambiarCorreo(const std::string& uid, const std::string& correo) override;
    void eliminar(const std::string& uid) override;

private:
    Mapa llamar(const std::string& operacion, const Mapa& cuerpo);

    std::string urlCuentas_;
    std::shared_ptr<CredencialAdmin> credencial_;
};

}  // namespace ralvenix::cuentas
