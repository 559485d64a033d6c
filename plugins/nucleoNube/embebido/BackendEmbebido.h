#pragma once
// The embedded backend: the whole cloud service (documents, sign-in accounts, account
// functions) in this process, kept in one SQLite file, with the hosted service's
// semantics: access rules, atomic commits and transactions, server timestamps set at
// commit, listeners that follow commits (also another process's on the same file).
//
// Callers identify themselves with an identity token (empty: signed out), as over a
// network. Clients are made by crearClienteEmbebido() (nucleoNube/ClienteNube.h).
//
// Threads and ownership: the backend owns its writer connection and everything that uses
// it (documents, rules, accounts, the mail writer); those run only on the backend thread
// (hilo_), one job at a time. Password hashing runs on hiloHash_ and touches no member.
// The listeners (EscuchasEmbebidas) own a second connection and their own thread. The
// public methods may be called from any thread with an event loop: they queue their work
// and the caller resumes on its own thread; listener events arrive on the thread that made
// the backend (the thread of contexto_). Whoever holds the shared pointer keeps it alive;
// a pending operation holds it too. Destruction waits for the queued jobs.

#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "documentosNube/IDocumentosNube.h"
#include "nucleoNube/embebido/ConfirmacionesAgrupadas.h"
#include "nucleoNube/embebido/CuentasEmbebidas.h"
#include "nucleoNube/embebido/DocumentoInicialNube.h"
#include "nucleoNube/embebido/EntregaEscucha.h"
#include "nucleoNube/embebido/HiloBackend.h"
#include "nucleoNube/funcionesCuenta/IFuncionesCuenta.h"

namespace ralvenix::plugins::embebido {

class AlmacenDocumentos;
class CorreoSaliente;
class ReglasAcceso;
class EscuchasEmbebidas;
struct Escucha;

struct OpcionesBackend {
    std::string archivo;          // the SQLite file; created with mode 0600
    std::string carpetaCorreos;   // outgoing e-mails; empty: "correos" beside the file
    CosteHash costeHash = CosteHash::interactivo();
    std::function<std::int64_t()> reloj;  // microseconds since 1970 UTC; empty: the system clock
    std::string versionPrograma;          // what getVersion answers; empty: this build's version
    std::int64_t versionBaseDatos = 1;    // getVersion's databaseVersion
    int milisegundosSondeo = 20;          // how often another process's commits are looked for
    // False: a file that is not there is not created, nor its folder (the account's data are
    // elsewhere: a share not mounted, a wrong path); the opening fails as "unavailable".
    bool crearArchivo = true;
    // What a backend file starts with when this opening creates it (the starter shared
    // catalogue); a file that already exists is never changed.
    std::vector<DocumentoInicialNube> documentosIniciales;
    // The thread whose event loop gets the listeners' events; null: the one that opens. An
    // opening on the thread pool names the thread that will use the backend.
    QThread* hiloEventos = nullptr;

    // $XDG_DATA_HOME/ralvenix/nube.sqlite, else ~/.local/share/ralvenix/nube.sqlite.
    static std::string archivoPredeterminado();
};

class BackendEmbebido : public std::enable_shared_from_this<BackendEmbebido> {
public:
    // Opens or creates the backend file; raises ErrorNube("unavailable") when it cannot.
    static std::shared_ptr<BackendEmbebido> abrir(OpcionesBackend opciones);
    ~BackendEmbebido();

    const OpcionesBackend& opciones() const { return opciones_; }

    // ---- Documents ----
    QCoro::Task<InstantaneaDocumento> leer(std::string token, std::string ruta);
    QCoro::Task<std::vector<InstantaneaDocumento>> consultar(std::string token, Consulta consulta);
    QCoro::Task<> escribir(std::string token, std::vector<Escritura> escrituras, std::vector<VersionLeida> lecturas);
    Suscripcion escucharDocumento(std::string token, std::string ruta, AlCambiarDocumento alCambiar,
                                  AlFallarEscucha alFallar);
    Suscripcion escucharConsulta(std::string token, Consulta consulta, AlCambiarConsulta alCambiar,
                                 AlFallarEscucha alFallar, EntregaEscucha entrega = EntregaEscucha::resultado);

    // ---- Sign-in ----
    QCoro::Task<SesionEmitida> iniciarSesion(std::string correo, std::string contrasena);
    // Checks the password of the session's own account; raises "user-mismatch" for another.
    QCoro::Task<SesionEmitida> reautenticar(std::string tokenRefresco, std::string correo, std::string contrasena);
    QCoro::Task<SesionEmitida> renovar(std::string tokenRefresco);
    QCoro::Task<> cerrarSesion(std::string tokenRefresco);
    QCoro::Task<> enviarCorreoRestablecimiento(std::string correo);
    // Completes a reset with the code of the e-mail; ends the account's sessions.
    QCoro::Task<> restablecerContrasena(std::string codigo, std::string nueva);
    // Both need a sign-in in the last five minutes.
    QCoro::Task<SesionEmitida> cambiarContrasena(std::string tokenId, std::string nueva);
    QCoro::Task<> eliminarCuenta(std::string tokenId);

    // ---- Account functions (getVersion, createUser, changeUsername, …) ----
    QCoro::Task<RespuestaFuncion> llamarFuncion(std::string tokenId, std::string funcion, std::optional<Mapa> cuerpo);

    // ---- This machine's operator (never reachable by a client) ----
    QCoro::Task<> asignarTipoUsuario(std::string uid, std::string tipo);

private:
    explicit BackendEmbebido(OpcionesBackend opciones);

    std::int64_t ahora() const { return opciones_.reloj(); }
    // The caller named by a token ("" when empty); raises unauthenticated for a bad one.
    std::string llamante(const std::string& token);
    QCoro::Task<CuentaGuardada> verificarCredencial(std::string correo, std::string contrasena);
    Suscripcion escuchar(std::string token, std::shared_ptr<Escucha> escucha);
    // Runs `trabajo` in one write transaction; once it is committed, the listeners hear of
    // the documents it stored or deleted. Backend thread.
    void confirmar(const std::function<void()>& trabajo);
    // The documents' writes: a group of them in one transaction, each in a savepoint, each
    // heard by the listeners as its own commit once the group committed. Backend thread.
    void confirmarGrupo(std::vector<ConfirmacionesAgrupadas::Escritura>& grupo);
    // After an account's deletion: its rows' old pages leave the write-ahead log too (the
    // file zeroes what is deleted). Backend thread, outside a transaction.
    void vaciarDiarioTrasEliminar();
    RespuestaFuncion ejecutarFuncion(const std::string& tokenId, const std::string& funcion, const Mapa* cuerpo,
                                     const std::string& hashNuevo);

    OpcionesBackend opciones_;
    std::unique_ptr<ConexionSqlite> db_;
    std::unique_ptr<AlmacenDocumentos> almacen_;
    std::unique_ptr<ReglasAcceso> reglas_;
    std::unique_ptr<CuentasEmbebidas> cuentas_;
    std::unique_ptr<CorreoSaliente> correos_;
    std::unique_ptr<QObject> contexto_;  // events are delivered on its thread
    std::unique_ptr<EscuchasEmbebidas> escuchas_;
    std::unique_ptr<QTimer> sondeo_;
    std::atomic<std::uint64_t> siguienteEscucha_{1};
    int escriturasDesdePoda_ = 0;     // backend thread
    HiloBackend hiloHash_{2};
    // Writes that arrive while the backend thread is busy are committed together. It
    // queues its groups on hilo_ and outlives it, so the queued groups still find it.
    ConfirmacionesAgrupadas confirmaciones_{hilo_, [this](auto& grupo) { confirmarGrupo(grupo); }};
    // Declared last: destroyed first, so no job outlives what it uses.
    HiloBackend hilo_{1};
};

}  // namespace ralvenix::plugins::embebido
