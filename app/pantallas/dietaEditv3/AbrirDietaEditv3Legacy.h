#pragma once
// The legacy classic editor as its openers create it: a page on top that edits the diet
// the classic diet state of the ports holds. The classic diet list fills the state with a
// stored diet first; the chat's "Abrir" of a diet the user sent puts that diet in (message
// mode) with abrirDietaEnviada.

#include <QWidget>
#include <memory>
#include <string>

#include "modelos/Mensajes/UserDietaResult.h"

namespace ralvenix {

std::unique_ptr<QWidget> crearDietaEditv3Legacy();

// Holds the diet received in the chat `idChat` (partner `destinatarioId`) in the classic
// diet state and opens the editor over `contexto`'s screen.
void abrirDietaEnviada(QWidget* contexto, UserDietaResult dieta, std::string idChat, std::string destinatarioId);

}  // namespace ralvenix
