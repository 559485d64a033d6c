#pragma once
// Back from either classic editor over a diet received in a chat: its edits live only in
// memory until the diet is sent again, so when they changed it the editor asks ("Descartar
// cambios") before dropping them, and closes unless the user keeps it. UI thread only.

#include "UI/Dialogos/VolverConCambios.h"

namespace ralvenix {

inline QCoro::Task<> volverDeDietaRecibida(QWidget* pantalla, bool cambiada, bool& volviendo) {
    co_await volverConCambios(pantalla, cambiada, volviendo,
                              QStringLiteral("Los cambios a esta dieta no se han enviado. ¿Deseas descartarlos?"));
}

}  // namespace ralvenix
