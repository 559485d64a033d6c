#pragma once
// What a tap on a chat's diet card offers: "Guardar" (a copy under one of the user's
// producers, named in a dialog; the message keeps its name) and "Abrir" (the diet parsed
// and held in the classic diet state without storing it, then the legacy editor for one's
// own message or the received-diet editor for another's). A copy that cannot be parsed or
// stored says so ("No se pudo guardar la dieta: " / "No se pudo abrir la dieta: " with the
// reason) and keeps the dialogs. UI thread.

#include <string>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"

class QWidget;

namespace ralvenix {

QCoro::Task<> accionesMensajeDieta(QWidget* contexto, Mapa copia, bool propio, std::string idChat,
                                   std::string destinatarioId);

}  // namespace ralvenix
