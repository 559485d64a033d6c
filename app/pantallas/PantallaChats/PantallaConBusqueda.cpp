#include "pantallas/PantallaChats/PantallaConBusqueda.h"

#include <QVBoxLayout>

#include "Extras/PantallaCargando.h"
#include "pantallas/PantallaChat/PantallaConTitulo.h"
#include "pantallas/PantallaChats/BusquedaUsuarios.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix {

PantallaConBusqueda::PantallaConBusqueda(const QString& titulo, QWidget* padre) : QWidget(padre) {
    const PantallaConTitulo marco = disponerConTitulo(this, titulo);
    auto* cuerpo = new QWidget(this);
    auto* capa = new QVBoxLayout(cuerpo);
    capa->setContentsMargins(0, 0, 0, 0);
    busqueda_ = new BusquedaUsuarios(
        [this](const Mapa& u, TarjetaPersona* t) {
            if (!ocupado_) iniciarSinEsperar(elegido(u, t));
        },
        cuerpo);
    capa->addWidget(busqueda_);
    marco.columna->addWidget(cuerpo, 1);
    cargando_ = new PantallaCargando(cuerpo, 50);
}

void PantallaConBusqueda::fijarOcupado(bool si) {
    ocupado_ = si;
    cargando_->fijarVisible(si);
}

}  // namespace ralvenix
