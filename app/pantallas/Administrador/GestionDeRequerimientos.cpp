/*
 * Fills the management screen's two extension points for requirement sets: the list hands a chosen
 * set to the editor, and the add action opens the same editor with none.
 */
#include "pantallas/Administrador/GestionDeRequerimientos.h"

#include "UI/WidgetBusquedaConLimitesSimple/WidgetBusquedaRequerimientos.h"
#include "pantallas/Administrador/AgregarEditarRequerimientos.h"

namespace ralvenix {

GestionDeRequerimientos::GestionDeRequerimientos(QWidget* padre)
    : PantallaGestion(QStringLiteral(" Gestion de Requerimientos"),
                      QStringLiteral("Gestiona los requerimientos nutricionales"),
                      QStringLiteral("Agregar Requerimiento"), padre) {
    // Must stay in this constructor: while the base one runs, virtual calls do not reach the
    // overrides below.
    crearLista();
}

WidgetBusquedaRequerimientos* GestionDeRequerimientos::lista() const {
    // The cast has no run-time check, so it must change together with the type `nuevaLista()`
    // returns.
    return static_cast<WidgetBusquedaRequerimientos*>(listaActual());
}

ListaPaginada* GestionDeRequerimientos::nuevaLista() {
    return new WidgetBusquedaRequerimientos([this](ModeloRequerimiento r) {
        return AgregarEditarRequerimientos::abrir(this, enumTipoEdicionRequerimiento::editar, std::move(r));
    });
}

QCoro::Task<bool> GestionDeRequerimientos::abrirEditorNuevo() {
    return AgregarEditarRequerimientos::abrir(this, enumTipoEdicionRequerimiento::agregar, std::nullopt);
}

}  // namespace ralvenix
