#pragma once
// The program's cloud mirror, as the local store and the session state call it: static
// operations over the one EspejoNube that start-up installs. Until one is installed (and
// in programs that never install one) the pushes do nothing but note themselves.
//
// Threads: the installed mirror and the push journal are process-wide state used on the UI
// thread only; instalar() shares the mirror's ownership with any work it still runs.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <qcoro/qcorotask.h>

#include "servicios/baseDeDatos/OrigenSubida.h"
#include "servicios/baseDeDatos/TiposEspejados.h"

namespace ralvenix {

class EspejoNube;

class SincronizadorDatosUsuario {
public:
    // One push as the journal notes it: the operation and the record's uid.
    struct Subida {
        std::string operacion;  // "subirDieta", "subirEliminacion:dietas", …
        std::string uid;
        bool operator==(const Subida&) const = default;
    };

    // Installs the mirror every operation below works on (nullptr: none), and makes this
    // class the one that hears the local store's announcements (atenderAlAlmacen).
    static void instalar(std::shared_ptr<EspejoNube> espejo);
    // Registers this class as the local store's announcement port (AvisosDeEscritura):
    // saves push, deletions mark, the session's end stops the mirror.
    static void atenderAlAlmacen();
    static std::shared_ptr<EspejoNube> espejo();

    // Stops any earlier listeners; for a non-empty id, reconciles and listens.
    static QCoro::Task<> iniciar(std::optional<std::string> uidUsuario);
    static void detener();

    // The push of the account `cuenta`'s record of any mirrored kind, noted in the journal
    // under its kind's push name ("subirDieta", "subirRumia", …). It reaches that account's
    // area only (EspejoNube::subir), merging against the version `versionInicial` names.
    template <Espejado R>
    static QCoro::Task<> subir(std::string cuenta, const R& registro, OrigenSubida origen = OrigenSubida::edicion,
                               std::optional<FechaHora> versionInicial = std::nullopt) {
        return subir(std::move(cuenta), RegistroEspejado(registro), origen, versionInicial);
    }
    static QCoro::Task<> subir(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                               std::optional<FechaHora> versionInicial = std::nullopt);

    // Merges the delete mark into the account `cuenta`'s document `uid` of the kind `tipo`
    // ("dietas", …).
    static QCoro::Task<> subirEliminacion(std::string cuenta, std::string tipo, std::string uid);

    // A change the cloud refused for good (CambiosDeRegistros::EscrituraRechazada::ruta),
    // sent again or dropped (the local record stays as it is), as the user says.
    static QCoro::Task<> reintentarRechazada(std::string ruta);
    static void descartarRechazada(const std::string& ruta);

    // The latest pushes called, in order (a hook for the local store's tests).
    static std::vector<Subida>& registroDeSubidas();
};

}  // namespace ralvenix
