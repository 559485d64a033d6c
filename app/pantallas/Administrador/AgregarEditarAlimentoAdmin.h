#pragma once
// The administrators' editor of a shared feed: the user feed editor (AgregarEditarAlimentoUser)
// with its own preparation and saves. It writes the feed straight into the cloud's shared
// catalogue (databaseAlimentos, document id = the feed's uid) with the server's time in
// "fechaActualizacion", and stores nothing locally: every machine, this one too, receives
// it with the catalogue's changes by date. A new feed is the user's own new feed but not
// the user's (creacionUsuario false); an edited one first gets a value for every catalogue
// row. A refused or failed write shows its reason and keeps the edits. UI thread only.

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "documentosNube/BaseDatosNube.h"
#include "pantallas/NuevasPantallas/TipoEdicionAlimento.h"

class QWidget;

namespace ralvenix {

class AgregarEditarAlimentoUser;

class AgregarEditarAlimentoAdmin {
public:
    // The result when the editor goes: true after a save in mode `agregar`, or after at
    // least one save in mode `editar`.
    using AlCerrar = std::function<void(bool)>;

    // A new shared feed: the id of a new document of databaseAlimentos (nothing written),
    // creacionUsuario false, a value of 0 for every catalogue row.
    static ModeloAlimentoBase configurarAlimentoNuevo(const plugins::BaseDatosNube& db);
    // The feed with every catalogue row; with `imprimirAgregados`, one console line names
    // what was added.
    static void _completarComponentesDelCatalogo(ModeloAlimentoBase& alimento, bool imprimirAgregados = false);
    // The document written: the feed's map with the server's time as "fechaActualizacion".
    static Mapa documento(ModeloAlimentoBase& alimento);
    // The whole document (mode `agregar`); raises the cloud's refusal or failure.
    static QCoro::Task<> guardarAlimento(plugins::BaseDatosNube db, ModeloAlimentoBase alimento);
    // Every key of the map written over the document (mode `editar`); raises likewise.
    static QCoro::Task<> actualizarAlimento(plugins::BaseDatosNube db, ModeloAlimentoBase alimento);

    // The editor screen; `alimento` is required in mode `editar` (the editor works on a copy).
    static std::unique_ptr<AgregarEditarAlimentoUser> crear(enumTipoEdicionAlimento modo,
                                                            std::optional<ModeloAlimentoBase> alimento,
                                                            AlCerrar alCerrar);
    // Opens it over `contexto` and completes with its result when it goes.
    static QCoro::Task<bool> abrir(QWidget* contexto, enumTipoEdicionAlimento modo,
                                   std::optional<ModeloAlimentoBase> alimento);
};

}  // namespace ralvenix
