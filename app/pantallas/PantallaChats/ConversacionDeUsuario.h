#pragma once
// What the user searches read of a found account to start a conversation: its uid ("id"),
// name and e-mail as texts ("" for a missing one), and the conversation screen over them.

#include <QWidget>
#include <memory>
#include <string>

#include "base/Valor.h"

namespace ralvenix {

struct UsuarioEncontrado {
    std::string uid, nombre, correo;
};

UsuarioEncontrado usuarioEncontrado(const Mapa& usuario);

std::unique_ptr<QWidget> conversacionCon(const UsuarioEncontrado& usuario, const std::string& idChat);

// Puts the conversation in `pantalla`'s place: the screen beneath stays under it.
void reemplazarPorConversacion(QWidget* pantalla, const UsuarioEncontrado& usuario, const std::string& idChat);

}  // namespace ralvenix
