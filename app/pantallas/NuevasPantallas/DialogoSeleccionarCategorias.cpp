#include "pantallas/NuevasPantallas/DialogoSeleccionarCategorias.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ModelosFirebase/Enums/Enums.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Marco/DisposicionFluida.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/TiposAlimento.h"

namespace ralvenix {
namespace {

OpcionesBotonSimple opcionesAccionCategorias(bool principal) {
    OpcionesBotonSimple o;
    o.bordeRadius = 15;
    o.fontSize = 16;
    o.altura = 42;
    o.paddingLeft = 16;
    o.paddingRight = 16;
    if (principal) {
        o.colorFondo = kVerdeMarca;
        o.colorText = 0xFFFFFFFF;
    } else {
        o.colorFondo = 0x00000000;
        o.sombraElevation = 0;
        o.colorText = kVerdeMarca;
    }
    return o;
}

}  // namespace

DialogoSeleccionarCategorias::DialogoSeleccionarCategorias(std::vector<std::string> seleccion)
    : copia_(std::move(seleccion)) {
    titulo_ = etiquetaPlana(QStringLiteral("Seleccionar Categorías"), QString());
    disposicion()->addWidget(titulo_);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFixedSize(500, 380);
    auto* rejilla = new QWidget;
    auto* flujo = new DisposicionFluida(rejilla, 8);
    for (EnumCategoriaAlimento c : valoresEnum<EnumCategoriaAlimento>()) {
        auto* chip = new QPushButton(QString::fromUtf8(etiqueta(c).data()), rejilla);
        chip->setCursor(Qt::PointingHandCursor);
        const std::string nombre(nombreValor(c));
        connect(chip, &QPushButton::clicked, this, [this, nombre] {
            catalogos::alternarCategoria(copia_, nombre);
            pintarChips();
        });
        chip->setProperty("valor", QString::fromStdString(nombre));
        flujo->addWidget(chip);
        chips_.push_back(chip);
    }
    area->setWidget(rejilla);
    disposicion()->addWidget(area);
    auto* acciones = new QHBoxLayout;
    acciones->addStretch(1);
    acciones->addWidget(new BotonSimple([this] { cerrarSinValor(); }, QStringLiteral("Cancelar"),
                                        opcionesAccionCategorias(false), this));
    auto* guardar = new BotonSimple([this] { cerrarCon(copia_); }, QStringLiteral("Guardar"),
                                    opcionesAccionCategorias(true), this);
    acciones->addWidget(guardar);
    fijarBotonPrincipal(guardar);
    disposicion()->addLayout(acciones);
    pintarChips();
}

QAbstractButton* DialogoSeleccionarCategorias::chip(const QString& texto) const {
    for (QAbstractButton* c : chips_)
        if (c->text() == texto) return c;
    return nullptr;
}

void DialogoSeleccionarCategorias::aplicarTema(bool oscuro) {
    oscuro_ = oscuro;
    titulo_->setStyleSheet(
        QStringLiteral("color: %1; font-size: 20px; font-weight: 600;").arg(colorTextoTema(oscuro).name()));
    pintarChips();
}

void DialogoSeleccionarCategorias::pintarChips() {
    for (QAbstractButton* c : chips_) {
        const bool elegida = catalogos::contieneTipo(copia_, c->property("valor").toString().toStdString());
        c->setStyleSheet(elegida ? QStringLiteral("QPushButton { background: #2E7D32; color: white; border: 1px solid "
                                                  "#2E7D32; border-radius: 14px; padding: 5px 12px; }")
                                 : QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid #9E9E9E; "
                                                  "border-radius: 14px; padding: 5px 12px; }")
                                       .arg(oscuro_ ? QStringLiteral("#2C3239") : QStringLiteral("white"),
                                            oscuro_ ? QStringLiteral("#ECEFF1") : QStringLiteral("#212121")));
    }
}

}  // namespace ralvenix
