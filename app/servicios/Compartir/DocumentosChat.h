#pragma once
// The chat's documents as data: one chat per pair of accounts in `chats`, one document per
// message in its `mensajes`. Every writer builds its documents here, so the pair's form,
// the message's five fields and the creation results are written once. Plain code.
//
//   chats/{id}:                participantes (the pair), fechaCreacion, tipo "chat", and from
//                              the user search also ultimoMensaje null, nombre, correo
//   chats/{id}/mensajes/{id}:  contenido, remitenteId, destinatarioId, fechaEnvio, tipo

#include <cstddef>
#include <string>

#include "base/Valor.h"

namespace ralvenix::chat {

inline constexpr const char* kColeccionChats = "chats";
inline constexpr std::size_t kMensajesPorPagina = 20;
inline constexpr std::size_t kResultadosBusqueda = 5;

inline constexpr const char* kTipoTexto = "texto";
inline constexpr const char* kTipoDieta = "dieta";

// The two uids in ascending order: both accounts write and look up the same list.
Lista parOrdenado(const std::string& a, const std::string& b);

std::string rutaMensajes(const std::string& idChat);

// The chat that the user search creates (all six fields) and the one the send-diet screen
// creates (participantes, fechaCreacion, tipo).
Mapa chatDeBusqueda(const Lista& par, const std::string& nombre, const std::string& correo);
Mapa chatDeEnvio(const Lista& par);

// A message: `contenido` is the trimmed text or the diet's copy map; the date is the
// server's.
Mapa mensajeTexto(const std::string& texto, const std::string& remitenteId, const std::string& destinatarioId);
Mapa mensajeDieta(Mapa copiaDieta, const std::string& remitenteId, const std::string& destinatarioId);

// The first uid of the chat's "participantes" that is not `propio` ("" when none).
std::string otroParticipante(const Mapa& chat, const std::string& propio);

// The outcome of finding or creating a pair's chat.
struct ResultadoChat {
    static constexpr const char* kNo = "not";
    static constexpr const char* kExistente = "chat_existente";
    static constexpr const char* kCreado = "chat_creado";

    std::string mensaje = kNo;
    std::string idChat = kNo;

    bool encontrado() const { return mensaje == kExistente || mensaje == kCreado; }
};

// How a message document reads. `malformado`: a date or sender that cannot be read, or a
// known kind whose content is of the wrong shape; `noSoportado`: an unknown kind. The
// conversation shows both as the notice of an unsupported message.
enum class FormaMensaje { texto, dieta, noSoportado, malformado };
FormaMensaje formaMensaje(const Mapa& mensaje);

// What a diet card shows of a copy map: "—" and 0 feeds for what is missing.
struct ResumenDieta {
    std::string nombre;
    std::string requerimiento;
    std::size_t alimentos = 0;
};
ResumenDieta resumenDieta(const Mapa& copia);

}  // namespace ralvenix::chat
