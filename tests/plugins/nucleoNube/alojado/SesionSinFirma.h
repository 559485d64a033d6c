#pragma once
// A sign-in fixed on one account of a project on the local document emulator: an unsigned
// identity token for that uid, which only the emulator accepts.

#include <string>

#include "autenticacion/IAutenticacion.h"

namespace ralvenix::plugins::pruebas {

class SesionSinFirma : public IAutenticacion {
public:
    SesionSinFirma(std::string proyecto, std::string uid) : proyecto_(std::move(proyecto)), uid_(std::move(uid)) {}

    QCoro::Task<UsuarioNube> iniciarSesion(std::string, std::string) override { co_return UsuarioNube{uid_, ""}; }
    QCoro::Task<UsuarioNube> reautenticar(std::string, std::string) override { co_return UsuarioNube{uid_, ""}; }
    std::optional<UsuarioNube> usuarioActual() const override { return UsuarioNube{uid_, ""}; }
    QCoro::Task<std::string> tokenIdentidad() override {
        std::string t = token();
        co_return t;
    }
    QCoro::Task<> enviarCorreoRestablecimiento(std::string) override { co_return; }
    QCoro::Task<> cambiarContrasena(std::string) override { co_return; }
    QCoro::Task<std::string> eliminarUsuario() override { co_return std::string(); }
    QCoro::Task<> cerrarSesion() override { co_return; }

private:
    std::string token() const;

    std::string proyecto_, uid_;
};

}  // namespace ralvenix::plugins::pruebas
