#pragma once
// How the chat's "Abrir" opens a diet received from another account: the diet, its lines
// and its requirement copy go into the classic diet state of the ports (message mode:
// nothing of it is stored), then the classic diet editor opens on top of `contexto`'s
// screen. Gives the opened editor.

#include <QWidget>
#include <memory>
#include <string>

#include "modelos/Mensajes/UserDietaResult.h"

namespace ralvenix {

class PantallaDieta;

std::unique_ptr<PantallaDieta> crearPantallaDieta();

PantallaDieta* abrirPantallaDietaRecibida(QWidget* contexto, UserDietaResult dieta, std::string idChat,
                                          std::string destinatarioId);

}  // namespace ralvenix
