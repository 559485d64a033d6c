#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoEtapaDieta.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"

namespace ralvenix::editorDieta {

DialogoEtapaDieta::DialogoEtapaDieta(Consulta consulta) : consulta_(std::move(consulta)) {
    titulo_ = etiquetaPlana(QStringLiteral("Requerimiento"), 20, 700, this);
    titulo_->setAlignment(Qt::AlignCenter);
    disposicion()->addWidget(titulo_);
    aviso_ = etiquetaPlana(QStringLiteral("Cargando…"), 14, 400, this);
    aviso_->setAlignment(Qt::AlignCenter);
    disposicion()->addWidget(aviso_);
    auto* desplazable = new QScrollArea(this);
    desplazable->setFrameShape(QFrame::NoFrame);
    desplazable->setWidgetResizable(true);
    desplazable->setFixedSize(400, 400);
    auto* contenido = new QWidget;
    lista_ = new QVBoxLayout(contenido);
    lista_->setAlignment(Qt::AlignTop);
    desplazable->setWidget(contenido);
    disposicion()->addWidget(desplazable);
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
    for (std::size_t i = 0; i < requerimientos_.size(); ++i) {
        auto* b = new QPushButton(QString::fromStdString(requerimientos_[i].nombre));
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 8px;"));
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, i] { cerrarCon(requerimientos_[i]); });
        lista_->addWidget(b);
        botones_.push_back(b);
    }
}

QString DialogoEtapaDieta::aviso() const { return aviso_->isHidden() ? QString() : aviso_->text(); }

void DialogoEtapaDieta::aplicarTema(bool oscuro) {
    const QString estilo = QStringLiteral("color: %1;").arg(colorTextoTema(oscuro).name());
    titulo_->setStyleSheet(estilo);
    aviso_->setStyleSheet(estilo);
}

}  // namespace ralvenix::editorDieta
