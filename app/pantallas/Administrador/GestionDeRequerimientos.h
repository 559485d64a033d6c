#pragma once
// The administrator's screen of the shared requirement sets (databaseRequerimientos):
// "Agregar Requerimiento" and the paged list, whose rows open the shared requirement editor
// or mark the set deleted. UI thread only.

#include "pantallas/Administrador/PantallaGestion.h"

namespace ralvenix {

class WidgetBusquedaRequerimientos;

class GestionDeRequerimientos : public PantallaGestion {
public:
    explicit GestionDeRequerimientos(QWidget* padre = nullptr);

    WidgetBusquedaRequerimientos* lista() const;

protected:
    ListaPaginada* nuevaLista() override;
    QCoro::Task<bool> abrirEditorNuevo() override;
};

}  // namespace ralvenix
