#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

FilaLineaFaltante::FilaLineaFaltante(double kgBH, bool oscuro, std::function<void()> quitar, QWidget* padre)
    : TarjetaPintada(oscuro, 12, padre) {
    setObjectName(QStringLiteral("lineaFaltante"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(12, 10, 12, 10);
    fila->setSpacing(10);
    fila->addWidget(new EtiquetaIcono(QStringLiteral("warning"), 22, colorRojo(), this), 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    titulo_ = etiquetaPlana(QStringLiteral("Alimento eliminado"), 14, 700);
    colorearTexto(titulo_, colorRojo());
    detalle_ = etiquetaPlana(QStringLiteral("%1 kg · ya no está en tus alimentos y no cuenta en los cálculos.")
                                 .arg(QString::number(kgBH, 'f', 2)),
                             12, 400);
    detalle_->setWordWrap(true);
    colorearTexto(detalle_, colorTextoSuave(oscuro));
    textos->addWidget(titulo_);
    textos->addWidget(detalle_);
    fila->addLayout(textos, 1);
    OpcionesBotonSimple opciones;
    opciones.altura = 36;
    opciones.colorFondo = colorRojo().rgba();
    opciones.colorText = 0xFFFFFFFF;
    opciones.fontSize = 13;
    opciones.paddingLeft = opciones.paddingRight = 12;
    quitar_ = new BotonSimple(std::move(quitar), QStringLiteral("Quitar de la dieta"), opciones, this);
    fila->addWidget(quitar_, 0, Qt::AlignVCenter);
}

QString FilaLineaFaltante::titulo() const { return titulo_->text(); }

QString FilaLineaFaltante::detalle() const { return detalle_->text(); }

}  // namespace ralvenix::editorDieta
