#pragma once
// "Crear Chat": the user search; a tap on an account asks to start a conversation, finds
// or creates the pair's chat (busy layer meanwhile) and puts the conversation in the
// search's place, so that going back returns to the chat list. UI thread.

#include "pantallas/PantallaChats/PantallaConBusqueda.h"

namespace ralvenix {

class PantallaBuscarUsuario : public PantallaConBusqueda {
public:
    explicit PantallaBuscarUsuario(QWidget* padre = nullptr);

protected:
    QCoro::Task<> elegido(Mapa usuario, TarjetaPersona* tarjeta) override;
};

}  // namespace ralvenix
