#pragma once
// Sending a diet received in a chat back to that chat, with the user's changes, as a new
// "dieta" message: a confirmation ("Reenviar Dieta"), then one message document added
// under `chats/{idChat}/mensajes` through the cloud layer. "Aceptar" is disabled while the
// write is pending, so one confirmation sends one message; on success the confirmation and
// the editor close, on failure "Error" says so over the confirmation, which stays. The
// chat document itself is not touched and nothing is stored locally. UI thread only.

#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"

class QWidget;

namespace ralvenix {

class ProviderDieta;

// The message: "contenido" (the diet's copy map as held), "remitenteId", "destinatarioId",
// "fechaEnvio" (the server's time), "tipo" "dieta", in this order.
Mapa mensajeReenvioDieta(const ProviderDieta& estado, const std::string& remitenteId);

// `editor`: the legacy editor, closed after a successful send.
QCoro::Task<> reenviarDietaClasica(QWidget* editor, std::shared_ptr<ProviderDieta> estado);

}  // namespace ralvenix
