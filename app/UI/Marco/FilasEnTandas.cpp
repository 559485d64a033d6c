#include "UI/Marco/FilasEnTandas.h"

#include <QBoxLayout>
#include <QEvent>
#include <QRegion>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace ralvenix {

FilasEnTandas::FilasEnTandas(QBoxLayout* columna, int primeraPosicion, Construir construir)
    : QObject(columna->parentWidget()),
      columna_(columna),
      contenido_(columna->parentWidget()),
      primeraPosicion_(primeraPosicion),
      construir_(std::move(construir)) {
    contenido_->installEventFilter(this);
}

void FilasEnTandas::empezar(std::size_t cantidad) {
    ++generacion_;
    programada_ = false;
    cantidad_ = cantidad;
    construidas_ = 0;
    altoFila_ = 0;
    cubrirVista();
    ajustarReserva();
}

void FilasEnTandas::completar() {
    construirHasta(std::numeric_limits<int>::max());
    ajustarReserva();
}

void FilasEnTandas::construirHasta(int alto) {
    const int espacio = std::max(0, columna_->spacing());
    for (int hecho = 0; construidas_ < cantidad_ && hecho < alto; hecho += altoFila_ + espacio) construirUna();
}

void FilasEnTandas::cubrirVista() {
    // The first row tells the rows' height; then as many rows as reach the bottom of the part
    // in view (rows counted from the column's top: what lies above them only adds margin).
    if (construidas_ == 0 && cantidad_ > 0) construirUna();
    const int espacio = std::max(0, columna_->spacing());
    const int alto = altoHastaElFondoDeLaVista();
    while (construidas_ < cantidad_ && static_cast<int>(construidas_) * (altoFila_ + espacio) < alto) construirUna();
}

void FilasEnTandas::construirUna() {
    QWidget* fila = construir_(construidas_);
    columna_->insertWidget(primeraPosicion_ + static_cast<int>(construidas_), fila);
    ++construidas_;
    // The height a row takes in a list taller than its view: its smallest one.
    if (altoFila_ == 0) altoFila_ = fila->minimumHeight() > 0 ? fila->minimumHeight() : fila->minimumSizeHint().height();
}

void FilasEnTandas::ajustarReserva() {
    const int faltan = static_cast<int>(pendientes());
    if (faltan == 0) {
        if (reserva_) {
            columna_->removeItem(reserva_);
            delete reserva_;
            reserva_ = nullptr;
        }
        return;
    }
    // The rows still to come, each with the gap above it: a column puts no gap around a
    // spacer.
    const int alto = faltan * (altoFila_ + std::max(0, columna_->spacing()));
    if (!reserva_) {
        reserva_ = new QSpacerItem(0, alto, QSizePolicy::Minimum, QSizePolicy::Fixed);
        columna_->insertItem(primeraPosicion_ + static_cast<int>(construidas_), reserva_);
        return;
    }
    reserva_->changeSize(0, alto, QSizePolicy::Minimum, QSizePolicy::Fixed);
    columna_->invalidate();
}

void FilasEnTandas::programarTanda() {
    if (programada_ || pendientes() == 0) return;
    programada_ = true;
    QTimer::singleShot(0, this, [this, generacion = generacion_] {
        if (generacion != generacion_) return;
        programada_ = false;
        construirHasta(altoVisible());
        ajustarReserva();
        programarTanda();
    });
}

int FilasEnTandas::altoVisible() const {
    const QWidget* ventana = contenido_->window();
    if (ventana->isVisible()) return ventana->height();
    if (const QScreen* pantalla = contenido_->screen()) return pantalla->availableGeometry().height();
    return ventana->height();
}

int FilasEnTandas::altoHastaElFondoDeLaVista() const {
    // Until it is shown, a list's view has no size of its own: its rows wait for it.
    const QWidget* vista = contenido_->parentWidget();
    if (!contenido_->isVisible() || !vista) return 0;
    // The view's height below the column's top, scrolled as it is.
    return vista->height() - contenido_->y();
}

bool FilasEnTandas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == contenido_ && pendientes() > 0) {
        switch (evento->type()) {
        case QEvent::Paint:
            programarTanda();
            break;
        // Shown, or given its size: the rows in view are built before it is painted.
        case QEvent::Show:
        case QEvent::Resize:
            cubrirVista();
            ajustarReserva();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

}  // namespace ralvenix
