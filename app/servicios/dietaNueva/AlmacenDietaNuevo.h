#pragma once
// What the diet calculation state needs of the local store: reading a diet's feeds and
// storing the diet and concentrate feeds. The local store service implements it; tests
// use an in-memory one.

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "calculoDieta/QuitaDeEliminados.h"
#include "base/ErrorEstadoDieta.h"

namespace ralvenix {

class AlmacenDietaNuevo {
public:
    virtual ~AlmacenDietaNuevo() = default;

    // The local feeds of the lines' `uidAlimento`, in line order: a uid that is not stored
    // gives nothing, a uid given twice gives its feed twice. Database errors are raised.
    virtual QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas) = 0;

    // The first local feed with that uid (case-sensitive), or none.
    virtual QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string uid) = 0;

    // Stamps the diet's `fechaActualizacion` (now, UTC), stores it over the record with
    // the same uid (taking that record's local id) and starts its upload without waiting.
    // None on success; on failure a text that says why (the local store's is "Error al
    // actualizar la dieta: " + the error). A diet stored before (it has a local id) that is
    // no longer stored was deleted: it is not stored again, and ErrorRegistroEliminado is
    // raised. The diet must outlive the call.
    virtual QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta& dieta) = 0;

    // Stores the feed over the record with the same uid (taking its local id); a user's
    // own feed (`creacionUsuario`) is stamped first and uploaded, and the upload is waited
    // for. False on any failure. A user's own feed stored before (it has a local id) that is
    // no longer stored was deleted: it is not stored again, and ErrorRegistroEliminado is
    // raised. The feed must outlive the call.
    virtual QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase& alimento) = 0;

    // Takes the lines of deleted feeds out of the concentrate `editado` (loaded as
    // `cargado`, its edit merged into the stored one) and shrinks every diet's line of it
    // to the kg that stay, in one step (DietasYAlimentosLocales::quitarEliminadosDeConcentrado).
    // Raises ErrorRegistroEliminado for a concentrate gone since, and the store's failures;
    // a store that writes nothing refuses it.
    virtual QCoro::Task<QuitaDeEliminados> quitarEliminadosDeConcentrado(ModeloAlimentoBase /*editado*/,
                                                                         std::optional<ModeloAlimentoBase> /*cargado*/) {
        throw ErrorEstadoDieta("No se pudo quitar el ingrediente.");
        co_return QuitaDeEliminados{};
    }

    // The account's diets with a line of the feed `uid`, by name. None by default.
    virtual QCoro::Task<std::vector<ModeloDieta>> dietasConAlimento(std::string /*uid*/) {
        co_return std::vector<ModeloDieta>{};
    }

    // Whether the shared catalogue holds the feed `uid`, which the store does not hold: a
    // shared feed not downloaded here rather than an own one on its way
    // (ConocimientoAlimento::enCatalogoCompartido). False until the catalogue has answered.
    virtual bool enCatalogoCompartido(const std::string& /*uid*/) const { return false; }
    // For a feed the store does not hold: the name the shared catalogue's document holds
    // (empty when none) when the catalogue answered that it withdrew it
    // (ConocimientoAlimento::retiradoDelCatalogo); none otherwise, and until it has answered.
    virtual std::optional<std::string> retiradoDelCatalogoCompartido(const std::string& /*uid*/) const {
        return std::nullopt;
    }
    // Asks the shared catalogue, without waiting, about feeds the store does not hold; an
    // answer that it holds one is heard as a change of the feeds (the state then looks at
    // its lines again: revisarAlimentos). Nothing by default.
    virtual void preguntarCatalogoCompartido(const std::vector<std::string>& /*uids*/) {}
};

}  // namespace ralvenix
