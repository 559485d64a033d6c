/*
 * Keeps one shared set of callbacks for the whole process; assigning through the returned
 * reference changes it for later callers.
 */
#include "pantallas/PantallaDieta/EnlacesPantallaDieta.h"

#include "UI/Marco/Marco.h"
#include "pantallas/menu/PantallaPendiente.h"

namespace ralvenix {

EnlacesPantallaDieta& enlacesPantallaDieta() {
    static EnlacesPantallaDieta enlaces{
        [](QWidget* contexto, Mapa) {
            abrirEncima(contexto, std::make_unique<PantallaPendiente>(QStringLiteral("CompartirDieta"), true));
        },
    };
    return enlaces;
}

}  // namespace ralvenix
