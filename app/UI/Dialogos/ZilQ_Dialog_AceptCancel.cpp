#include "UI/Dialogos/ZilQ_Dialog_AceptCancel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Botones/MyBotonAC.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

ZilQ_Dialog_AceptCancel::ZilQ_Dialog_AceptCancel(std::function<void()> alAceptar, std::function<void()> alCancelar,
                                                 const QString& titulo, const QString& mensaje, EfectoPrincipal efecto)
    : titulo_(new QLabel(titulo, this)), mensaje_(new QLabel(mensaje, this)) {
    for (QLabel* l : {titulo_, mensaje_}) {
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setMinimumWidth(100);
        l->setAlignment(Qt::AlignCenter);
    }
    QFont f = titulo_->font();
    f.setPixelSize(20);
    titulo_->setFont(f);
    disposicion()->addWidget(titulo_);
    disposicion()->addWidget(mensaje_);
    auto* fila = new QHBoxLayout;
    fila->setSpacing(12);
    fila->addStretch(1);
    auto* cancelar = new MyBotonAC(QStringLiteral("Cancelar"), std::move(alCancelar), this);
    fila->addWidget(cancelar);
    auto* aceptar = new MyBotonAC(QStringLiteral("Aceptar"), std::move(alAceptar), this);
    fila->addWidget(aceptar);
    fila->addStretch(1);
    disposicion()->addLayout(fila);
    fijarBotonPrincipal(aceptar);
    if (efecto == EfectoPrincipal::destructivo) fijarDestructivo(cancelar);
    setMinimumWidth(240);
}

void ZilQ_Dialog_AceptCancel::aplicarTema(bool oscuro) {
    const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
    titulo_->setStyleSheet(estilo);
    mensaje_->setStyleSheet(estilo);
}

}  // namespace ralvenix
