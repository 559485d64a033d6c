#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEliminarAlimento.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::editorDieta {

DialogoEliminarAlimento::DialogoEliminarAlimento(std::function<QCoro::Task<>()> eliminar)
    : eliminar_(std::move(eliminar)) {
    titulo_ = etiquetaPlana(QStringLiteral("¿Estas seguro de eliminar este alimento?"), 18, 600, this);
    static_cast<QLabel*>(titulo_)->setWordWrap(true);
    disposicion()->addWidget(titulo_);
    si_ = agregarFilaAcciones(disposicion(), QStringLiteral("No"), QStringLiteral("Si"), 0xFFF44336,
                              [this] { iniciarSinEsperar(confirmar()); }, EfectoPrincipal::destructivo);
    setMinimumWidth(340);
}

QCoro::Task<> DialogoEliminarAlimento::confirmar() {
    if (trabajando_) co_return;
    trabajando_ = true;
    si_->setEnabled(false);
    QPointer<DialogoEliminarAlimento> vivo(this);
    auto f = eliminar_;
    co_await f();
    if (vivo) cerrarCon(true);
}

void DialogoEliminarAlimento::aplicarTema(bool oscuro) {
    colorearTexto(titulo_, colorTextoTema(oscuro));
}

}  // namespace ralvenix::editorDieta
