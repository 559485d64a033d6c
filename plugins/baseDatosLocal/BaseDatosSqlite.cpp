/*
 * Joins the document store of ColeccionesSql to two SQLite connections and decides which thread
 * may use each. Reads go through leyendo, which locks the reader connection and sets the current
 * account before running the query. Writes all end in transaccion, entered on the caller's thread
 * by escribir or on the writer thread by bucleEscritor, which takes queued work in order. The
 * count of pending asynchronous writes links the two ways in: while it is above zero, escribir
 * refuses to start.
 */
#include "baseDatosLocal/BaseDatosSqlite.h"

#include "base/Consola.h"
#include "baseDatosLocal/FilasEnBlanco.h"

namespace ralvenix::plugins {

namespace {

// Carries the uniqueness flag along with the message, because ColeccionesSql::poner relies on it
// to tell a duplicate uid from other failures.
void lanzarErrorSqlite(const FalloSqlite& fallo) {
    throw ErrorSqlite(fallo.clase == FalloSqlite::Clase::unicidad, "Local database: " + fallo.mensaje, fallo.codigo);
}

void ajustarConexion(ConexionSqlite& conexion) {
    // WAL lets reads go on beside the writer; NORMAL synchronisation keeps every committed
    // transaction across a crash of the program without a sync per commit.
    conexion.ejecutar("PRAGMA journal_mode = WAL");
    conexion.ejecutar("PRAGMA synchronous = NORMAL");
    // Reads straight from the mapped file instead of copying page by page.
    conexion.ejecutar("PRAGMA mmap_size = 1073741824");
}

}  // namespace

BaseDatosSqlite::BaseDatosSqlite(std::string ruta, const std::vector<EsquemaColeccion>& colecciones)
    : ruta_(std::move(ruta)),
      catalogo_(colecciones),
      conexionEscritura_(ruta_, lanzarErrorSqlite),
      conexionLectura_(ruta_, lanzarErrorSqlite),
      escritura_(conexionEscritura_, catalogo_),
      lectura_(conexionLectura_, catalogo_) {
    ajustarConexion(conexionEscritura_);
    ajustarConexion(conexionLectura_);
    // Tables and columns must exist before the repair and before any read. Both steps use the
    // writer connection while no other thread can reach this object.
    catalogo_.crearTablas(conexionEscritura_);
    const std::int64_t reparadas =
        conexionEscritura_.transaccion([&] { return repararFilasEnBlanco(conexionEscritura_, catalogo_); });
    if (reparadas > 0)
        escribirEnConsola("Local database: " + std::to_string(reparadas) + " rows stored with empty columns mended");
    // Comes after the reader's own settings, since changing the journal mode may write to the
    // file; from here on this connection refuses changes.
    conexionLectura_.ejecutar("PRAGMA query_only = 1");
    // Started last, because the loop uses the queue, the mutexes and the writer connection at
    // once.
    escritor_ = std::thread([this] { bucleEscritor(); });
}

BaseDatosSqlite::~BaseDatosSqlite() {
    {
        std::lock_guard cola(mutexCola_);
        // Set under the queue's mutex so that the writer cannot miss it between testing its wait
        // condition and going to sleep.
        cerrando_ = true;
    }
    hayTrabajo_.notify_one();
    escritor_.join();
}

void BaseDatosSqlite::usarCuenta(std::string cuenta) {
    // The shared mark is refused because, as an account, it would make every new record a shared
    // one. The empty text is accepted and stands for no account.
    if (cuenta == kCuentaCompartida) throw ErrorBaseDatos("\"" + cuenta + "\" is not an account");
    std::lock_guard bloqueo(mutexCuenta_);
    cuenta_ = std::move(cuenta);
}

std::string BaseDatosSqlite::cuenta() const {
    std::lock_guard bloqueo(mutexCuenta_);
    return cuenta_;
}

// The account is read afresh for each call, so a change made by usarCuenta takes effect from the
// next read. The lock is held until the query and its callbacks return, so a slow callback delays
// other readers.
template <class F>
auto BaseDatosSqlite::leyendo(F lectura) {
    std::lock_guard bloqueo(mutexLectura_);
    lectura_.usarCuenta(cuenta());
    return lectura(lectura_);
}

std::optional<Mapa> BaseDatosSqlite::obtener(std::string_view coleccion, std::int64_t id) {
    return leyendo([&](ColeccionesSql& l) { return l.obtener(coleccion, id); });
}

void BaseDatosSqlite::recorrer(std::string_view coleccion, const ConsultaLocal& consulta,
                               const std::function<void(Mapa&&)>& alLeer) {
    leyendo([&](ColeccionesSql& l) { l.recorrer(coleccion, consulta, alLeer); });
}

void BaseDatosSqlite::recorrerEnParalelo(std::string_view coleccion, const ConsultaLocal& consulta,
                                         const std::function<void(std::size_t)>& alContar,
                                         const std::function<void(std::size_t, Mapa&&)>& alLeer) {
    leyendo([&](ColeccionesSql& l) { l.recorrerEnParalelo(coleccion, consulta, alContar, alLeer); });
}

// A row reaches alLeer only when alDecodificar throws or leaves its reader unfinished, so both
// callbacks may be called for the same index.
void BaseDatosSqlite::recorrerDirectoEnParalelo(
    std::string_view coleccion, const ConsultaLocal& consulta, const std::function<void(std::size_t)>& alContar,
    const std::function<void(std::size_t, ILectorDocumento&)>& alDecodificar,
    const std::function<void(std::size_t, Mapa&&)>& alLeer) {
    leyendo([&](ColeccionesSql& l) { l.recorrerDirectoEnParalelo(coleccion, consulta, alContar, alDecodificar, alLeer); });
}

std::optional<Mapa> BaseDatosSqlite::buscarPrimero(std::string_view coleccion, const ConsultaLocal& consulta) {
    return leyendo([&](ColeccionesSql& l) { return l.buscarPrimero(coleccion, consulta); });
}

std::optional<Mapa> BaseDatosSqlite::obtenerPorUid(std::string_view coleccion, std::string_view uid) {
    return leyendo([&](ColeccionesSql& l) { return l.obtenerPorUid(coleccion, uid); });
}

std::optional<std::int64_t> BaseDatosSqlite::idPorUid(std::string_view coleccion, std::string_view uid) {
    return leyendo([&](ColeccionesSql& l) { return l.idPorUid(coleccion, uid); });
}

std::vector<std::optional<Mapa>> BaseDatosSqlite::obtenerPorUids(std::string_view coleccion,
                                                                 const std::vector<std::string>& uids) {
    return leyendo([&](ColeccionesSql& l) { return l.obtenerPorUids(coleccion, uids); });
}

std::int64_t BaseDatosSqlite::contar(std::string_view coleccion) {
    return leyendo([&](ColeccionesSql& l) { return l.contar(coleccion); });
}

void BaseDatosSqlite::transaccion(const std::function<void(IEscritura&)>& trabajo, const std::string& cuenta) {
    std::lock_guard bloqueo(mutexEscritura_);
    // Recorded so that escribir can recognise a call from inside `trabajo`, which would otherwise
    // wait forever for the mutex this thread already holds.
    hiloEnTransaccion_ = std::this_thread::get_id();
    escritura_.usarCuenta(cuenta);
    try {
        conexionEscritura_.transaccion([&] { trabajo(escritura_); });
    } catch (...) {
        // A failed transaction deleted nothing, so the mark left by eliminarLoDeLaCuenta is
        // dropped here; otherwise the next successful write would empty the log for no reason.
        escritura_.tomarCuentaEliminada();
        hiloEnTransaccion_ = std::thread::id();
        throw;
    }
    hiloEnTransaccion_ = std::thread::id();
    // The log still holds the removed records' pages as they were before the deletion.
    if (escritura_.tomarCuentaEliminada() && !conexionEscritura_.vaciarDiario())
        escribirEnConsola("Base de datos local: el diario sigue en uso; los registros de la cuenta eliminada lo "
                          "dejan en un punto de control posterior",
                          NivelConsola::aviso);
}

// Runs `trabajo` on the calling thread and returns after the commit; whatever it throws reaches
// the caller.
void BaseDatosSqlite::escribir(const std::function<void(IEscritura&)>& trabajo) {
    if (hiloEnTransaccion_ == std::this_thread::get_id())
        throw ErrorBaseDatos("A write transaction cannot begin inside another one");
    {
        std::lock_guard cola(mutexCola_);
        // The count includes work still queued. With two queued, it is 1 when the first one's
        // alTerminar runs, so a synchronous write from there is refused; after the second it is 0
        // and one may begin.
        if (asincronasPendientes_ > 0)
            throw ErrorBaseDatos(
                "A synchronous write transaction cannot begin while an asynchronous one is in progress");
    }
    transaccion(trabajo, cuenta());
}

void BaseDatosSqlite::escribirAsincrono(std::function<void(IEscritura&)> trabajo,
                                        std::function<void(std::exception_ptr)> alTerminar) {
    {
        std::lock_guard cola(mutexCola_);
        // The account is fixed here, so work queued for one account is still written under it if
        // usarCuenta changes the account before its turn.
        cola_.push_back({std::move(trabajo), std::move(alTerminar), cuenta()});
        ++asincronasPendientes_;
    }
    hayTrabajo_.notify_one();
}

void BaseDatosSqlite::bucleEscritor() {
    while (true) {
        Pendiente pendiente;
        {
            std::unique_lock cola(mutexCola_);
            hayTrabajo_.wait(cola, [this] { return cerrando_ || !cola_.empty(); });
            // The wait ends with an empty queue only when closing, so work queued before the
            // destructor is still run.
            if (cola_.empty()) return;
            pendiente = std::move(cola_.front());
            cola_.pop_front();
        }
        std::exception_ptr fallo;
        try {
            transaccion(pendiente.trabajo, pendiente.cuenta);
        } catch (...) {
            fallo = std::current_exception();
        }
        {
            // Finished before the caller hears of it, so that its continuation may begin a
            // synchronous transaction at once.
            std::lock_guard cola(mutexCola_);
            --asincronasPendientes_;
        }
        if (pendiente.alTerminar) {
            try {
                // Receives a null pointer when the transaction was committed, otherwise the
                // exception that undid it. No lock of this class is held here, so the callback may
                // queue more work.
                pendiente.alTerminar(fallo);
            } catch (...) {
                // The caller's notification must not end the writer thread.
            }
        }
    }
}

}  // namespace ralvenix::plugins
