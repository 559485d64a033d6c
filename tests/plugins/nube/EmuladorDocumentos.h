#pragma once
// The local Cloud Firestore emulator in tests: its address (scripts/emuladores.sh passes
// it), a project of one's own on it, emptied when done, and its administrator.

#include <optional>
#include <string>

#include "autenticacion/IAutenticacion.h"
#include "documentosNube/IDocumentosNube.h"

namespace ralvenix::plugins::pruebas {

// RALVENIX_EMULADOR_DOCUMENTOS, or nullopt where no emulator runs.
std::optional<std::string> emuladorDocumentos();
// A project id no other test process or factory uses.
std::string proyectoDePrueba();
// Removes every document of `proyecto` (the emulator's reset endpoint).
void vaciarProyecto(const std::string& emulador, const std::string& proyecto);

// `real` (a hosted client on the emulator) with the emulator's one false failure of a write
// taken back. The emulator hands each commit to the listen streams it serves from within
// the commit itself; a stream cancelled a moment before (a listener starting over, a relay
// cut) makes that commit, already applied, end in "cancelled" ("call already cancelled").
// No client of ours cancels a commit, so such a write is sent once more: a plain write
// gives the same state twice, and a creation that then finds its document made it itself.
// A transaction's commit (with reads) is left as it failed: a second one could apply its
// changes twice.
std::shared_ptr<IDocumentosNube> sinFalsosCortesDelEmulador(std::shared_ptr<IDocumentosNube> real);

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
