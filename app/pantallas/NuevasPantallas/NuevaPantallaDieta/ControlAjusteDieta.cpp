/*
 * Builds a painted card with a title row, a hint, an amount field with its unit and two buttons
 * stacked in one column. Everything is wired in the constructor: the field is bound to the
 * caller's controller, and both buttons share one callback, telling their bases apart by the flag
 * they pass. The card does not read the amount on a click, so the callback has to take it from the
 * controller.
 */
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/ControlAjusteDieta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Tema/Iconos.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {

ControlAjusteDieta::ControlAjusteDieta(ControladorTexto& objetivo, bool oscuro, std::function<void(bool)> ajustar,
                                       QWidget* padre)
    : TarjetaPintada(oscuro, 12, padre) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(12, 10, 12, 12);
    columna->setSpacing(8);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(new EtiquetaIcono(QStringLiteral("scale"), 20, colorArgb(kVerdeMarca), this));
    titulo->addWidget(etiquetaPlana(QStringLiteral("Ajustar cantidad de la dieta"), 14, 700, this), 1);
    columna->addLayout(titulo);
    QLabel* pista = etiquetaPlana(QStringLiteral("Ingresa la cantidad y elige la base del ajuste."), 11, 400, this);
    colorearTexto(pista, colorTextoSuave(oscuro));
    columna->addWidget(pista);

    AspectoCampo a;
    a.etiqueta = QStringLiteral("Cantidad a ajustar");
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.borde = 0xFF9E9E9E;
    a.teclado = Qt::ImhFormattedNumbersOnly;
    // This callback gives an empty optional for whatever text it gets, so no message about the
    // amount originates here.
    campo_ = new CampoTexto(objetivo, [](const QString&) { return std::optional<std::string>(); }, a, this);
    auto* filaCampo = new QHBoxLayout;
    filaCampo->addWidget(campo_, 1);
    filaCampo->addWidget(etiquetaPlana(QStringLiteral("kg"), 14, 600, this), 0, Qt::AlignTop);
    columna->addLayout(filaCampo);

    auto* botones = new QHBoxLayout;
    OpcionesBotonSimple bordeada;
    bordeada.borde = true;
    bordeada.grosorBorde = 1;
    bordeada.borderColor = kVerdeMarca;
    bordeada.colorFondo = oscuro ? 0xFF22262B : 0xFFFFFFFF;
    bordeada.colorText = kVerdeMarca;
    bordeada.altura = 42;
    bordeada.fontSize = 14;
    // Copied once the shared metrics are set, so both buttons keep the same height and font size.
    // A change made to `bordeada` below this line would reach only the BS button.
    OpcionesBotonSimple llena = bordeada;
    llena.borde = false;
    llena.colorFondo = kVerdeMarca;
    llena.colorText = 0xFFFFFFFF;
    // Each lambda keeps its own copy of `ajustar`, because the parameter is gone once the
    // constructor returns. It is called without a test, so it must not be empty.
    bs_ = new BotonSimple([ajustar] { ajustar(false); }, QStringLiteral("Ajuste BS"), bordeada, this);
    bh_ = new BotonSimple([ajustar] { ajustar(true); }, QStringLiteral("Ajuste BH"), llena, this);
    botones->addWidget(bs_, 1);
    botones->addWidget(bh_, 1);
    columna->addLayout(botones);
}

}  // namespace ralvenix::editorDieta
