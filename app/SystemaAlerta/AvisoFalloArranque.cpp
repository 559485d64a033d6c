#include "SystemaAlerta/AvisoFalloArranque.h"

#include <memory>

#include "SystemaAlerta/MostraraDialogo.h"
#include "UI/Marco/Marco.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
namespace {

QCoro::Task<> avisar(QWidget* pantalla, QString texto, std::function<void()> alCerrar) {
    co_await MostrarDialogo::error(pantalla, texto);
    alCerrar();
}

}  // namespace

void mostrarFalloArranque(QWidget* vista, const QString& motivo, std::function<void()> alCerrar) {
    Marco* marco = vista->findChild<Marco*>(QString(), Qt::FindDirectChildrenOnly);
    if (!marco) marco = new Marco(vista);
    // No screen of the program is left under the dialog: the program goes no further.
    auto vacia = std::make_unique<QWidget>();
    vacia->setAutoFillBackground(true);
    QWidget* pantalla = vacia.get();
    marco->reemplazarPila(std::move(vacia));
    // A file's path is one long word, wider than the dialog: it may break after each
    // separator (a zero-width space there), as a path is read anyway.
    QString texto = QStringLiteral("Ralvenix no pudo arrancar.\n\n") + motivo;
    texto.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    texto.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
    // The dialog finds its frame from the screen it is opened on (this one, not another).
    iniciarSinEsperar(avisar(pantalla, texto, std::move(alCerrar)));
}

}  // namespace ralvenix
