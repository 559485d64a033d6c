#pragma once
// The embedded backend's outgoing e-mail: each message is a file in a folder that only the
// owner may read (messages carry secret codes), for the operator or a test to pick up.
// Called on the backend thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace ralvenix::plugins::embebido {

class CorreoSaliente {
public:
    CorreoSaliente(std::string carpeta, std::function<std::int64_t()> relojMicros)
        : carpeta_(std::move(carpeta)), reloj_(std::move(relojMicros)) {}

    // Raises ErrorNube("unavailable") when the message cannot be written whole.
    void enviar(const std::string& para, const std::string& asunto, const std::string& cuerpo);

private:
    std::string carpeta_;
    std::function<std::int64_t()> reloj_;
};

}  // namespace ralvenix::plugins::embebido
