#pragma once
// The account service's own credential for the admin APIs, as the Authorization header:
// on emulators "Bearer owner"; otherwise an access token obtained with a service-account
// key file (a JWT signed with its key, exchanged at its token endpoint) and renewed before
// it expires. The key file must be readable by its owner only. Thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ralvenix::cuentas {

class CredencialAdmin {
public:
    static std::shared_ptr<CredencialAdmin> deEmulador();
    // Raises std::runtime_error when the file is readable by others, unreadable, or not a
    // service-account key with an HTTPS token endpoint.
    static std::shared_ptr<CredencialAdmin> deArchivo(const std::string& ruta,
                                                      std::function<std::int64_t()> relojSegundos = {});

    // "Bearer …"; raises plugins::ErrorNube when no token can be had.
    std::string cabecera();

private:
    CredencialAdmin() = default;

    bool emulador_ = false;
    std::string correo_, idClave_, clavePrivada_, urlToken_;
    std::function<std::int64_t()> reloj_;
    std::mutex m_;
    std::string token_;
    std::int64_t vence_ = 0;
};

}  // namespace ralvenix::cuentas
