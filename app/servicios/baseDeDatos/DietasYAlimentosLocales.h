#pragma once
// The current-system diets and feeds in the local database: local writes first, then the
// user's cloud copy. Every operation waits on the latest opening of the AperturaCompartida
// it is given, which must outlive this object.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "calculoDieta/QuitaDeEliminados.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"
#include "servicios/baseDeDatos/EdicionSobreVersion.h"

namespace ralvenix {

class DietasYAlimentosLocales {
public:
    explicit DietasYAlimentosLocales(const AperturaCompartida& apertura) : apertura_(&apertura) {}

    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string uid);
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas);
    // Stores the feed over the one with the same uid; a user's own feed is stamped first and
    // its upload waited for. False (with the console line "Error guardar alimento: …") when
    // it is not stored; once stored it is saved, whatever its upload meets (a refusal goes
    // to the refused changes' bar, a cloud out of reach leaves it waiting). A user's own feed stored before (it has a local id) that is no longer
    // stored, or is stored marked deleted while this copy is not, was deleted: it is not
    // stored again, and ErrorRegistroEliminado is raised.
    // The feed must outlive the call.
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase& alimento);
    // Marks the stored feed with that uid deleted (the record stays); a user's own feed is
    // then marked in the cloud without waiting. True also when none is stored; false (with
    // "Error eliminar alimento: …") on failure.
    QCoro::Task<bool> eliminarAlimentoBase(ModeloAlimentoBase alimento);
    // An editor's save of a feed stored under its uid: merged into the stored feed against
    // the version the editor loaded (EdicionSobreVersion.h), stamped when it is the user's
    // own, stored, and its upload waited for (its failure is no failure of the save, as
    // above). Gives the feed stored. Raises ErrorRegistroEliminado when the loaded feed is
    // gone or marked deleted since, and the store's own failures.
    QCoro::Task<ModeloAlimentoBase> guardarEdicionAlimento(EdicionDe<ModeloAlimentoBase> edicion);
    // Takes the lines of deleted feeds out of a concentrate's recipe as one operation over
    // the concentrate and every diet of the account that uses it (QuitaDeEliminados.h): the
    // edit (the concentrate as a screen or state holds it, against the version it loaded)
    // is merged into the stored concentrate as guardarEdicionAlimento merges it; then every
    // recipe line whose feed the store holds marked deleted leaves it, the others keeping
    // their kg, its values are counted from its feeds, and each diet's line of it keeps the
    // kg that stay (nothing staying: the lines leave the diets, the concentrate's recipe
    // stays as it was). One transaction, written ahead; the concentrate's upload is waited
    // for, the diets' are started; the diets changed are given by name. Raises
    // ErrorRegistroEliminado for a concentrate gone or marked deleted since, and the store's
    // own failures.
    QCoro::Task<QuitaDeEliminados> quitarEliminadosDeConcentrado(EdicionDe<ModeloAlimentoBase> edicion);
    // Stamps the diet, stores it over the one with the same uid and starts its upload
    // without waiting. None, or "Error al actualizar la dieta: …". A diet stored before (it
    // has a local id) that is no longer stored was deleted: it is not stored again, and
    // ErrorRegistroEliminado is raised. The diet must outlive the call.
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta& dieta);
    // As guardarModeloDieta, storing under the diet's own local id.
    QCoro::Task<std::optional<std::string>> actualizarModeloDieta(ModeloDieta& dieta);
    // The account's diets with a line of the feed `uid`, by name.
    QCoro::Task<std::vector<ModeloDieta>> dietasConAlimento(std::string uid);
    // The account's concentrates, not marked deleted, with a recipe line of the feed `uid`,
    // by name.
    QCoro::Task<std::vector<ModeloAlimentoBase>> concentradosConAlimento(std::string uid);
    // Removes the stored diet with the diet's local id and starts the cloud mark of its uid
    // without waiting. Errors are raised.
    QCoro::Task<> eliminarModeloDieta(ModeloDieta dieta);
    // Stores and uploads a copy with a new uid and the name "<name> (copia)", for the given
    // producer or the diet's own. The save's error text is raised as the error.
    QCoro::Task<ModeloDieta> duplicarModeloDieta(ModeloDieta dieta, std::optional<std::string> uidProductorDestino);
    // An import: new feeds (their uids new to this store) and, when given, a new diet,
    // stamped with the current UTC time and stored in one transaction, all or none; then
    // each is handed to the cloud mirror without waiting (one that cannot reach the cloud
    // sends it later). The stored records come back with their local ids. Errors are raised.
    struct Importacion {
        std::vector<ModeloAlimentoBase> alimentos;
        std::optional<ModeloDieta> dieta;
    };
    QCoro::Task<Importacion> guardarImportacion(Importacion importacion);
    // The producer's diets, of one livestock type when given, by local id.
    QCoro::Task<std::vector<ModeloDieta>> obtenerModeloDietaPorproductorFiltro(std::string uidProductor,
                                                                              std::optional<EnumTipoGanado> tipoGanado);

private:
    const AperturaCompartida* apertura_;
};

}  // namespace ralvenix
