#include "UI/Dialogos/ZilQ_DialogCancel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ZilQ_DialogCancel::ZilQ_DialogCancel(std::vector<std::unique_ptr<QWidget>> controles) {
    auto* titulo = new QLabel(QStringLiteral("Selecciona una opción"), this);
    QFont f = titulo->font();
    f.setPixelSize(20);
    titulo->setFont(f);
    titulo_ = titulo;
    disposicion()->addWidget(titulo);
    for (auto& c : controles) disposicion()->addWidget(c.release());
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    auto* cancelar = new ZilQ_Boton_Red(QStringLiteral("Cancelar"), [this] { cerrarSinValor(); }, this);
    fila->addWidget(cancelar);
    disposicion()->addLayout(fila);
    fijarBotonPrincipal(cancelar);
    fijarDestructivo(cancelar);
}

void ZilQ_DialogCancel::aplicarTema(bool oscuro) {
    titulo_->setStyleSheet(QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name()));
}

}  // namespace ralvenix
