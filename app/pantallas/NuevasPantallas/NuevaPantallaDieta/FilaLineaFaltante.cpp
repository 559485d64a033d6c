#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

namespace {

QString kg(double kgBH) { return QString::number(kgBH, 'f', 2); }

}  // namespace

FilaLineaFaltante::FilaLineaFaltante(double kgBH, bool oscuro, std::function<void()> quitar, QWidget* padre)
    : TarjetaPintada(oscuro, 12, padre) {
    construir(QStringLiteral("warning"), colorRojo(), QStringLiteral("Alimento eliminado"),
              QStringLiteral("%1 kg · ya no está en tus alimentos y no cuenta en los cálculos.").arg(kg(kgBH)), oscuro);
    OpcionesBotonSimple opciones;
    opciones.altura = 36;
    opciones.colorFondo = colorRojo().rgba();
    opciones.colorText = 0xFFFFFFFF;
    opciones.fontSize = 13;
    opciones.paddingLeft = opciones.paddingRight = 12;
    quitar_ = new BotonSimple(std::move(quitar), QStringLiteral("Quitar de la dieta"), opciones, this);
    static_cast<QHBoxLayout*>(layout())->addWidget(quitar_, 0, Qt::AlignVCenter);
}

FilaLineaFaltante::FilaLineaFaltante(double kgBH, bool oscuro, QWidget* padre) : TarjetaPintada(oscuro, 12, padre) {
    construir(QStringLiteral("cloud_download"), colorTextoSuave(oscuro), QStringLiteral("Alimento por llegar"),
              QStringLiteral("%1 kg · este alimento aún no llega de tu otro equipo; cuenta en los cálculos en cuanto "
                             "llegue.")
                  .arg(kg(kgBH)),
              oscuro);
}

void FilaLineaFaltante::construir(const QString& icono, const QColor& color, const QString& titulo,
                                  const QString& detalle, bool oscuro) {
    setObjectName(QStringLiteral("lineaFaltante"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(12, 10, 12, 10);
    fila->setSpacing(10);
    fila->addWidget(new EtiquetaIcono(icono, 22, color, this), 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    titulo_ = etiquetaPlana(titulo, 14, 700);
    colorearTexto(titulo_, color);
    detalle_ = etiquetaPlana(detalle, 12, 400);
    detalle_->setWordWrap(true);
    colorearTexto(detalle_, colorTextoSuave(oscuro));
    textos->addWidget(titulo_);
    textos->addWidget(detalle_);
    fila->addLayout(textos, 1);
}

QString FilaLineaFaltante::titulo() const { return titulo_->text(); }

QString FilaLineaFaltante::detalle() const { return detalle_->text(); }

}  // namespace ralvenix::editorDieta
