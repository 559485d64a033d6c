#pragma once
// The local emulators in the account service's tests: their address from the variable
// scripts/emuladores.sh sets, or nullopt where none runs (a fault under CI, which runs the
// suite through that script), and a name no other test process uses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace ralvenix::pruebas {

inline std::optional<std::string> emuladorDe(const char* variable) {
    const char* emulador = std::getenv(variable);
    if (emulador && *emulador) return std::string(emulador);
    if (std::getenv("CI")) ADD_FAILURE() << "CI necesita " << variable << " (scripts/emuladores.sh)";
    return std::nullopt;
}

inline std::string nombreDePrueba(const std::string& prefijo) {
    static int siguiente = 0;
    return prefijo + "-" + std::to_string(::getpid()) + "-" + std::to_string(siguiente++);
}

}  // namespace ralvenix::pruebas
