#include "SystemaAlerta/AvisoFalloArranque.h"

#include <memory>

#include "SystemaAlerta/MostraraDialogo.h"
#include "UI/Marco/Marco.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

QCoro::Task<> avisar(Marco* marco, QString texto, std::function<void()> alCerrar) {
    co_await MostrarDialogo::error(marco, texto);
    alCerrar();
}

}  // namespace

void mostrarFalloArranque(QWidget* vista, const QString& motivo, std::function<void()> alCerrar) {
    Marco* marco = vista->findChild<Marco*>(QString(), Qt::FindDirectChildrenOnly);
    if (!marco) marco = new Marco(vista);
    // No screen of the program is left under the dialog: the program goes no further.
    auto vacia = std::make_unique<QWidget>();
    vacia->setAutoFillBackground(true);
    marco->reemplazarPila(std::move(vacia));
    iniciarSinEsperar(avisar(marco, QStringLiteral("Ralvenix no pudo arrancar.\n\n") + motivo, std::move(alCerrar)));
}

}  // namespace ralvenix
