#pragma once
// Secrets kept between runs (the sign-in session): small texts under keys, readable only
// by the machine's user.

#include <optional>
#include <string>

#include <qcoro/qcorotask.h>

namespace ralvenix::plugins {

class IAlmacenSeguro {
public:
    virtual ~IAlmacenSeguro() = default;
    virtual QCoro::Task<std::optional<std::string>> leer(std::string clave) = 0;
    virtual QCoro::Task<> escribir(std::string clave, std::string valor) = 0;
    virtual QCoro::Task<> borrar(std::string clave) = 0;
};

}  // namespace ralvenix::plugins
