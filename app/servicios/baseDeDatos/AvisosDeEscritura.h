#pragma once
// The port through which the local store announces what the cloud mirror follows: a
// mirrored record saved (or restored), one deleted, the session closed, the account deleted. A save or delete
// names the account whose record it is: the store's account when the write was queued
// (or the record read), whatever account is signed in by the time the announcement is
// heard; the empty text for a record of no account. The store knows
// nothing of the mirror; the mirror's side registers itself at start-up
// (SincronizadorDatosUsuario::atenderAlAlmacen). Until one is registered, and in programs
// that never register one, the announcements go nowhere.
//
// Threads: registered and called on the UI thread.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/OrigenSubida.h"
#include "servicios/baseDeDatos/TiposEspejados.h"

namespace ralvenix {

// A change the store is about to make to a mirrored record: the record of the cloud kind
// `tipo` whose cloud id is `uid`, saved (stamped over `versionInicial`) or deleted. A
// deletion gives the record as it goes (`registro`), so that its mark, which holds nothing
// of it, can still name it to the user.
struct CambioPorHacer {
    std::string tipo;
    std::string uid;
    bool eliminar = false;
    OrigenSubida origen = OrigenSubida::edicion;
    std::optional<FechaHora> versionInicial{};
    std::optional<RegistroEspejado> registro{};
};

class AvisosDeEscritura {
public:
    virtual ~AvisosDeEscritura() = default;

    // Told, and kept on disk, before the store's write transaction is queued: whatever ends
    // the program between that commit and the save's or deletion's announcement below, the
    // next start finds the change and sends it. Every mirrored write of the store comes
    // here first. Nothing by default.
    virtual void porCambiar(std::string /*cuenta*/, std::vector<CambioPorHacer> /*cambios*/) {}

    // `versionInicial`: the `fechaActualizacion` the record had before this save stamped it,
    // naming the version the save started from (the one its screen or state loaded, or
    // stored last); none when not known. The mirror merges against that version when
    // another machine saved the record meanwhile.
    virtual QCoro::Task<> guardado(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                                   std::optional<FechaHora> versionInicial) = 0;
    // The record of the cloud kind `tipo` ("dietas", …) whose cloud id is `uid`.
    virtual QCoro::Task<> eliminado(std::string cuenta, std::string tipo, std::string uid) = 0;
    virtual void sesionCerrada() = 0;
    // The account was deleted, its local records with it: whatever still waits to be sent
    // for it goes too. Nothing by default.
    virtual void cuentaEliminada(std::string /*cuenta*/) {}

    // Replaces the registered port (nullptr: none).
    static void registrar(std::shared_ptr<AvisosDeEscritura> avisos);
    // The registered port, or one that does nothing.
    static std::shared_ptr<AvisosDeEscritura> delProceso();
};

template <Espejado R>
QCoro::Task<> anunciarGuardado(std::string cuenta, const R& registro, OrigenSubida origen = OrigenSubida::edicion,
                               std::optional<FechaHora> versionInicial = std::nullopt) {
    return AvisosDeEscritura::delProceso()->guardado(std::move(cuenta), RegistroEspejado(registro), origen,
                                                     versionInicial);
}
// A save stamps its record now; the stamp it replaces, returned, is the save's
// `versionInicial` to announce.
inline FechaHora sellarGuardado(FechaHora& fechaActualizacion) {
    return std::exchange(fechaActualizacion, FechaHora::ahoraUtc());
}
inline QCoro::Task<> anunciarEliminado(std::string cuenta, std::string tipo, std::string uid) {
    return AvisosDeEscritura::delProceso()->eliminado(std::move(cuenta), std::move(tipo), std::move(uid));
}
inline void anunciarPorCambiar(std::string cuenta, std::vector<CambioPorHacer> cambios) {
    if (!cuenta.empty() && !cambios.empty()) AvisosDeEscritura::delProceso()->porCambiar(std::move(cuenta), std::move(cambios));
}
inline void anunciarPorGuardar(std::string cuenta, std::string tipo, std::string uid,
                               std::optional<FechaHora> versionInicial, OrigenSubida origen = OrigenSubida::edicion) {
    std::vector<CambioPorHacer> cambios;
    cambios.push_back({std::move(tipo), std::move(uid), false, origen, versionInicial});
    anunciarPorCambiar(std::move(cuenta), std::move(cambios));
}
// `registro`: the record deleted, as it was.
template <Espejado R>
void anunciarPorEliminar(std::string cuenta, std::string tipo, std::string uid, const R& registro) {
    std::vector<CambioPorHacer> cambios;
    cambios.push_back({std::move(tipo), std::move(uid), true, OrigenSubida::edicion, std::nullopt, registro});
    anunciarPorCambiar(std::move(cuenta), std::move(cambios));
}
inline void anunciarCierreDeSesion() { AvisosDeEscritura::delProceso()->sesionCerrada(); }
inline void anunciarCuentaEliminada(std::string cuenta) {
    AvisosDeEscritura::delProceso()->cuentaEliminada(std::move(cuenta));
}

}  // namespace ralvenix
