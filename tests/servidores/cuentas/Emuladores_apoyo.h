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

// The project whose accounts the sign-in emulator keeps (scripts/emuladores.sh names it):
// clients that sign in with an API key reach that project's accounts, whatever project
// their documents are in.
inline std::string proyectoAutenticacion() {
    const char* p = std::getenv("RALVENIX_PROYECTO_AUTENTICACION");
    return p && *p ? p : "demo-ralvenix";
}

inline std::string nombreDePrueba(const std::string& prefijo) {
    static int siguiente = 0;
    return prefijo + "-" + std::to_string(::getpid()) + "-" + std::to_string(siguiente++);
}

}  // namespace ralvenix::pruebas
