#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoRestriccion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/Iconos.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"
#include "pantallas/restricciones/CampoNumero.h"

namespace ralvenix::editorDieta {

DialogoRestriccion::DialogoRestriccion(const QString& icono, const QString& titulo, const QString& linea)
    : oscuro_(temaOscuroActual()) {
    cabecera_ = new QWidget(this);
    auto* fila = new QHBoxLayout(cabecera_);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(12);
    fila->addWidget(new EtiquetaIcono(icono, 28, QColor(0x1E, 0x88, 0xE5), cabecera_), 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addWidget(etiquetaPlana(titulo, 20, 700, cabecera_));
    if (!linea.isEmpty()) {
        auto* l = etiquetaPlana(linea, 13, 400, cabecera_);
        l->setWordWrap(true);
        colorearTexto(l, colorTextoSuave(oscuro_));
        textos->addWidget(l);
    }
    fila->addLayout(textos, 1);
    disposicion()->addWidget(cabecera_);

    hoja_ = new QWidget;
    cuerpo_ = new QVBoxLayout(hoja_);
    cuerpo_->setContentsMargins(0, 0, 8, 0);
    cuerpo_->setSpacing(14);
    desplazable_ = areaDesplazableVertical(hoja_, this);
    desplazable_->viewport()->setAutoFillBackground(false);
    // After setWidget, which turns the fill on: the card's colour shows through, not a black
    // block on the dark card.
    hoja_->setAutoFillBackground(false);
    disposicion()->addWidget(desplazable_, 1);
    pie_ = new QVBoxLayout;
    pie_->setSpacing(8);
    disposicion()->addLayout(pie_);
}

void DialogoRestriccion::agregarCancelarGuardar(std::function<void()> guardar,
                                                std::function<std::optional<std::string>()> rechazo) {
    agregarFilaAcciones(pie_, QStringLiteral("Cancelar"), QStringLiteral("Guardar"), 0xFF00875E,
                        [this, guardar = std::move(guardar), rechazo = std::move(rechazo)] {
                            if (!camposLegibles()) return;
                            if (auto r = rechazo()) {
                                MostrarAlerta::error(this, QString::fromStdString(*r));
                                return;
                            }
                            guardar();
                        });
}

bool DialogoRestriccion::camposLegibles() {
    const std::optional<QString> rechazo = CampoNumero::primerRechazo(hoja_);
    if (!rechazo) return true;
    MostrarAlerta::error(this, *rechazo);
    return false;
}

QSize DialogoRestriccion::sizeHint() const {
    const QMargins m = disposicion()->contentsMargins();
    int alto = m.top() + m.bottom() + cabecera_->sizeHint().height() + hoja_->sizeHint().height() +
               pie_->sizeHint().height() + 2 * disposicion()->spacing();
    return {kAncho, std::min(alto, kAltoMaximo)};
}

}  // namespace ralvenix::editorDieta
