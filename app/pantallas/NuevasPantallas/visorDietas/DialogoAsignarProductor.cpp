#include "pantallas/NuevasPantallas/visorDietas/DialogoAsignarProductor.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "ModelosFirebase/TextoUnicode.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/NuevasPantallas/visorDietas/PiezasVisor.h"

namespace ralvenix {
namespace {

QString textoODefecto(const std::optional<std::string>& t, const char* defecto) {
    if (!t || recortarBlancosUnicode(*t).empty()) return QString::fromUtf8(defecto);
    return QString::fromStdString(*t);
}

FormaDialogoMensaje forma() {
    FormaDialogoMensaje f;
    f.titulo = QStringLiteral("Asignar productor");
    f.pesoTitulo = 700;
    f.botones.push_back({QStringLiteral("Cancelar"), true, std::any()});
    return f;
}

}  // namespace

DialogoAsignarProductor::DialogoAsignarProductor(const std::vector<Productor>& productores) : DialogoMensaje(forma()) {
    const bool oscuro = temaOscuroActual();
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFixedWidth(420);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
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
    agregarContenido(area);
}

}  // namespace ralvenix
