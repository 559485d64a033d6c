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

// A withdrawn feed stays as its mark, as a user's deleted feed does: a diet or recipe line
// that names it then reads deleted (and can be taken out) instead of waiting for a feed
// that will not come. A withdrawn requirement set is removed. An entry older than the one
// stored (changes fetched at start and applied after a later download) is not written over
// it.
template <class Registro>
void aplicarLista(plugins::IEscritura& e, const ColeccionLocal<Registro>& coleccion, const std::vector<Registro>& lista) {
    for (Registro r : lista) {
        std::optional<Registro> existente = coleccion.obtenerPorUid(e, r.uid);
        if (existente && existente->fechaActualizacion > r.fechaActualizacion) continue;
        if (r.eliminado && !std::is_same_v<Registro, ModeloAlimentoBase>) {
            if (existente) coleccion.eliminar(e, existente->id);
            continue;
        }
        r.id = existente ? existente->id : kIdAutomatico;
        coleccion.poner(e, r);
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

// Mends a local catalogue against entries the catalogue holds that its changes since the
// download date do not bring (changed before it): a feed withdrawn while an earlier version
// removed withdrawn feeds without a mark, or a shared feed this machine lost. Each is stored
// where the store holds nothing of it, and a withdrawal also over a live record older than
// it; nothing else is touched and the dates stay. The uids stored.
inline std::vector<std::string> repararCatalogo(plugins::IEscritura& e, const ColeccionLocal<ModeloAlimentoBase>& alimentos,
                                                const std::vector<ModeloAlimentoBase>& enCatalogo) {
    std::vector<std::string> reparados;
    for (ModeloAlimentoBase a : enCatalogo) {
        std::optional<ModeloAlimentoBase> existente = alimentos.obtenerPorUid(e, a.uid);
        if (existente && (existente->eliminado || !a.eliminado || existente->fechaActualizacion > a.fechaActualizacion))
            continue;
        a.id = existente ? existente->id : kIdAutomatico;
        alimentos.poner(e, a);
        reparados.push_back(a.uid);
    }
    return reparados;
}

}  // namespace ralvenix
