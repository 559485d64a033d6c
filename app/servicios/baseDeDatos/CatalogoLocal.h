#pragma once
// The local copy of the shared catalogue, changed inside one write transaction: replaced
// by a full download, or brought up to date with a list of changed entries. The session
// record's two download dates change in the same transaction, so a reader sees the
// catalogue and its dates either from before or from after.

#include <optional>
#include <set>
#include <type_traits>
#include <string>
#include <vector>

#include "ModelosFirebase/ModeloAlimentoBase.h"
#include "ModelosFirebase/ModeloRequerimiento.h"
#include "base/FechaHora.h"
#include "baseDatosLocal/IBaseDatosLocal.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

template <class Sesion>
struct ColeccionesCatalogo {
    const ColeccionLocal<ModeloAlimentoBase>& alimentos;
    const ColeccionLocal<ModeloRequerimiento>& requerimientos;
    const ColeccionLocal<Sesion>& sesion;  // the first record (lowest id) is the session record
};

// The newest fechaActualizacion of a list, in UTC; none for an empty list.
template <class Registro>
std::optional<FechaHora> fechaMasReciente(const std::vector<Registro>& registros) {
    std::optional<FechaHora> mayor;
    for (const Registro& r : registros)
        if (!mayor || !(*mayor > r.fechaActualizacion)) mayor = r.fechaActualizacion;
    if (mayor) mayor = mayor->aUtc();
    return mayor;
}

namespace detalle {

// Stores `registro` in place of the stored record with its uid, or as a new record.
template <class Registro>
void reemplazarPorUid(plugins::IEscritura& e, const ColeccionLocal<Registro>& coleccion, Registro registro) {
    std::optional<Registro> existente = coleccion.obtenerPorUid(e, registro.uid);
    registro.id = existente ? existente->id : kIdAutomatico;
    coleccion.poner(e, registro);
}

template <class Registro>
void eliminarPorUid(plugins::IEscritura& e, const ColeccionLocal<Registro>& coleccion, const std::string& uid) {
    if (std::optional<Registro> existente = coleccion.obtenerPorUid(e, uid)) coleccion.eliminar(e, existente->id);
}

// A withdrawn feed stays as its mark, as a user's deleted feed does: a diet or recipe line
// that names it then reads deleted (and can be taken out) instead of waiting for a feed
// that will not come. A withdrawn requirement set is removed.
template <class Registro>
void aplicarLista(plugins::IEscritura& e, const ColeccionLocal<Registro>& coleccion, const std::vector<Registro>& lista) {
    for (const Registro& r : lista) {
        if (r.eliminado && !std::is_same_v<Registro, ModeloAlimentoBase>)
            eliminarPorUid(e, coleccion, r.uid);
        else
            reemplazarPorUid(e, coleccion, r);
    }
}

}  // namespace detalle

// The full download: the live shared feeds and requirement sets become exactly the
// downloaded ones that are not withdrawn. A withdrawn feed, and a shared feed held here that
// the catalogue no longer has, stay as marks (eliminado), so the lines that name them read
// deleted. The user's own feeds (creacionUsuario) stay: they are not part of the shared
// catalogue and only the cloud mirror brings them back. Each date is set to the newest
// downloaded one, withdrawn entries included, also when that is older.
template <class Sesion>
void reemplazarCatalogo(plugins::IEscritura& e, const ColeccionesCatalogo<Sesion>& c,
                        const std::vector<ModeloAlimentoBase>& alimentos,
                        const std::vector<ModeloRequerimiento>& requerimientos) {
    std::set<std::string> descargados;
    for (const ModeloAlimentoBase& a : alimentos) descargados.insert(a.uid);
    for (ModeloAlimentoBase a : c.alimentos.buscar(e)) {
        if (a.creacionUsuario || a.eliminado || descargados.contains(a.uid)) continue;
        a.eliminado = true;
        c.alimentos.poner(e, a);
    }
    c.requerimientos.vaciar(e);
    for (const ModeloAlimentoBase& a : alimentos) detalle::reemplazarPorUid(e, c.alimentos, a);
    for (const ModeloRequerimiento& r : requerimientos)
        if (!r.eliminado) detalle::reemplazarPorUid(e, c.requerimientos, r);

    std::optional<Sesion> sesion = c.sesion.buscarPrimero(e);
    if (!sesion) return;
    if (auto f = fechaMasReciente(alimentos)) sesion->fechaActualizacionAlimentos = *f;
    if (auto f = fechaMasReciente(requerimientos)) sesion->fechaActualizacionRequerimientos = *f;
    c.sesion.poner(e, *sesion);
}

// Applies changed entries: withdrawn feeds stay as marks and withdrawn requirement sets are
// removed; the others replace the record with their uid or are added. The dates only move
// forward.
template <class Sesion>
void aplicarCambiosCatalogo(plugins::IEscritura& e, const ColeccionesCatalogo<Sesion>& c,
                            const std::vector<ModeloAlimentoBase>& alimentos,
                            const std::vector<ModeloRequerimiento>& requerimientos) {
    if (std::optional<Sesion> sesion = c.sesion.buscarPrimero(e)) {
        auto adelantar = [](auto& fecha, const std::optional<FechaHora>& nueva) {
            if (nueva && (!fecha || *nueva > *fecha)) fecha = *nueva;
        };
        adelantar(sesion->fechaActualizacionAlimentos, fechaMasReciente(alimentos));
        adelantar(sesion->fechaActualizacionRequerimientos, fechaMasReciente(requerimientos));
        c.sesion.poner(e, *sesion);
    }
    detalle::aplicarLista(e, c.alimentos, alimentos);
    detalle::aplicarLista(e, c.requerimientos, requerimientos);
}

}  // namespace ralvenix
