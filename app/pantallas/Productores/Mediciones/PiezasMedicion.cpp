#include "pantallas/Productores/Mediciones/PiezasMedicion.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Decoraciones/CajaTema.h"
#include "UI/Decoraciones/ZilQ_CajaTexto.h"
#include "UI/Decoraciones/ZilQ_CajaTextoExp.h"
#include "UI/Puertos/PuertosPantallas.h"
#include "UI/Tema/TemaVisual.h"

namespace ralvenix {

QWidget* filaFechaMedicion(const QString& fecha) {
    auto* caja = new CajaTema;
    caja->setFixedHeight(49);
    caja->setMaximumWidth(400);
    caja->fijarTexto(QStringLiteral("Fecha: ") + fecha, 16, 700);
    return caja;
}

QWidget* divisorMedicion() {
    auto* d = new QFrame;
    d->setFrameShape(QFrame::HLine);
    d->setFrameShadow(QFrame::Plain);
    d->setStyleSheet(QStringLiteral("color: #9E9E9E;"));
    d->setFixedHeight(kAltoDivisorMedicion);
    return d;
}

QLabel* textoMedicion(const QString& texto, int tamano, bool negrita) {
    auto* l = new QLabel(texto);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(tamano);
    f.setBold(negrita);
    l->setFont(f);
    l->setProperty("textoMedicion", true);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colorTextoTema(temaOscuroActual()).name()));
    return l;
}

QLabel* encabezadoMedicion(const QString& texto) {
    QLabel* l = textoMedicion(texto, 22, true);
    l->setAlignment(Qt::AlignCenter);
    l->setContentsMargins(0, 16, 0, 8);
    return l;
}

QWidget* filaFiguraMedicion(const QString& etiqueta, CajaTema** valor) {
    auto* fila = new QWidget;
    fila->setFixedHeight(kAltoFilaCorral);
    auto* h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    h->addWidget(new ZilQ_CajaTextoExp(Margenes{8, 0, 0, 0}, etiqueta), 1);
    auto* caja = new ZilQ_CajaTexto(Margenes{8, 0, 0, 0}, QString(), true);
    *valor = caja->caja();
    h->addWidget(caja);
    return fila;
}

void avisarFalloGuardado(QWidget* contexto, const QString& error) {
    MostrarAlerta::error(contexto, QStringLiteral("No se pudo guardar el análisis: ") + error);
}

}  // namespace ralvenix
