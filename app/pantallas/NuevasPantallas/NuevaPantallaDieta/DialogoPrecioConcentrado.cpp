#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoPrecioConcentrado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/Interruptor.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {

DialogoPrecioConcentrado::DialogoPrecioConcentrado(bool usarManual, const QString& precio)
    : precio_(std::make_unique<ControladorTexto>(precio)) {
    titulo_ = etiquetaPlana(QStringLiteral("Precio del concentrado"), 20, 600, this);
    disposicion()->addWidget(titulo_);
    auto* filaInterruptor = new QHBoxLayout;
    auto* textos = new QVBoxLayout;
    etiquetaInterruptor_ = etiquetaPlana(QStringLiteral("Usar precio manual"), 15, 600, this);
    subtitulo_ = etiquetaPlana(QString(), 12, 400, this);
    subtitulo_->setWordWrap(true);
    textos->addWidget(etiquetaInterruptor_);
    textos->addWidget(subtitulo_);
    filaInterruptor->addLayout(textos, 1);
    interruptor_ = new Interruptor(this);
    interruptor_->setCheckable(true);
    interruptor_->setChecked(usarManual);
    filaInterruptor->addWidget(interruptor_);
    disposicion()->addLayout(filaInterruptor);

    filaCampo_ = new QWidget(this);
    auto* fila = new QHBoxLayout(filaCampo_);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(etiquetaPlana(QStringLiteral("$"), 16, 600, filaCampo_), 0, Qt::AlignTop);
    AspectoCampo a;
    a.etiqueta = QStringLiteral("Precio por kg");
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.borde = 0xFF9E9E9E;
    a.autoenfoque = true;
    a.teclado = Qt::ImhFormattedNumbersOnly;
    campo_ = new CampoTexto(*precio_, [](const QString&) { return std::optional<std::string>(); }, a, filaCampo_);
    fila->addWidget(campo_, 1);
    disposicion()->addWidget(filaCampo_);

    guardar_ = agregarFilaAcciones(
        disposicion(), QStringLiteral("Cancelar"), QStringLiteral("Guardar"), 0xFF00875E,
        [this] { cerrarCon(EleccionPrecioConcentrado{interruptor_->isChecked(), precio_->texto()}); });
    connect(interruptor_, &QAbstractButton::toggled, this, [this] { mostrarEstado(); });
    setMinimumWidth(360);
    mostrarEstado();
}

void DialogoPrecioConcentrado::mostrarEstado() {
    const bool manual = interruptor_->isChecked();
    subtitulo_->setText(manual ? QStringLiteral("El costo de la dieta usará el precio capturado.")
                               : QStringLiteral("El precio se calcula con la receta del concentrado."));
    filaCampo_->setVisible(manual);
    if (manual) campo_->edicion()->setFocus();
}

void DialogoPrecioConcentrado::aplicarTema(bool oscuro) {
    const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
    titulo_->setStyleSheet(estilo);
    etiquetaInterruptor_->setStyleSheet(estilo);
    colorearTexto(subtitulo_, colorTextoSuave(oscuro));
}

}  // namespace ralvenix::editorDieta
