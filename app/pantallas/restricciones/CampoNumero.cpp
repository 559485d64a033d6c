#include "pantallas/restricciones/CampoNumero.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "calculoDieta/LecturaCampoNumero.h"
#include "UI/Marco/HijosDeTipo.h"
#include "UI/Teclado/CampoRechazado.h"

namespace ralvenix {

CampoNumero::CampoNumero(const QString& etiqueta, double valor, const ReglaNumero& regla,
                         std::function<void(double)> alCambiar, QWidget* padre)
    : QWidget(padre), etiqueta_(etiqueta), regla_(regla), alCambiar_(std::move(alCambiar)) {
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(2);
    auto* titulo = new QLabel(etiqueta, this);
    titulo->setTextFormat(Qt::PlainText);
    QFont f = titulo->font();
    f.setPixelSize(12);
    titulo->setFont(f);
    columna->addWidget(titulo);
    edicion_ = new QLineEdit(QString::fromStdString(textoCampoNumero(valor)), this);
    edicion_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edicion_->setMinimumHeight(34);
    columna->addWidget(edicion_);
    aviso_ = new QLabel(this);
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->setWordWrap(true);
    aviso_->setStyleSheet(QStringLiteral("color: #D32F2F; font-size: 12px;"));
    aviso_->setVisible(false);
    columna->addWidget(aviso_);
    connect(edicion_, &QLineEdit::textEdited, this, [this](const QString& t) { leer(t); });
}

void CampoNumero::leer(const QString& texto) {
    const NumeroTecleado n = leerNumeroTecleado(texto.toStdString(), regla_);
    // An emptied field is not a number either: the bound keeps its last sound value.
    mensaje_ = n.valor ? QString()
                       : QString::fromStdString(n.vacio ? *rechazoNumero(std::nan(""), regla_) : n.mensaje);
    aviso_->setText(mensaje_);
    aviso_->setVisible(!mensaje_.isEmpty());
    marcarRechazo(edicion_, !mensaje_.isEmpty());
    if (n.valor && alCambiar_) alCambiar_(*n.valor);
}

std::optional<QString> CampoNumero::primerRechazo(const QWidget* raiz) {
    for (const CampoNumero* c : hijosDeTipo<CampoNumero>(raiz))
        if (!c->legible()) return c->mensaje();
    return std::nullopt;
}

CampoNumero* campoNumero(const QString& etiqueta, double valor, const ReglaNumero& regla,
                         std::function<void(double)> alCambiar, QWidget* padre) {
    return new CampoNumero(etiqueta, valor, regla, std::move(alCambiar), padre);
}

}  // namespace ralvenix
