#pragma once
// How a deletion heard from the cloud (another machine's delete mark) lands in the local
// store. A user's own feed keeps its record, marked deleted as a deletion made here marks
// it: diets and feeds arrive through separate listeners, so a diet line whose feed is not
// here may be waiting for it, and only the mark says that it is gone. Every other record
// is removed.

#include <string>

#include "base/Valor.h"
#include "servicios/sincronizacion/MapasEspejo.h"
#include "servicios/sincronizacion/PuertoAlmacenEspejo.h"

namespace ralvenix::espejo {

// Adds to `cambios` what the delete mark `marca` of the record `uid` (held here as `local`,
// or not at all) changes here. False when nothing changes (nothing held, or a feed already
// marked).
template <class R>
bool eliminarAqui(CambiosLocales<R>& cambios, const R* local, const std::string& uid, const Mapa& marca) {
    if constexpr (std::is_same_v<R, ModeloAlimentoBase>) {
        if (local && local->eliminado) return false;
        ModeloAlimentoBase marcado;
        if (local) {
            marcado = *local;
        } else {
            marcado.uid = uid;
            marcado.creacionUsuario = true;
        }
        marcado.eliminado = true;
        marcado.fechaActualizacion = fechaDocumento(marca.buscar("fechaActualizacion"));
        if (local)
            cambios.guardarSiSigue(std::move(marcado), *local);
        else
            cambios.guardar.push_back(std::move(marcado));
        return true;
    } else {
        (void)uid;
        (void)marca;
        if (!local) return false;
        cambios.eliminar.push_back(local->id);
        return true;
    }
}

}  // namespace ralvenix::espejo
