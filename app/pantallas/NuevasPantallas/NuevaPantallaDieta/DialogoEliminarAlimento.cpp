#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEliminarAlimento.h"

#include <QHBoxLayout>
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
    OpcionesBotonSimple no;
    no.altura = 42;
    OpcionesBotonSimple si = no;
    si.colorFondo = 0xFFF44336;
    si.colorText = 0xFFFFFFFF;
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(new BotonSimple([this] { cerrarSinValor(); }, QStringLiteral("No"), no, this));
    si_ = new BotonSimple([this] { iniciarSinEsperar(confirmar()); }, QStringLiteral("Si"), si, this);
    fila->addWidget(si_);
    disposicion()->addLayout(fila);
    fijarBotonPrincipal(si_);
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
