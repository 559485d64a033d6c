#pragma once
// The local Cloud Firestore emulator in tests: its address (scripts/emuladores.sh passes
// it), a project of one's own on it, emptied when done, and its administrator.

#include <optional>
#include <string>

#include "autenticacion/IAutenticacion.h"

namespace ralvenix::plugins::pruebas {

// RALVENIX_EMULADOR_DOCUMENTOS, or nullopt where no emulator runs.
std::optional<std::string> emuladorDocumentos();
// A project id no other test process or factory uses.
std::string proyectoDePrueba();
// Removes every document of `proyecto` (the emulator's reset endpoint).
void vaciarProyecto(const std::string& emulador, const std::string& proyecto);

// The administrator ("Bearer owner"): every rule passes. What an account service or an
// operator does, tests do through it.
class AccesoDueno : public IAutenticacion {
public:
    QCoro::Task<UsuarioNube> iniciarSesion(std::string, std::string) override { co_return UsuarioNube{}; }
    QCoro::Task<UsuarioNube> reautenticar(std::string, std::string) override { co_return UsuarioNube{}; }
    std::optional<UsuarioNube> usuarioActual() const override { return std::nullopt; }
    QCoro::Task<std::string> tokenIdentidad() override { co_return std::string("owner"); }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string) override { co_return; }
    QCoro::Task<> cambiarContrasena(std::string) override { co_return; }
    QCoro::Task<std::string> eliminarUsuario() override { co_return std::string(); }
    QCoro::Task<> cerrarSesion() override { co_return; }
};

}  // namespace ralvenix::plugins::pruebas
