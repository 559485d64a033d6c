#pragma once
// One chat of the list: the partner (the first participant who is not the signed-in
// account) shown from their current profile, read once when the card is made: "Cargando..."
// meanwhile, "Usuario no encontrado" for a removed profile, "Error al cargar" for a failed
// read ("Sin nombre" / "Sin correo" for a missing field). A tap on a loaded card, a
// removed profile's included, opens the conversation; on any other the connection
// dialog. UI thread.

#include <string>

#include <qcoro/qcorotask.h>

#include "documentosNube/Instantaneas.h"
#include "pantallas/PantallaChat/TarjetaPersona.h"

namespace ralvenix {

class TarjetaChat : public TarjetaPersona {
public:
    TarjetaChat(const plugins::InstantaneaDocumento& chat, const std::string& uidPropio, QWidget* padre = nullptr);

    bool cargada() const { return cargada_; }
    const std::string& uidPartner() const { return uidPartner_; }
    const std::string& idChat() const { return idChat_; }

private:
    QCoro::Task<> cargarPerfil();
    void abrir();

    std::string idChat_;
    std::string uidPartner_;
    bool cargada_ = false;
};

}  // namespace ralvenix
