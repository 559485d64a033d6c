#pragma once
// A screen that finds an account by e-mail (BusquedaUsuarios) and then acts on it with the
// body under the busy layer: the user search of the chat and the send-diet screen. A tap on
// a result runs `elegido` unless the screen is busy. UI thread.

#include <QWidget>

#include <qcoro/qcorotask.h>

#include "base/Valor.h"

namespace ralvenix {

class BusquedaUsuarios;
class PantallaCargando;
class TarjetaPersona;

class PantallaConBusqueda : public QWidget {
public:
    BusquedaUsuarios* busqueda() const { return busqueda_; }
    bool ocupado() const { return ocupado_; }

protected:
    PantallaConBusqueda(const QString& titulo, QWidget* padre);

    virtual QCoro::Task<> elegido(Mapa usuario, TarjetaPersona* tarjeta) = 0;
    void fijarOcupado(bool si);

private:
    BusquedaUsuarios* busqueda_;
    PantallaCargando* cargando_;
    bool ocupado_ = false;
};

}  // namespace ralvenix
