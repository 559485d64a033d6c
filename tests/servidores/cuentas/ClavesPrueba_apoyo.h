#pragma once
// Token keys made by the test: an RSA key with its self-signed certificate, tokens signed
// with it as the sign-in service signs them, and a publisher of certificates by key id on
// the loopback (as the sign-in service publishes its own), served from a thread.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "base/Valor.h"

namespace httplib {
class Server;
}

namespace ralvenix::pruebas {

struct ClavesPrueba {
    std::string privadaPem;
    std::string certificadoPem;
    static ClavesPrueba crear();
};

// aud, iss, sub, iat, auth_time and exp (an hour on) of a token of `proyecto` for `uid`.
Mapa cargaToken(const std::string& proyecto, const std::string& uid, std::int64_t ahoraSegundos);
std::string tokenFirmado(const ClavesPrueba& claves, const std::string& kid, const Mapa& carga);
// What the sign-in emulator issues: "alg":"none", no signature.
std::string tokenSinFirma(const Mapa& carga);

class PublicadorClaves {
public:
    explicit PublicadorClaves(std::map<std::string, std::string> certificadosPorKid);
    ~PublicadorClaves();
    std::string url() const;
    int pedidos() const { return pedidos_; }

private:
    std::unique_ptr<httplib::Server> servidor_;
    int puerto_ = 0;
    std::atomic<int> pedidos_{0};
    std::thread hilo_;
};

}  // namespace ralvenix::pruebas
