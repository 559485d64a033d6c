#pragma once
// The one entry point to the local database. A call site constructs the service, calls one
// operation and drops it: construction starts an opening of the service's AperturaCompartida
// (the process's one database unless a test gives another) and every operation, of every
// area, first waits on the latest opening of that same one. Failures are reported as each
// operation says (true/false with a console line, an error text, or a raised error).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloDieta.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "NuevoSystemaApp/Providers/AlmacenDietaNuevo.h"
#include "SystemaAlerta/ModeloRespuestaProceso.h"
#include "baseDatosLocal/IBaseDatosLocal.h"
#include "modelos/Mensajes/UserDietaResult.h"
#include "modelos/Productores/RegistrosDeCampo.h"
#include "modelos/Productores/productor.h"
#include "modelos/alimentos.h"
#include "modelos/alimentosDietas.h"
#include "modelos/requeriments.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userConfig.h"
#include "modelos/userDieta.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"

namespace ralvenix {

class ProviderSystem;

class IsarService : public AlmacenDietaNuevo {
public:
    // ---- opening ----

    // Starts an opening of `apertura` (the process's own unless a test gives another).
    explicit IsarService(AperturaCompartida& apertura = AperturaCompartida::delProceso());

    // Starts an opening and yields its database, or the error that stopped it.
    QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> openDB();

    // ---- session and settings record ----

    // The record stored under id 1, or none (the first start).
    QCoro::Task<std::optional<UserConfig>> getUserConfig();
    // Stores the record in a synchronous write transaction. Errors are raised.
    QCoro::Task<> createUserConfig(UserConfig config);
    // Stores the whole record under its id in an asynchronous write transaction; a record
    // without an id gets the next free one, written back. Errors are raised. The record
    // must outlive the call.
    QCoro::Task<> saveUserConfiguration(UserConfig& config);

    // ---- current-system diets and feeds ----

    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string uid) override;
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>> lineas) override;
    // Stores the feed over the one with the same uid; a user's own feed is stamped first and
    // its upload waited for. False (with the console line "Error guardar alimento: …") on
    // any failure. The feed must outlive the call.
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase& alimento) override;
    // Marks the stored feed with that uid deleted (the record stays); a user's own feed is
    // then marked in the cloud without waiting. True also when none is stored; false (with
    // "Error eliminar alimento: …") on failure.
    QCoro::Task<bool> eliminarAlimentoBase(ModeloAlimentoBase alimento);
    // Stamps the diet, stores it over the one with the same uid and starts its upload
    // without waiting. None, or "Error al actualizar la dieta: …". The diet must outlive
    // the call.
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta& dieta) override;
    // As guardarModeloDieta, storing under the diet's own local id.
    QCoro::Task<std::optional<std::string>> actualizarModeloDieta(ModeloDieta& dieta);
    // Removes the stored diet with the diet's local id and starts the cloud mark of its uid
    // without waiting. Errors are raised.
    QCoro::Task<> eliminarModeloDieta(ModeloDieta dieta);
    // Stores and uploads a copy with a new uid and the name "<name> (copia)", for the given
    // producer or the diet's own. The save's error text is raised as the error.
    QCoro::Task<ModeloDieta> duplicarModeloDieta(ModeloDieta dieta,
                                                 std::optional<std::string> uidProductorDestino = std::nullopt);
    // The producer's diets, of one livestock type when given, by local id.
    QCoro::Task<std::vector<ModeloDieta>> obtenerModeloDietaPorproductorFiltro(
        std::string uidProductor, std::optional<EnumTipoGanado> tipoGanado);

    // ---- local catalogue ----

    // The feeds not marked deleted, by name. Empty (with "Error cargar alimentos base: …")
    // on failure.
    QCoro::Task<std::vector<ModeloAlimentoBase>> cargarAlimentosBase();
    // Every requirement set, by local id.
    QCoro::Task<std::vector<ModeloRequerimiento>> cargarRequerimientosNuevos();
    // The first set with that uid, or a new empty one (not stored; empty uid).
    QCoro::Task<ModeloRequerimiento> obtenerRequerimientoPorUid(std::string uid);
    // The sets of one livestock type, by local id.
    QCoro::Task<std::vector<ModeloRequerimiento>> obtenerModeloRequerimientoPorTipo(EnumTipoGanado tipoGanado);

#include "servicios/baseDeDatos/IsarServiceCatalogo.inc"

    // ---- classic diets, producers, farm records, logout ----
#include "servicios/baseDeDatos/IsarServiceClasicasProductores.inc"
    // ---- end of classic diets, producers, farm records, logout ----

#include "servicios/baseDeDatos/IsarServiceCopiasSeguridad.inc"

private:
    // The database of the latest opening.
    QCoro::Task<std::shared_ptr<plugins::IBaseDatos>> db() const;

    AperturaCompartida* apertura_;
};

}  // namespace ralvenix
