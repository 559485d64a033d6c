#pragma once
// A screen edits a copy of a stored record; by the time it saves, the record here may have
// moved on (another machine's save brought by the cloud mirror, a merge the mirror stored).
// The save names the version the screen loaded, and only what the screen changed against
// that version goes into the record as it is now, key by key (rows of lists by their own
// identity), the way the mirror merges two machines' saves (FusionTresVias): a field the
// screen did not change keeps the newer value, a field it changed keeps the user's value.
// A record gone since (deleted here or on another machine) is not stored again: the save
// is refused with ErrorRegistroEliminado.
//
// The merge runs inside the save's write transaction, on the records' stored documents, so
// no other write lands between the read of the current record and the store of the merge.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ErrorRegistroEliminado.h"
#include "base/FechaHora.h"
#include "servicios/baseDeDatos/FusionTresVias.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

// What a screen saves: the record as it edited it, and the record as it loaded it (the
// version its edits started from). Without `cargado` the record is stored as it is.
template <class T>
struct EdicionDe {
    T editado;
    std::optional<T> cargado;
};

// The version the edit started from, as its save names it before the write (the stamp of
// the record the screen loaded), so that a save cut short after its commit is merged
// against it at the next start; nothing for a record the screen did not load.
template <class T>
std::optional<FechaHora> versionCargada(const EdicionDe<T>& edicion) {
    if (!edicion.cargado) return std::nullopt;
    return edicion.cargado->fechaActualizacion;
}

// The record to store for `editado`, loaded as `cargado`, over `actual` (the stored record
// now, with its local id): `editado` itself when nothing moved since it was loaded,
// otherwise the merge, under `actual`'s local id and date (the save stamps it next). A
// concentrate's recipe changed on both sides merges by line, as the mirror's push merges it,
// when `valoresDeReceta` gives the merged mix's values (ValoresDeRecetaLocal.h).
template <class T>
T fusionarEdicion(const ColeccionLocal<T>& coleccion, const T& cargado, const T& editado, const T& actual,
                  const espejo::ValoresDeReceta& valoresDeReceta = {}) {
    if (actual.fechaActualizacion == cargado.fechaActualizacion) return editado;
    Mapa base = coleccion.aMapa(cargado);
    Mapa mio = coleccion.aMapa(editado);
    const Mapa ahora = coleccion.aMapa(actual);
    // Only the content merges: the local id and the date are the current record's.
    for (Mapa* m : {&base, &mio}) {
        if (const Valor* id = ahora.buscar(plugins::kClaveId)) m->poner(std::string(plugins::kClaveId), *id);
        if (const Valor* fecha = ahora.buscar("fechaActualizacion")) m->poner("fechaActualizacion", *fecha);
    }
    espejo::ResultadoFusion fusion = espejo::fusionarTresVias(base, mio, ahora, true, valoresDeReceta);
    return coleccion.desdeMapa(fusion.fusionado);
}

// Inside a write transaction: the record to store for the edit, read against the stored
// one (`actual`, nothing when gone). Raises ErrorRegistroEliminado when the edit started
// from a stored record that is gone, or that is marked deleted (`marcadoEliminado`).
template <class T>
T registroParaGuardar(const ColeccionLocal<T>& coleccion, const EdicionDe<T>& edicion, const std::optional<T>& actual,
                      bool marcadoEliminado = false, const espejo::ValoresDeReceta& valoresDeReceta = {}) {
    if (!edicion.cargado) return edicion.editado;
    if (!actual || marcadoEliminado) throw ErrorRegistroEliminado();
    return fusionarEdicion(coleccion, *edicion.cargado, edicion.editado, *actual, valoresDeReceta);
}

}  // namespace ralvenix
