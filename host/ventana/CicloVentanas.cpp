/*
 * Counts live windows and pairs each class registration with at most one removal, through two
 * actions given at construction.
 */
#include "ventana/CicloVentanas.h"

namespace ralvenix::host {

CicloVentanas::CicloVentanas(Accion registrarClase, Accion anularClase)
    : registrarClase_(std::move(registrarClase)), anularClase_(std::move(anularClase)) {}

void CicloVentanas::ventanaCreada() { ++vivas_; }

void CicloVentanas::ventanaDestruida() { --vivas_; }

void CicloVentanas::asegurarClase() {
    if (registrada_) return;
    registrarClase_();
    // Set after the action, so a registration that throws is tried again at the next opening.
    registrada_ = true;
}

void CicloVentanas::anularSiNoQuedan() {
    if (vivas_ != 0 || !registrada_) return;
    anularClase_();
    registrada_ = false;
}

}  // namespace ralvenix::host
