#include "UI/Dialogos/VolverConCambios.h"

#include "UI/Dialogos/Preguntar.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/Marco.h"

namespace ralvenix {

QCoro::Task<> volverConCambios(QWidget* pantalla, bool cambiada, bool& volviendo, QString pregunta) {
    if (volviendo) co_return;
    if (!cambiada) {
        cerrarPantalla(pantalla);
        co_return;
    }
    volviendo = true;
    GuardiaPantalla viva(pantalla);
    const bool descartar =
        co_await preguntar(pantalla, QStringLiteral("Descartar cambios"), pregunta, EfectoPrincipal::destructivo);
    if (!viva) co_return;
    volviendo = false;
    if (descartar) cerrarPantalla(pantalla);
}

}  // namespace ralvenix
