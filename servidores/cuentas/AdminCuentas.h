#pragma once
// The sign-in accounts as the account service administers them (the sign-in service's
// admin API, or a stand-in in tests). Refusals raise plugins::ErrorNube with our codes
// ("email-already-in-use", "invalid-email", "weak-password", "unavailable", …).
// Called from the server's worker threads: implementations are thread-safe.

#include <string>

namespace ralvenix::cuentas {

class AdminCuentas {
public:
    virtual ~AdminCuentas() = default;
    // The new account's user id.
    virtual std::string crear(const std::string& correo, const std::string& contrasena) = 0;
    virtual bool existe(const std::string& uid) = 0;
    // The account then signs in with the new address.
    virtual void cambiarCorreo(const std::string& uid, const std::string& correo) = 0;
    // An account that does not exist is no error.
    virtual void eliminar(const std::string& uid) = 0;
};

}  // namespace ralvenix::cuentas
