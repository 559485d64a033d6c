#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEtapaDieta.h"

#include <QLabel>
#include <QVBoxLayout>

#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

DialogoEtapaDieta::DialogoEtapaDieta(Consulta consulta)
    : DialogoMosaicos(QSize(400, 400)), consulta_(std::move(consulta)) {
    titulo_ = etiquetaPlana(QStringLiteral("Requerimiento"), 20, 700, this);
    titulo_->setAlignment(Qt::AlignCenter);
    disposicion()->insertWidget(0, titulo_);
    aviso_ = etiquetaPlana(QStringLiteral("Cargando…"), 14, 400, this);
    aviso_->setAlignment(Qt::AlignCenter);
    disposicion()->insertWidget(1, aviso_);
}

QCoro::Task<> DialogoEtapaDieta::cargar() {
    QPointer<DialogoEtapaDieta> vivo(this);
    std::vector<ModeloRequerimiento> leidos;
    bool fallo = false;
    try {
        auto consulta = consulta_;
        leidos = co_await consulta();
    } catch (const std::exception&) {
        fallo = true;
    }
    if (!vivo) co_return;
    if (fallo) {
        aviso_->setText(QStringLiteral("No se pudieron cargar los requerimientos."));
        co_return;
    }
    aviso_->hide();
    requerimientos_ = std::move(leidos);
    // The kit's list tiles: light text on the dark tile, dark on the light one.
    const AspectoMosaico aspecto{0xFF282D33, 0xFFDFDFDF, 0xFFFFFFFF, 0xFF000000};
    for (std::size_t i = 0; i < requerimientos_.size(); ++i)
        botones_.push_back(agregarMosaico(QString::fromStdString(requerimientos_[i].nombre), aspecto,
                                          [this, i] { cerrarCon(requerimientos_[i]); }));
}

QString DialogoEtapaDieta::aviso() const { return aviso_->isHidden() ? QString() : aviso_->text(); }

void DialogoEtapaDieta::aplicarTema(bool oscuro) {
    DialogoMosaicos::aplicarTema(oscuro);
    const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
    titulo_->setStyleSheet(estilo);
    aviso_->setStyleSheet(estilo);
}

}  // namespace ralvenix::editorDieta
