#pragma once
// The administrator's screen of the shared feeds (databaseAlimentos): "Agregar Alimento"
// and the paged list, whose rows open the shared feed editor or mark the feed deleted.
// UI thread only.

#include "pantallas/Administrador/PantallaGestion.h"

namespace ralvenix {

class WidgetBusquedaAlimentos;

class GestionDeAlimentos : public PantallaGestion {
public:
    explicit GestionDeAlimentos(QWidget* padre = nullptr);

    WidgetBusquedaAlimentos* lista() const;

protected:
    ListaPaginada* nuevaLista() override;
    QCoro::Task<bool> abrirEditorNuevo() override;
};

}  // namespace ralvenix
