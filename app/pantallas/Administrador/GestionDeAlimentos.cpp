/*
 * Supplies the shared management screen with its feed list and its editor; adding and editing both
 * go through the administrators' feed editor and differ in mode and feed.
 */
#include "pantallas/Administrador/GestionDeAlimentos.h"

#include "UI/WidgetBusquedaConLimitesSimple/WidgetBusquedaAlimentos.h"
#include "pantallas/Administrador/AgregarEditarAlimentoAdmin.h"

namespace ralvenix {

GestionDeAlimentos::GestionDeAlimentos(QWidget* padre)
    : PantallaGestion(QStringLiteral(" Gestiond de Alimentos"), QStringLiteral("Gestiona los alimentos de la base de datos"),
                      QStringLiteral("Agregar Alimento"), padre) {
    // Called from here because a virtual call during the base constructor would not reach this
    // class's `nuevaLista()`.
    crearLista();
}

WidgetBusquedaAlimentos* GestionDeAlimentos::lista() const {
    // An unchecked cast, valid only while `nuevaLista()` creates this type.
    return static_cast<WidgetBusquedaAlimentos*>(listaActual());
}

ListaPaginada* GestionDeAlimentos::nuevaLista() {
    return new WidgetBusquedaAlimentos([this](ModeloAlimentoBase a) {
        return AgregarEditarAlimentoAdmin::abrir(this, enumTipoEdicionAlimento::editar, std::move(a));
    });
}

QCoro::Task<bool> GestionDeAlimentos::abrirEditorNuevo() {
    return AgregarEditarAlimentoAdmin::abrir(this, enumTipoEdicionAlimento::agregar, std::nullopt);
}

}  // namespace ralvenix
