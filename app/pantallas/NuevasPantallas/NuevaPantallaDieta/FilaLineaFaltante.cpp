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

FilaLineaFaltante::FilaLineaFaltante(MotivoFaltante motivo, const std::string& nombre, double kgBH, bool oscuro,
                                     std::function<void()> descargar, std::function<void()> quitar, QWidget* padre)
    : TarjetaPintada(oscuro, 12, padre), motivo_(motivo) {
    const TextosFaltante textos = textosFaltante(motivo, LugarLinea::dieta, nombre);
    const bool eliminado = motivo == MotivoFaltante::eliminado;
    const QColor color = eliminado ? colorRojo() : colorTextoSuave(oscuro);
    setObjectName(QStringLiteral("lineaFaltante"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(12, 10, 12, 10);
    fila->setSpacing(10);
    fila->addWidget(new EtiquetaIcono(eliminado ? QStringLiteral("warning") : QStringLiteral("cloud_download"), 22,
                                      color, this),
                    0, Qt::AlignTop);
    auto* columna = new QVBoxLayout;
    columna->setSpacing(2);
    titulo_ = etiquetaPlana(QString::fromStdString(textos.titulo), 14, 700);
    // A long feed name wraps instead of widening the row past its column.
    titulo_->setWordWrap(true);
    colorearTexto(titulo_, color);
    detalle_ = etiquetaPlana(QStringLiteral("%1 kg · %2").arg(kg(kgBH), QString::fromStdString(textos.detalle)), 12, 400);
    detalle_->setWordWrap(true);
    colorearTexto(detalle_, colorTextoSuave(oscuro));
    columna->addWidget(titulo_);
    columna->addWidget(detalle_);
    fila->addLayout(columna, 1);
    auto boton = [&](std::function<void()> hacer, const std::string& texto, QColor fondo) -> BotonSimple* {
        OpcionesBotonSimple opciones;
        opciones.altura = 36;
        opciones.colorFondo = fondo.rgba();
        opciones.colorText = 0xFFFFFFFF;
        opciones.fontSize = 13;
        opciones.paddingLeft = opciones.paddingRight = 12;
        auto* b = new BotonSimple(std::move(hacer), QString::fromStdString(texto), opciones, this);
        fila->addWidget(b, 0, Qt::AlignVCenter);
        return b;
    };
    if (motivo == MotivoFaltante::sinDescargar && descargar)
        descargar_ = boton(std::move(descargar), textos.accion, colorVerde());
    // Red where the feed will not come; a quieter grey, white text legible in both themes,
    // where it may still come.
    if (quitar && !textos.quitar.empty())
        quitar_ = boton(std::move(quitar), textos.quitar, eliminado ? colorRojo() : QColor(0xFF5F6368));
}

QString FilaLineaFaltante::titulo() const { return titulo_->text(); }

QString FilaLineaFaltante::detalle() const { return detalle_->text(); }

}  // namespace ralvenix::editorDieta
