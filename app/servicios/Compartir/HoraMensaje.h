#pragma once
// The send time under a chat message: "h:mm AM" on the 12-hour clock in local time (hours 0
// and 12 show as 12, no leading zero). Empty while the server has not set the date; a value
// no reader can place shows its own text form. Plain code.

#include <string>

#include "base/Valor.h"

namespace ralvenix::chat {

// `fechaEnvio` as the document holds it (null: absent): a timestamp, a date-time (taken in
// its own zone), a map with "seconds", or milliseconds since 1970.
std::string textoHoraMensaje(const Valor* fechaEnvio);

// The same text for calendar hour and minute.
std::string textoHora12(int hora, int minuto);

}  // namespace ralvenix::chat
