#include "pantallas/NuevasPantallas/visorDietas/DialogoAsignarProductor.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "UI/Puertos/PuertosPantallas.h"
#include "ModelosFirebase/TextoUnicode.h"
#include "pantallas/NuevasPantallas/visorDietas/PiezasVisor.h"

namespace ralvenix {
namespace {

QString textoODefecto(const std::optional<std::string>& t, const char* defecto) {
    if (!t || recortarBlancosUnicode(*t).empty()) return QString::fromUtf8(defecto);
    return QString::fromStdString(*t);
}

}  // namespace

DialogoAsignarProductor::DialogoAsignarProductor(const std::vector<Productor>& productores) {
    const bool oscuro = temaOscuroActual();
    auto* titulo = new QLabel(QStringLiteral("Asignar productor"));
    titulo->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
    disposicion()->addWidget(titulo);
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFixedWidth(420);
    auto* hoja = new QWidget;
    auto* lista = new QVBoxLayout(hoja);
    lista->setContentsMargins(0, 0, 0, 0);
    lista->setSpacing(6);
    for (std::size_t i = 0; i < productores.size(); ++i)
        lista->addWidget(visorDietas::tarjetaTocable(
            QStringLiteral("person"), textoODefecto(productores[i].nombre, "Productor sin nombre"),
            {textoODefecto(productores[i].correo, "Sin correo")}, QString(), [this, i] { cerrarCon(i); }, oscuro));
    lista->addStretch(1);
    area->setWidget(hoja);
    area->setMinimumHeight(std::min<int>(360, static_cast<int>(productores.size()) * 70 + 10));
    disposicion()->addWidget(area);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"));
    cancelar->setFlat(true);
    connect(cancelar, &QPushButton::clicked, this, [this] { cerrarSinValor(); });
    disposicion()->addWidget(cancelar, 0, Qt::AlignRight);
}

}  // namespace ralvenix
