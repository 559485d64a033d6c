#include "UI/Dialogos/Preguntar.h"

#include <QPointer>
#include <memory>

#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"

namespace ralvenix {

QCoro::Task<bool> preguntar(QWidget* contexto, const QString& titulo, const QString& texto, EfectoPrincipal efecto) {
    auto propio = std::make_shared<QPointer<DialogoEnVentana>>();
    auto dialogo = std::make_unique<ZilQ_Dialog_AceptCancel>(
        [propio] {
            if (*propio) (*propio)->cerrarCon(true);
        },
        [propio] {
            if (*propio) (*propio)->cerrarCon(false);
        },
        titulo, texto, efecto);
    *propio = dialogo.get();
    const std::optional<bool> si = co_await abrirDialogo<bool>(contexto, std::move(dialogo));
    co_return si.value_or(false);
}

}  // namespace ralvenix
