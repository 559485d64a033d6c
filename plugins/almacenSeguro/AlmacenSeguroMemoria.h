#pragma once
// Secure storage that lasts as long as the object: for tests and for clients that must
// not remember a session.

#include <map>

#include "almacenSeguro/IAlmacenSeguro.h"

namespace ralvenix::plugins {

class AlmacenSeguroMemoria : public IAlmacenSeguro {
public:
    QCoro::Task<std::optional<std::string>> leer(std::string clave) override {
        auto it = valores_.find(clave);
        co_return it == valores_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    QCoro::Task<> escribir(std::string clave, std::string valor) override {
        valores_[std::move(clave)] = std::move(valor);
        co_return;
    }
    QCoro::Task<> borrar(std::string clave) override {
        valores_.erase(clave);
        co_return;
    }

private:
    std::map<std::string, std::string> valores_;
};

}  // namespace ralvenix::plugins
