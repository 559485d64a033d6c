#pragma once
// The two-way mirror of one machine's local records with the signed-in user's area of the
// cloud (user/{uid}/datosSincronizados/{tipo}/registros): pushes after local writes,
// the reconciliation that starts it, and the live listeners that bring remote changes in.
// It runs for one account at a time, the one of its latest start; a push names the account
// whose record it carries and never reaches another account's area.
// The program holds one (SincronizadorDatosUsuario); tests make one per simulated machine.
//
// Threads: made, called and destroyed on the UI thread; its coroutines resume there and the
// cloud client delivers listener events there. It shares the local store port with its
// maker and owns its tray and its subscriptions; work still running when the last outside
// owner lets go keeps it alive (shared_from_this) until that work ends. The one exception:
// the tray's file is read on a worker thread, started when the mirror is made, which gets
// the file's name only and hands back what it read (LecturaBandeja), taken into the tray on
// the UI thread by the first step that needs it (a start, a send); the tray's state itself
// never leaves the UI thread.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QFuture>

#include <qcoro/qcorotask.h>

#include "documentosNube/BaseDatosNube.h"
#include "servicios/sincronizacion/PuertoAlmacenEspejo.h"
#include "servicios/sincronizacion/BandejaSalida.h"
#include "servicios/sincronizacion/DocumentosPorAplicar.h"
#include "servicios/baseDeDatos/AvisosDeEscritura.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/OrigenSubida.h"
#include "servicios/sincronizacion/FusionDeSubida.h"
#include "servicios/sincronizacion/VersionesTenidas.h"
#include "servicios/herraminetas/ColaEscrituras.h"

namespace ralvenix {

class EspejoNube : public std::enable_shared_from_this<EspejoNube> {
public:
    struct Opciones {
        std::string archivoPendientes;  // empty: unsent writes are kept in memory only
        std::chrono::milliseconds retrasoInicial{1000};  // before retrying or re-listening
        std::chrono::milliseconds retrasoMaximo{60000};
        // How a delay is waited for (empty: a timer); tests hold the waits in their hands.
        std::function<QCoro::Task<>(std::chrono::milliseconds)> esperar{};
        // Where records changed from the cloud, and edits that gave way, are announced
        // (nullptr: the process's, which the screens hear).
        CambiosDeRegistros* cambios = nullptr;
        // The longest wait between tries while the cloud cannot be reached at all (no
        // answer, or its file not open): a cloud that comes back is found within it, the
        // user working or not. A cloud that answers but does not serve waits longer.
        std::chrono::milliseconds retrasoSinConexion{1000};
        // How the tray's file is read, on a worker thread (empty: BandejaSalida::leer); tests
        // hold the read to see the UI thread go on meanwhile.
        std::function<LecturaBandeja(const std::string& archivo, std::size_t hasta)> leerPendientes{};
    };

    EspejoNube(std::shared_ptr<PuertoAlmacenEspejo> almacen, plugins::BaseDatosNube nube, Opciones opciones);

    // Stops earlier listeners; with a user id, sends waiting writes, reconciles, listens.
    QCoro::Task<> iniciar(std::optional<std::string> uidUsuario);
    void detener();
    std::size_t suscripciones() const { return suscripciones_.size(); }
    // Whether the running mirror cannot reach the cloud now: its start could not yet (it
    // tries again, and listens once it can), or since then a write or a listener found the
    // cloud out of reach and nothing got through after. Told to the window as it changes.
    bool sinConexion() const { return sinConexion_; }

    // The pushes of the account `cuenta`'s records, into its area only: nothing for no
    // account (its records wait for the account that adopts them) nor for a record that is
    // not mirrored. While the mirror runs for another account, or for none, a record's push
    // sends nothing: the reconciliation of its own account's next start uploads it, newer
    // than its document. An edit's push never revives a document marked deleted: the local
    // record is removed instead. A restore's push does (OrigenSubida.h).
    // `versionInicial`: the `fechaActualizacion` the record had when its save began, which
    // names the version the save started from; when the cloud changed since, the push merges
    // against that version as this machine held it (none: not known, the likeliest is taken).
    // Pushes of one document go one after the other, each merging against what the one
    // before it left. Each is written ahead in the tray before it goes, and stays there
    // until the cloud takes it: a push cut short (the program closing, a crash, a cloud
    // that does not answer) is sent by the next start, merged against its base. A save made
    // while an earlier one of the document waits joins it.
    template <Espejado R>
    QCoro::Task<> subir(std::string cuenta, R registro, OrigenSubida origen = OrigenSubida::edicion,
                        std::optional<FechaHora> versionInicial = std::nullopt) {
        return subir(std::move(cuenta), RegistroEspejado(std::move(registro)), origen, versionInicial);
    }
    QCoro::Task<> subir(std::string cuenta, RegistroEspejado registro, OrigenSubida origen,
                        std::optional<FechaHora> versionInicial = std::nullopt);
    // Merges {eliminado: true, fechaActualizacion: now} into the account's document. While
    // the mirror runs for another account, or for none, the mark waits in the tray for its
    // account's next start (the record is gone here: no reconciliation could carry it).
    QCoro::Task<> subirEliminacion(std::string cuenta, std::string tipo, std::string uid);

    // Changes the local store of the account `cuenta` is about to make, noted in the tray
    // before the store writes them: a change whose push or mark never followed (the program
    // ended after the store's commit) is sent by that account's next start, a save merged
    // against the version it started from, a deletion as its mark. Nothing for no account.
    void porCambiar(const std::string& cuenta, const std::vector<CambioPorHacer>& cambios);

    // Sends the signed-in account's writes that waited for the cloud, in order, each after
    // the pushes of its document under way; stops at the first that finds the cloud out of
    // reach, while a document whose own write keeps failing is passed over until the retry.
    // A write the cloud refuses for good is set aside (BandejaSalida::apartar) with the
    // error. Other accounts' writes keep waiting.
    QCoro::Task<> enviarPendientes();
    const BandejaSalida& bandeja() const { return bandeja_; }
    // The account was deleted: its writes that still wait go, from the tray and its file (a
    // read of the file still under way is waited for first).
    void descartarPendientesDe(const std::string& cuenta);

    // The running account's writes the cloud refused for good, set aside until the user
    // sends them again or discards them, oldest first (an earlier run's too): one per
    // document. Each change of them is announced (CambiosDeRegistros::anunciarRechazadas),
    // from the start on; a stop announces none. A later write of the document that the
    // cloud takes holds the change too: the refused one goes then.
    std::vector<EscrituraApartada> apartadas() const;
    // Sends the document's refused write again, through the tray as any waiting write: once
    // the cloud takes it, it is gone; refused again, it is set aside again, and told.
    QCoro::Task<> reintentarApartada(std::string ruta);
    // Drops the document's refused write: the local record stays as it is.
    void descartarApartada(const std::string& ruta);

    static std::string coleccion(const std::string& uidUsuario, std::string_view tipo);

private:
    // Once the worker has read the tray's file: what it read is in the tray (the first call
    // after the read takes it in). A start waits for it before it reconciles, and every send
    // before it sends: writes put meanwhile are kept, in order, after what the file held.
    QCoro::Task<> bandejaCargada();
    // pendiente: the cloud is out of reach (or the account not signed in), nothing else can
    // go either; aplazado: this document's write failed on its own and waits.
    enum class Resultado { escrito, eliminadoEnNube, pendiente, aplazado };
    // What the cloud refusing a write or a start says: that trying again may mend it.
    static bool pasajero(const plugins::ErrorNube& error);

    QCoro::Task<std::optional<std::string>> uidUsuario();
    QCoro::Task<std::optional<std::string>> cuentaQueEnvia();
    // Tells the running account's refused writes as they are now (none without a start).
    void anunciarApartadas();
    // The cloud was found out of reach (true; only while the mirror runs for an account), or
    // a write or a listener got through (false); told when it changes.
    void marcarSinConexion(bool sin);
    static std::string prefijoDeCuenta(const std::string& uidUsuario);
    // The account whose area holds the document at `ruta`; nothing outside every account's.
    static std::optional<std::string> cuentaDeRuta(std::string_view ruta);
    // The write waiting in the tray for the document at `ruta`, after the writes of that
    // document asked for before (its queue): sent, then taken off the tray once the cloud
    // took it; left waiting when the cloud could not be reached; set aside (and raised)
    // when refused for good. Nothing to do when a push before it already sent it.
    QCoro::Task<Resultado> enviarEnOrden(std::string ruta);
    QCoro::Task<Resultado> enviarLoQueEspera(std::string ruta);
    // Whether `datos` is what this machine wrote to the document lately (a push, or the
    // merge a push left): its own version, never another machine's.
    bool esPropio(const std::string& ruta, const Mapa& datos) const;
    // `registro`: the record as pushed (not a merge).
    void anotarPropio(const std::string& ruta, const Mapa& datos, bool registro);
    // One write as the cloud takes it: a whole set merged into what the cloud holds when
    // the cloud changed since its base, checked against the version it read (retried when
    // another write lands in between). Nothing when an edit gave way to a delete mark.
    QCoro::Task<std::optional<espejo::SubidaFusionada>> enviar(const EscrituraPendiente& escritura);
    // After a write reached the cloud: the record pushed and what it left there are held as
    // versions a later save may start from; a merge is stored here too, and fields that gave
    // way are announced.
    QCoro::Task<> asentar(EscrituraPendiente escritura, espejo::SubidaFusionada subida);
    template <class R>
    QCoro::Task<> guardarFusion(std::string ruta, Mapa datos);
    // Whether the version of the document at `ruta` stamped `sello` is a merge that kept
    // another machine's values over this one's (its push left the merge's mark): a true clash.
    // A version that is no such merge was saved over the version it replaced. True when the
    // cloud does not answer: a clash cannot be ruled out.
    QCoro::Task<bool> esFusionQueCedioLoPropio(std::string ruta, Valor sello);
    // The version of the document the pushed `datos` started from (VersionesTenidas::baseDe).
    std::optional<Mapa> baseDe(const std::string& ruta, const Mapa& datos,
                               const std::optional<FechaHora>& versionInicial) const;
    // `datos` held here by the local record stamped `sello`; whether it is the newest
    // version held now (the one to keep in the store), not known before.
    bool recordar(const std::string& ruta, const FechaHora& sello, const Mapa& datos);
    // The same, and the version put into `lote` to be kept beside the record when it is new.
    void recordarEn(LoteLocal& lote, const std::string& ruta, const FechaHora& sello, const Mapa& datos);
    // The versions of the account's documents of `tipo` kept in the local store (every one
    // without `ids`), read into versiones_ where nothing was held yet since the start.
    QCoro::Task<> traerVersiones(std::string cuenta, std::string tipo, std::optional<std::vector<std::string>> ids);
    // Writes the kept versions of `lote` (a failure is reported: they only help a merge).
    QCoro::Task<> guardarVersiones(LoteLocal lote);
    CambiosDeRegistros& cambios() const {
        return opciones_.cambios ? *opciones_.cambios : CambiosDeRegistros::delProceso();
    }
    QCoro::Task<> esperar(std::chrono::milliseconds retraso);
    // The wait after `retraso` for what failed again: twice as long, up to the maximum, or
    // while the cloud cannot be reached at all (`inalcanzable`), up to retrasoSinConexion.
    std::chrono::milliseconds siguienteRetraso(std::chrono::milliseconds retraso, bool inalcanzable = false) const {
        return std::min(retraso * 2, topeDeRetraso(inalcanzable));
    }
    // The longest wait before trying again: short while the cloud cannot be reached at all,
    // so that it is found soon after it is back.
    std::chrono::milliseconds topeDeRetraso(bool inalcanzable) const {
        return inalcanzable ? std::min(opciones_.retrasoSinConexion, opciones_.retrasoMaximo) : opciones_.retrasoMaximo;
    }
    // Whether the error says the cloud could not be reached at all (rather than that it
    // answered without serving).
    static bool inalcanzable(const plugins::ErrorNube& error);
    void programarReintento();
    QCoro::Task<> reintentarConEspera();

    // Into the area of `cuenta`, when the mirror runs for it.
    template <class R>
    QCoro::Task<> subirRegistro(R registro, OrigenSubida origen, std::string cuenta,
                                std::optional<FechaHora> versionInicial);
    // A reconciliation's upload: into the area of the account being reconciled, only while
    // the local record is still stored as the reconciliation read it (a save made here
    // since pushes itself). One the cloud refuses for good is set aside and told; the
    // reconciliation goes on.
    QCoro::Task<> subirA(std::string cuenta, RegistroEspejado registro);
    template <class R>
    QCoro::Task<> subirSiSigue(std::string cuenta, R registro);
    // One start's reconciliation: the account it works for and the start it belongs to.
    struct Pasada {
        std::string cuenta;
        std::uint64_t generacion;
    };
    // Whether no stop came since the start: after one (a logout, or any later start, for
    // the same account too) the reconciliation neither reads, stores nor uploads more, so
    // a start again never runs beside an earlier one and nothing reaches a store let go.
    bool sigue(const Pasada& pasada) const { return pasada.generacion == generacion_; }
    template <class R>
    QCoro::Task<> quitarLocal(std::string uid);
    // The write that pushes `registro` into the area of `cuenta`; nothing for a record that
    // is not mirrored or has no valid id.
    template <class R>
    static std::optional<EscrituraPendiente> escrituraDe(const R& registro, OrigenSubida origen,
                                                         const std::string& cuenta,
                                                         std::optional<FechaHora> versionInicial);
    // `nombre`: the record as the user knows it (EscrituraPendiente::nombre).
    static EscrituraPendiente marcaDeEliminado(const std::string& ruta, std::string nombre = {});
    // subirEliminacion of a record named `nombre` (none: as its deletion was foreseen).
    QCoro::Task<> marcarEliminado(std::string cuenta, std::string tipo, std::string uid,
                                  std::optional<std::string> nombre);
    // The changes foreseen for the account and not settled (the program ended between the
    // store's commit and their push), checked against the store: a save still stored is put
    // in the tray, a deletion made is put as its mark; the others are forgotten.
    QCoro::Task<> resolverPrevistos(Pasada pasada);
    template <class R>
    QCoro::Task<> resolverPrevisto(Pasada pasada, CambioPrevisto cambio);

    // Sends the waiting writes, reconciles and listens. Whether the start is done (or was
    // stopped meanwhile): false when the cloud could not be reached.
    QCoro::Task<bool> conectar(Pasada pasada);
    // conectar again after a wait that grows up to the maximum, until it is done.
    QCoro::Task<> reconectar(Pasada pasada);
    QCoro::Task<> reconciliarTodo(Pasada pasada);
    // The cloud documents of a reconciliation whose local record is in step with them (the
    // same date): the versions those records hold, kept (a store written before the
    // versions were kept gets them here).
    template <class R>
    QCoro::Task<> recordarEnPaso(Pasada pasada, const std::vector<R>& locales,
                                 const std::vector<plugins::InstantaneaDocumento>& documentos);
    QCoro::Task<> registrarProductores(Pasada pasada);
    template <class R>
    QCoro::Task<> reconciliar(Pasada pasada);
    template <class R>
    QCoro::Task<> registrarFaltantes(Pasada pasada);
    // The live documents whose record this machine held in step with the cloud and has
    // deleted since, the cloud unchanged meanwhile: the version kept beside the record
    // outlived it, so the deletion's mark never left (its journal entry lost). The mark goes
    // now. A document this machine wrote since the start is never one of them (a record
    // saved during the start, after the store was read; a waiting write of a record the
    // store does not hold): the listener brings it here instead.
    template <class R>
    QCoro::Task<> marcarEliminadosAqui(Pasada pasada, std::vector<std::string> uidsLocales,
                                       std::vector<plugins::InstantaneaDocumento> documentos);
    template <class R>
    QCoro::Task<> migrarRegistros(Pasada pasada);

    void escucharTodo(const std::string& uidUsuario);
    template <class R>
    void escuchar(std::string uidUsuario, std::size_t indice);
    template <class R>
    QCoro::Task<> reescuchar(std::string uidUsuario, std::size_t indice, std::uint64_t generacion, bool inalcanzable);
    template <class R>
    void recibir(std::size_t indice, const std::vector<plugins::CambioDocumento>& cambios);
    template <class R>
    QCoro::Task<> aplicarEnOrden(std::size_t indice, std::uint64_t generacion);
    // After producers were applied: the farm records that waited for theirs try again.
    void reintentarRegistrosSinProductor(std::uint64_t generacion);
    // The documents of the cloud kind `tipo` that a listener put off are applied again now
    // (a write of theirs that waited was taken by the cloud, or given up).
    void reintentarAplazados(std::string_view tipo);
    // Returns the ids of the documents to try again with a later event. `documentos` is
    // the caller's, which it keeps until this ends.
    template <class R>
    QCoro::Task<std::set<std::string>> aplicar(const std::vector<plugins::InstantaneaDocumento>& documentos,
                                               std::uint64_t generacion);

    struct Escucha {
        plugins::Suscripcion suscripcion;
        bool aplicando = false;
        espejo::DocumentosPorAplicar porAplicar;  // what the events said changed, not yet applied
        std::chrono::milliseconds retraso{0};  // before the next restart; back to the first once it delivers
    };

    std::shared_ptr<PuertoAlmacenEspejo> almacen_;
    plugins::BaseDatosNube nube_;
    Opciones opciones_;
    BandejaSalida bandeja_;
    QFuture<LecturaBandeja> lecturaBandeja_;  // the worker's read of the tray's file, until taken in
    std::optional<std::string> cuenta_;  // the account of the running start
    bool reintentando_ = false;
    bool sinConexion_ = false;
    bool inalcanzable_ = false;  // the last failed start found no cloud at all
    bool envioInalcanzable_ = false;  // the last write that waited found no cloud at all
    bool enviando_ = false;
    std::set<std::string> rutasApartadas_;  // the documents of the refused writes last announced
    // The documents whose write the cloud took since the start (a waiting one, or a record
    // saved meanwhile): what this machine sent is no deletion of it, whatever the store
    // held when the reconciliation read it.
    std::set<std::string> escritasDesdeElInicio_;
    std::uint64_t generacion_ = 0;  // changes at every stop: work of an earlier start writes nothing
    std::vector<std::unique_ptr<Escucha>> suscripciones_;
    // Per document path: the last versions this machine held in step with the cloud
    // (applied, written, or first heard); a push merges against the one it started from.
    std::unordered_map<std::string, espejo::VersionesTenidas> versiones_;
    // What of the versions kept in the local store was read since the start: the document
    // paths asked for, and the kinds read whole.
    std::set<std::string> versionesLeidas_, tiposLeidos_;
    // Per document path: this machine's last push that the cloud took as it was (no merge),
    // with the version it started from, until another machine's version of the document
    // arrives; when that version is a merge that kept the other machine's values (a save
    // that did not start from this push), the fields of this push it replaced gave way to a
    // later save, and the user is told, as when a push of this machine's merges.
    struct SubidaPropia {
        Mapa base;
        Mapa enviado;
    };
    std::unordered_map<std::string, SubidaPropia> subidasPropias_;
    // Per document path: what this machine's latest pushes wrote there (the record, or the
    // merge), newest last. The cloud or a listener showing one of them shows this machine's
    // own earlier version (an echo), which no later save of it gives way to.
    static constexpr std::size_t kPropiosRecordados = 16;
    struct EscritoPropio {
        Mapa datos;
        bool registro = false;  // the record as pushed; false: a merge
    };
    std::unordered_map<std::string, std::vector<EscritoPropio>> escritosPropios_;
    // Per document path with a push under way: the pushes still to go, in order.
    std::unordered_map<std::string, std::shared_ptr<ColaEscrituras>> subidasEnCurso_;
};

}  // namespace ralvenix
