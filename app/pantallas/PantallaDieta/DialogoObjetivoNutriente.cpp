/*
 * Reports target numbers to a callback while the user types, rather than on closing. Both fields
 * come from one local helper that differs only in its label and the flag passed back, so the
 * dialog stores no values itself. The button therefore has nothing to hand over and just closes.
 */
#include "pantallas/PantallaDieta/DialogoObjetivoNutriente.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Tema/TemaVisual.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"

namespace ralvenix {

DialogoObjetivoNutriente::DialogoObjetivoNutriente(std::function<void(bool, double)> alCambiar)
    : alCambiar_(std::move(alCambiar)) {
    setFixedWidth(kAncho);
    disposicion()->setContentsMargins(20, 20, 20, 20);
    disposicion()->setSpacing(0);
    titulo_ = new QLabel(QStringLiteral("Editar Valor"), this);
    titulo_->setTextFormat(Qt::PlainText);
    disposicion()->addWidget(titulo_);
    disposicion()->addSpacing(20);
    auto campo = [this](const QString& etiqueta, bool maximo) {
        auto* l = new QLineEdit(this);
        l->setPlaceholderText(etiqueta);
        l->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        l->setAccessibleName(etiqueta);
        // The inner lambda copies the flag, so it stays valid after the constructor ends. Typing
        // 12.5 in the maximum field reports (true, 1), then (true, 12), and ends with (true,
        // 12.5). Clearing the field reports nothing, so the receiver keeps its last number.
        connect(l, &QLineEdit::textChanged, this, [this, maximo](const QString& texto) {
            double valor = 0;
            // An empty callback is allowed: typing then has no effect.
            if (numeroTecleado(texto.toStdString(), valor) && alCambiar_) alCambiar_(maximo, valor);
        });
        return l;
    };
    minimo_ = campo(QStringLiteral("Valor mínimo (%)"), false);
    maximo_ = campo(QStringLiteral("Valor máximo (%)"), true);
    disposicion()->addWidget(minimo_);
    disposicion()->addSpacing(10);
    disposicion()->addWidget(maximo_);
    disposicion()->addSpacing(20);
    auto* guardar = new BotonSimple([this] { cerrarSinValor(); }, QStringLiteral("Guardar"), {}, this);
    disposicion()->addWidget(guardar);
    fijarBotonPrincipal(guardar);
    // Focus waits for the event loop, after the constructor has returned. With the field as
    // context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, minimo_, [m = minimo_] { m->setFocus(); });
}

void DialogoObjetivoNutriente::aplicarTema(bool oscuro) {
    const QString texto = colorTextoTema(oscuro).name();
    titulo_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600; color: %1;").arg(texto));
    for (QLineEdit* l : {minimo_, maximo_})
        l->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; border-radius: 6px; padding: 10px 8px;"
                                        "color: %2; background: transparent; font-size: 15px; }")
                             .arg(oscuro ? QStringLiteral("#5A6672") : QStringLiteral("#9E9E9E"), texto));
}

}  // namespace ralvenix
