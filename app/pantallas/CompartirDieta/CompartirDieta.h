#pragma once
// "Enviar Dieta": sends the classic diet open in the classic editor (its chat copy map) to
// another account found by e-mail: after "Crear Chat" is confirmed, one transaction finds or
// creates the pair's chat and adds the diet message; then the conversation opens. A new
// chat opens in this screen's place; an existing one in place of the screen beneath too.
// The busy layer covers the body meanwhile. UI thread.

#include <functional>

#include "pantallas/PantallaChats/PantallaConBusqueda.h"

namespace ralvenix {

class CompartirDieta : public PantallaConBusqueda {
public:
    // `alEnviar`, when given, hears that the diet is in the chat, before the conversation
    // opens (the editor beneath then counts its edits as sent).
    explicit CompartirDieta(Mapa dieta, std::function<void()> alEnviar = nullptr, QWidget* padre = nullptr);

    // The copy map that will be sent.
    const Mapa& dieta() const { return dieta_; }

protected:
    QCoro::Task<> elegido(Mapa usuario, TarjetaPersona* tarjeta) override;

private:
    Mapa dieta_;
    std::function<void()> alEnviar_;
};

}  // namespace ralvenix
