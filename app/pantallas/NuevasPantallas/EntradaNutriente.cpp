#include "pantallas/NuevasPantallas/EntradaNutriente.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <QLineEdit>

#include "UI/Entradas/ZilQ_TextInput_Double.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/TemaVisual.h"
#include "base/FormasTexto.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/LecturaNutriente.h"

namespace ralvenix {

EntradaNutriente::EntradaNutriente(const ComponenteNutricional& fila, ValorComponenteNutricional& valor,
                                   QWidget* padre)
    : QWidget(padre),
      fila_(fila),
      valor_(&valor),
      regla_(reglaNutriente(fila)),
      controlador_(QString::fromStdString(textoNumero(valor.valor))) {
    setFixedWidth(kAncho);
    const bool oscuro = temaOscuroActual();
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(4);
    auto* cabeza = new QHBoxLayout;
    cabeza->addWidget(etiquetaPlana(QString::fromStdString(fila.abreviatura),
                                    QStringLiteral("color: %1; font-weight: 600;").arg(textoCatalogo(oscuro).name())),
                      1);
    cabeza->addWidget(etiquetaPlana(QString::fromUtf8(etiqueta(fila.unidad).data()),
                                    QStringLiteral("color: %1;").arg(textoSecundarioCatalogo(oscuro).name())));
    columna->addLayout(cabeza);
    campo_ = new ZilQ_TextInput_Double(
        controlador_, false, QStringLiteral("Ingresa el número aquí..."), false, [this](const QString& t) { alCambiar(t); },
        oscuro ? 0xFF2C3239 : 0xFFF1F3F5, std::nullopt, this);
    // The field reads the text as the value does ("1." is 1, "2.5e1" is 25), not by the
    // kit's stricter form.
    campo_->exigirTecleado(regla_);
    columna->addWidget(campo_);
}

void EntradaNutriente::alCambiar(const QString& texto) {
    valor_->valor = catalogos::valorTecleadoNutriente(texto.toStdString());
    // The field says at once what its rule refuses ("PC no puede ser menor que 0."); the
    // save refuses the feed while one value is refused.
    campo_->validar();
}

void EntradaNutriente::enlazar(ValorComponenteNutricional& valor) {
    valor_ = &valor;
    const QString texto = QString::fromStdString(textoNumero(valor.valor));
    if (controlador_.texto() != texto) controlador_.fijarTexto(texto);
}

}  // namespace ralvenix
