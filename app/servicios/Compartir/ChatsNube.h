#pragma once
// The chat's cloud operations, the only code that reads or writes `chats` and the profile
// search: every screen (chat list, search, conversation, send-diet) and the legacy
// editor's resend go through here. UI thread; each operation completes there.
//
// Finding or creating a pair's chat runs the lookup and the writes in one transaction: the
// backend aborts a commit that would give a pair a second chat, and the transaction's rerun
// then finds the chat that won, so two first messages sent at once make one chat.

#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"
#include "documentosNube/BaseDatosNube.h"
#include "servicios/Compartir/DocumentosChat.h"

namespace ralvenix::chat {

// The user search's step: the pair's chat, or a new one with the partner's name and
// e-mail; writes no message. Never raises: a cloud error gives "Error de Firebase: …",
// any other "Error inesperado: …", each with "idChat" "not".
QCoro::Task<ResultadoChat> crearChatSiNoExiste(plugins::BaseDatosNube db, std::string propio, std::string otro,
                                               std::string nombre, std::string correo);

// The send-diet step: in one transaction the pair's chat (created with its three fields when
// there is none) and the diet message in it. Never raises: a failure gives "not"/"not".
QCoro::Task<ResultadoChat> enviarDietaAUsuario(plugins::BaseDatosNube db, std::string remitente,
                                               std::string destinatario, Mapa copiaDieta);

// Adds a message under a new automatic id of the chat. Raises the cloud's error.
QCoro::Task<> enviarMensaje(plugins::BaseDatosNube db, std::string idChat, Mapa mensaje);

// The chats the account takes part in (no order).
plugins::ConsultaNube consultaChatsDe(const plugins::BaseDatosNube& db, const std::string& uid);
// The newest page of a chat, newest first.
plugins::ConsultaNube consultaPaginaViva(const plugins::BaseDatosNube& db, const std::string& idChat);
// The page older than `ultimo`, newest first.
plugins::ConsultaNube consultaPaginaAnterior(const plugins::BaseDatosNube& db, const std::string& idChat,
                                             const plugins::InstantaneaDocumento& ultimo);

// The profiles whose e-mail begins with `texto` (case-sensitive), at most 5, each its map
// with "id" added, without the one whose e-mail is `correoPropio`. Empty text: no query.
// Profiles of the wrong shape are left out with a console line. Raises the cloud's error.
QCoro::Task<std::vector<Mapa>> buscarUsuarios(plugins::BaseDatosNube db, std::string texto, std::string correoPropio);

}  // namespace ralvenix::chat
