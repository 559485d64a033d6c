#include "UI/Dialogos/Dialogs.h"

#include "UI/Dialogos/ZilQ_DialogListProductores.h"
#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Marco/Marco.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

QCoro::Task<> DialogoShowAllProductores(QWidget* contexto, std::function<void(const Productor&)> alElegir,
                                        std::function<void()> sinProductores) {
    QPointer<QWidget> ctx(contexto);
    auto productores = co_await puertosPantallas().isar().getAllProductores();
    if (!ctx) co_return;
    if (productores.empty() && sinProductores) {
        sinProductores();
        co_return;
    }
    co_await abrirDialogoSinValor(
        ctx, std::make_unique<ZilQ_DialogListProductores>(std::move(alElegir), std::move(productores)));
}

void DialogoAceptCancel(QWidget* contexto, std::function<void()> alAceptar) {
    // The cancel callback closes this very dialog, known once it is built.
    auto propio = std::make_shared<QPointer<DialogoEnVentana>>();
    auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
        std::move(alAceptar),
        [propio] {
            if (*propio) (*propio)->cerrarSinValor();
        },
        QStringLiteral("Duplicar dieta a productor"),
        QStringLiteral("Deseas duplicar esta dieta a este productor en concreto?"));
    *propio = dialogo.get();
    mostrarEnVentana(contexto, std::move(dialogo));
}

void cerrarDialogoSuperior(QWidget* contexto) {
    Marco* m = Marco::de(contexto);
    if (!m) return;
    const auto dialogos = hijosDeTipo<DialogoEnVentana>(m);
    for (auto it = dialogos.rbegin(); it != dialogos.rend(); ++it)
        if (!(*it)->cerrado() && (*it)->isVisible()) {
            (*it)->cerrarSinValor();
            return;
        }
}

}  // namespace ralvenix
