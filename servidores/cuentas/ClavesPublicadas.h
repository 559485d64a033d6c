#pragma once
// The sign-in service's published token keys: a JSON object of PEM certificates by key
// id, fetched from `url` and kept as long as its Cache-Control max-age says (an hour when
// it says nothing). An unknown key id fetches again, at most once every half minute, so a
// flood of forged ids cannot make the service hammer the publisher.

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "cuentas/VerificadorTokens.h"

namespace ralvenix::cuentas {

class ClavesPublicadas : public FuenteClaves {
public:
    static constexpr const char* kUrlServicio =
        "https://www.googleapis.com/robot/v1/metadata/x509/securetoken@system.gserviceaccount.com";

    explicit ClavesPublicadas(std::string url = kUrlServicio);

    std::optional<std::string> clave(const std::string& kid) override;

private:
    void traer(std::chrono::steady_clock::time_point ahora);  // holds m_

    std::string url_;
    std::mutex m_;
    std::map<std::string, std::string> claves_;
    std::chrono::steady_clock::time_point vence_{};
    std::chrono::steady_clock::time_point ultimoIntento_{};
    bool intentado_ = false;
};

}  // namespace ralvenix::cuentas
