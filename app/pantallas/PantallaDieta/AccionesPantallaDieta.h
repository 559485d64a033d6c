#pragma once
// What the classic diet editor's heading and menu do besides the shared classic dialogs:
//  - "Detalles Generales": the current-system diet editor on the first current-system diet
//    (lowest local id) of the producer being edited; with no producer being edited, no
//    `uid` or no such diet, nothing opens and nothing is shown.
//  - "Fabricar un concentrado": asks a name ("Crear Concentrado") and stores the diet's
//    nutrient profile as a new classic feed of the user's own (also for a received diet: it
//    is the user's feed, not part of the diet); "Tu concentrado se creó correctamente." for
//    4 seconds and the dialog closes; a failed store says "No se pudo crear el concentrado."
//    and the dialog stays. One store at a time per dialog.
//  - "Comparitir dieta": the send-diet screen with the diet's copy map as shown; the editor
//    hears when that map is in a chat.
// `contexto` is the editor. UI thread only.

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"

class QWidget;

namespace ralvenix {

class ProviderDieta;

QCoro::Task<> abrirDietaDelProductor(QWidget* contexto);
void fabricarConcentrado(QWidget* contexto, std::shared_ptr<ProviderDieta> estado);
// Opens "Enviar Dieta" with the diet as it stands; `alEnviar` gets that map once it is in a chat.
void compartirDietaRecibida(QWidget* contexto, const ProviderDieta& estado, std::function<void(const Mapa&)> alEnviar);

}  // namespace ralvenix
