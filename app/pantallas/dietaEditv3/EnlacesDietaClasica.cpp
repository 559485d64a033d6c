#include "pantallas/dietaEditv3/EnlacesDietaClasica.h"

#include "UI/Marco/Marco.h"
#include "pantallas/menu/PantallaPendiente.h"

namespace ralvenix {

EnlacesDietaClasica& enlacesDietaClasica() {
    static EnlacesDietaClasica enlaces{
        [](QWidget* contexto, ProviderDieta&) {
            abrirEncima(contexto, std::make_unique<PantallaPendiente>(QStringLiteral("PdfCreatorDietaClasica"), true));
        },
        [](QWidget* contexto, ProviderDieta&, std::int64_t, std::int64_t) {
            abrirEncima(contexto,
                        std::make_unique<PantallaPendiente>(QStringLiteral("PdfCreatorCarroMezcladorClasica"), true));
        },
    };
    return enlaces;
}

}  // namespace ralvenix
