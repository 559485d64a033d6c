#include "pantallas/PantallaChat/TarjetaDietaSimple.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/ImagenTema.h"
#include "pantallas/PantallaChat/PantallaConTitulo.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {
TarjetaDietaSimple::TarjetaDietaSimple(const UserDieta& dieta, std::function<void()> alTocar, QWidget* padre)
    : QFrame(padre), alTocar_(std::move(alTocar)) {
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("tarjetaDietaSimple"));
    setStyleSheet(QStringLiteral("#tarjetaDietaSimple { border: 1px solid #BDBDBD; border-radius: 12px; }"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(12, 10, 12, 10);
    fila->addWidget(new ImagenTema(QStringLiteral("images/icons/icon-trigo.svg"), QSize(36, 36), this));
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addWidget(textoPlanoChat(QStringLiteral("Nombre: ") + QString::fromStdString(dieta.nombre.value_or("")), 14, 400, this));
    textos->addWidget(textoPlanoChat(QStringLiteral("Descripción: ") + QString::fromStdString(dieta.descripcion.value_or("")), 14, 400, this));
    etapa_ = textoPlanoChat(QStringLiteral("Etapa: Cargando..."), 14, 400, this);
    textos->addWidget(etapa_);
    fila->addLayout(textos, 1);
    iniciarSinEsperar(cargarEtapa(dieta.id));
}

QString TarjetaDietaSimple::etapa() const { return etapa_->text(); }

void TarjetaDietaSimple::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && alTocar_) alTocar_();
}

QCoro::Task<> TarjetaDietaSimple::cargarEtapa(std::int64_t idDieta) {
    GuardiaPantalla viva(this);
    std::optional<RequerimentsDietas> req;
    try {
        IsarService isar = puertosPantallas().isar();
        req = co_await isar.getReqDietaByID(idDieta);
    } catch (const std::exception&) {
    }
    if (!viva) co_return;
    etapa_->setText(QStringLiteral("Etapa: ") +
                    (req ? QString::fromStdString(req->nombre) : QStringLiteral("Error null...")));
}

}  // namespace ralvenix
