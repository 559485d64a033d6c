#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DialogoValorPrueba.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "UI/Colores/Colores.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PruebasNutrientes.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/TarjetaPintada.h"

namespace ralvenix::editorDieta {

DialogoValorPrueba::DialogoValorPrueba(const ComponenteNutricional& nutriente, const QString& inicial)
    : texto_(std::make_unique<ControladorTexto>(inicial)) {
    titulo_ = etiquetaPlana(QStringLiteral("Editar ") + QString::fromStdString(nutriente.abreviatura), 18, 700, this);
    disposicion()->addWidget(titulo_);
    AspectoCampo a;
    a.etiqueta = QString::fromStdString(nutriente.nombre);
    a.etiquetaFlotante = true;
    a.relleno = false;
    a.borde = 0xFF9E9E9E;
    a.autoenfoque = true;
    a.teclado = Qt::ImhFormattedNumbersOnly;
    campo_ = new CampoTexto(
        *texto_,
        [](const QString& t) -> std::optional<std::string> {
            if (leerValorPrueba(t.toStdString())) return std::nullopt;
            return std::string(kValorPruebaNoValido);
        },
        a, this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(campo_, 1);
    unidad_ = etiquetaPlana(QString::fromUtf8(etiqueta(nutriente.unidad).data()), 14, 600, this);
    fila->addWidget(unidad_, 0, Qt::AlignTop);
    disposicion()->addLayout(fila);
    auto* acciones = new QHBoxLayout;
    acciones->addWidget(new ZilQ_Boton_Red(QStringLiteral("Cancelar"), [this] { cerrarSinValor(); }, this), 1);
    auto* aplicar = new BotonSimple([this] { this->aplicar(); }, QStringLiteral("Aplicar prueba"),
                                    opcionesBotonDeDialogo(colores::verdeObscuro), this);
    acciones->addWidget(aplicar, 1);
    disposicion()->addLayout(acciones);
    fijarBotonPrincipal(aplicar);
    setMinimumWidth(360);
}

void DialogoValorPrueba::aplicar() {
    if (!campo_->validar()) return;
    cerrarCon(*leerValorPrueba(texto_->texto().toStdString()));
}

void DialogoValorPrueba::aplicarTema(bool oscuro) {
    colorearTexto(titulo_, colorTextoTema(oscuro));
    colorearTexto(unidad_, colorTextoTema(oscuro));
}

}  // namespace ralvenix::editorDieta
