#pragma once
// What a diet's menu in the producer hub does besides its summary: duplicate it for the
// same producer, for another producer (picked from every producer), or delete it, each
// after its confirmation. On success the dialogs that led there close, a 4-second bar says
// so and the hub redraws; on failure a message says so and the dialogs stay. When the
// dialog that started an action is gone by the time it ends, nothing is shown. UI thread.

#include <QPointer>
#include <functional>

#include "ModelosFirebase/ModeloDieta.h"
#include "UI/Dialogos/DialogoEnVentana.h"

namespace ralvenix {

struct MenuDietaAbierto {
    QPointer<QWidget> contexto;        // the hub's diets module
    QPointer<DialogoEnVentana> menu;   // the diet's menu
    bool desdePulsacionLarga = false;  // a failed duplicate then shows a plain bar
    std::function<void()> alCambiar;   // redraws the hub
};

void duplicarDietaProductor(const MenuDietaAbierto& menu, const ModeloDieta& dieta);
void duplicarDietaAOtroProductor(const MenuDietaAbierto& menu, const ModeloDieta& dieta);
void eliminarDietaProductor(const MenuDietaAbierto& menu, const ModeloDieta& dieta);

}  // namespace ralvenix
