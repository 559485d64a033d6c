#include "pantallas/dietaEditv3/DialogoTextoClasico.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "ModelosFirebase/ReglasNumero.h"
#include "UI/Botones/ZilQ_Boton_Green.h"
#include "UI/Botones/ZilQ_Boton_Red.h"
#include "UI/Teclado/CampoRechazado.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

DialogoTextoClasico::DialogoTextoClasico(const QString& titulo, const QString& texto, FormaTextoClasico forma,
                                         int ancho) {
    titulo_ = new QLabel(titulo, this);
    titulo_->setTextFormat(Qt::PlainText);
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    disposicion()->addWidget(titulo_);

    QWidget* campo = nullptr;
    if (forma == FormaTextoClasico::nota) {
        nota_ = new QPlainTextEdit(this);
        nota_->setPlainText(texto);
        const int linea = QFontMetrics(nota_->font()).lineSpacing();
        nota_->setMinimumHeight(linea * 9 + 12);
        nota_->setMaximumHeight(linea * 12 + 12);
        campo = nota_;
    } else {
        linea_ = new QLineEdit(texto, this);
        linea_->setClearButtonEnabled(true);
        if (forma == FormaTextoClasico::numero) linea_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        campo = linea_;
    }
    campo->setFixedWidth(ancho);
    disposicion()->addWidget(campo, 0, Qt::AlignHCenter);
    mensaje_ = new QLabel(this);
    mensaje_->setTextFormat(Qt::PlainText);
    mensaje_->setWordWrap(true);
    mensaje_->setFixedWidth(ancho);
    mensaje_->setStyleSheet(QStringLiteral("color: #F44336; font-size: 12px;"));
    mensaje_->hide();
    disposicion()->addWidget(mensaje_, 0, Qt::AlignHCenter);

    auto* cancelar = new ZilQ_Boton_Red(QStringLiteral("Cancelar"), [this] { cerrarSinValor(); }, this);
    auto* aceptar = new ZilQ_Boton_Green(QStringLiteral("Aceptar"), [this] { this->aceptar(); }, this);
    auto* botones = new QWidget(this);
    QBoxLayout* fila = forma == FormaTextoClasico::nota ? static_cast<QBoxLayout*>(new QVBoxLayout(botones))
                                                        : static_cast<QBoxLayout*>(new QHBoxLayout(botones));
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(cancelar, 0, Qt::AlignHCenter);
    fila->addWidget(aceptar, 0, Qt::AlignHCenter);
    disposicion()->addWidget(botones, 0, Qt::AlignHCenter);
    // Enter in a note is a new line, so only a line's Enter presses "Aceptar".
    if (linea_) fijarBotonPrincipal(aceptar);
    QTimer::singleShot(0, campo, [campo] { campo->setFocus(); });
}

DialogoTextoClasico::DialogoTextoClasico(const QString& titulo, const QString& texto, const ReglaNumero& regla)
    : DialogoTextoClasico(titulo, texto, FormaTextoClasico::numero) {
    regla_ = &regla;
}

QString DialogoTextoClasico::texto() const { return linea_ ? linea_->text() : nota_->toPlainText(); }

QString DialogoTextoClasico::mensaje() const { return mensaje_->isHidden() ? QString() : mensaje_->text(); }

void DialogoTextoClasico::fijarTexto(const QString& texto) {
    if (linea_)
        linea_->setText(texto);
    else
        nota_->setPlainText(texto);
}

void DialogoTextoClasico::aceptar() {
    if (regla_ && linea_) {
        const NumeroTecleado n = leerNumeroTecleado(linea_->text().toStdString(), *regla_);
        const bool rechazado = !n.valor && !n.vacio;
        mensaje_->setText(rechazado ? QString::fromStdString(n.mensaje) : QString());
        mensaje_->setVisible(rechazado);
        marcarRechazo(linea_, rechazado);
        if (rechazado) {
            enfocarRechazo(linea_);  // what is typed next replaces the refused value
            return;
        }
    }
    cerrarCon(texto());
}

void DialogoTextoClasico::aplicarTema(bool oscuro) {
    titulo_->setStyleSheet(
        QStringLiteral("font-size: 18px; font-weight: 600; color: %1;").arg(colorTextoTema(oscuro).name()));
}

}  // namespace ralvenix
