#pragma once
// The local copy of the shared catalogue (feeds and requirement sets): its reads, the full
// download and the application of changed entries. Every operation waits on the latest
// opening of the AperturaCompartida it is given, which must outlive this object.

#include <chrono>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "ModelosFirebase/ModeloRespuestaProceso.h"
#include "base/Valor.h"
#include "servicios/baseDeDatos/AperturaCompartida.h"

namespace ralvenix {

class CatalogoCompartidoLocal {
public:
    explicit CatalogoCompartidoLocal(const AperturaCompartida& apertura) : apertura_(&apertura) {}

    // The feeds not marked deleted, by name. Empty (with "Error cargar alimentos base: …")
    // on failure.
    QCoro::Task<std::vector<ModeloAlimentoBase>> cargarAlimentosBase();
    // Every requirement set, by local id.
    QCoro::Task<std::vector<ModeloRequerimiento>> cargarRequerimientosNuevos();
    // The first set with that uid, or a new empty one (not stored; empty uid).
    QCoro::Task<ModeloRequerimiento> obtenerRequerimientoPorUid(std::string uid);
    // The sets of one livestock type, by local id.
    QCoro::Task<std::vector<ModeloRequerimiento>> obtenerModeloRequerimientoPorTipo(EnumTipoGanado tipoGanado);

    // Replaces the shared catalogue by the cloud's complete one (both collections within
    // `limite` each); the user's own feeds stay. {"bool": true} when replaced, {"bool":
    // false} on any failure, which leaves the catalogue and its dates as they were.
    QCoro::Task<Mapa> TraerAlimentosYReq(std::chrono::milliseconds limite);
    // Applies changed entries in one transaction; the download dates only move forward.
    QCoro::Task<ModeloRespuestaProceso> actualizarAlimentosYReq(std::vector<ModeloAlimentoBase> alimentos,
                                                               std::vector<ModeloRequerimiento> requerimientos);

    // Stores, in one transaction, the catalogue's entries `enCatalogo` that the local
    // catalogue lacks (repararCatalogo, CatalogoLocal.h): the uids stored. Raises on failure.
    QCoro::Task<std::vector<std::string>> repararAlimentosCompartidos(std::vector<ModeloAlimentoBase> enCatalogo);

private:
    const AperturaCompartida* apertura_;
};

}  // namespace ralvenix
