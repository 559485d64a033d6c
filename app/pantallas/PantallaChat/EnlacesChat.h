#pragma once
// The chat's way out to the classic editor of received diets, which another part of the
// program provides: start-up fills it (tests put a double). Empty: "Abrir" on a received
// diet says that it cannot open it. UI thread only.

#include <QWidget>
#include <functional>
#include <string>

#include "modelos/Mensajes/UserDietaResult.h"

namespace ralvenix {

struct EnlacesChat {
    // Holds the diet in the classic diet state (message mode) and opens the classic editor
    // over `contexto`'s screen.
    std::function<void(QWidget* contexto, UserDietaResult dieta, std::string idChat, std::string destinatarioId)>
        abrirDietaRecibida;
};

EnlacesChat& enlacesChat();

}  // namespace ralvenix
