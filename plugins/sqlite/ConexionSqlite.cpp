/*
 * Opens an SQLite file, keeps one prepared statement for each SQL text and turns SQLite's failures
 * into the owner's error. A caller takes a Sentencia from preparar, binds, steps with paso and
 * reads columns; when it ends, soltar frees the kept statement for the next use. BEGIN and COMMIT
 * use kept statements too, through pasoGuardado, whose raw result code lets comenzar begin again
 * on a busy file. Failed statements meet in fallar; a failed opening, or a write turn that does
 * not come, goes straight to lanzarCon.
 */
#include "sqlite/ConexionSqlite.h"

#include <sqlite3.h>

#include <stdexcept>

#include "sqlite/TurnoEscritura.h"

namespace ralvenix::plugins {

namespace {

FalloSqlite::Clase claseDe(int codigo) {
    // Compared whole, since only the extended code tells a duplicate from other broken
    // constraints; this relies on the constructor turning extended codes on.
    if (codigo == SQLITE_CONSTRAINT_UNIQUE || codigo == SQLITE_CONSTRAINT_PRIMARYKEY) return FalloSqlite::Clase::unicidad;
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff = 5,
    // SQLITE_BUSY.
    if ((codigo & 0xff) == SQLITE_BUSY) return FalloSqlite::Clase::ocupada;
    return FalloSqlite::Clase::otra;
}

[[noreturn]] void lanzarCon(LanzarFalloSqlite lanzar, FalloSqlite fallo) {
    lanzar(fallo);
    // An owner's function that returns would let the failure pass as success.
    throw std::runtime_error(fallo.mensaje);
}

}  // namespace

std::string motivoFalloSqlite(int codigo) {
    // Extended codes share their primary code's text, but the default case prints the whole code:
    // 2067 (a unique constraint) masks to 19, which has no case, and gives "error 2067 de SQLite".
    switch (codigo & 0xff) {
        case SQLITE_CANTOPEN:
            return "el sistema no deja abrir ni crear el archivo (la carpeta no existe o no se puede escribir en ella)";
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return "no hay permiso para escribir en el archivo";
        case SQLITE_NOTADB:
            return "el archivo no es una base de datos";
        case SQLITE_CORRUPT:
            return "el archivo está dañado";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "otro programa tiene el archivo bloqueado";
        case SQLITE_FULL:
            return "el disco está lleno";
        case SQLITE_IOERR:
            return "el sistema no pudo leer o escribir el archivo";
        default:
            return "error " + std::to_string(codigo) + " de SQLite";
    }
}

ConexionSqlite::ConexionSqlite(const std::string& ruta, LanzarFalloSqlite lanzar, const Compartido* compartido)
    : lanzar_(lanzar) {
    if (compartido) {
        try {
            turno_ = std::make_unique<TurnoEscritura>(compartido->archivoTurno);
        } catch (const std::runtime_error& e) {
            // The turn file's failure has no SQLite code of its own, so it is reported as
            // SQLITE_CANTOPEN and reaches the owner like any other opening failure.
            lanzarCon(lanzar_, {FalloSqlite::Clase::apertura, SQLITE_CANTOPEN, e.what()});
        }
        espera_ = compartido->espera;
    }
    // The owner serialises each connection, so SQLite's own locking is not needed.
    const int banderas = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int resultado = sqlite3_open_v2(ruta.c_str(), &bd_, banderas, nullptr);
    if (resultado != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed;
        // the text is copied first because closing frees it. The handle is null only when SQLite
        // could not allocate it.
        const std::string mensaje = bd_ ? sqlite3_errmsg(bd_) : sqlite3_errstr(resultado);
        sqlite3_close(bd_);
        bd_ = nullptr;
        lanzarCon(lanzar_, {FalloSqlite::Clase::apertura, resultado, "Cannot open \"" + ruta + "\": " + mensaje});
    }
    sqlite3_extended_result_codes(bd_, 1);
    // This wait applies to each attempt, while `espera_` bounds the retries in comenzar.
    sqlite3_busy_timeout(bd_, 5000);
    // Freed cells and pages are overwritten with zeros: an update or a deletion leaves
    // nothing of the old content to read in the file. It costs writes only where a page is
    // freed whole.
    ejecutar("PRAGMA secure_delete = ON");
}

void ConexionSqlite::comenzar(bool escritura) {
    const char* comienzo = escritura ? "BEGIN IMMEDIATE" : "BEGIN";
    if (!turno_) {
        ejecutarGuardada(comienzo);
        return;
    }
    // The turn is held only while the write lock is asked for.
    struct Vez {
        TurnoEscritura& turno;
        ~Vez() { turno.soltar(); }
    };
    // The limit is checked between attempts, so the last one may overrun it: with `espera_` at 8 s
    // and attempts that each wait 5 s, the second starts at 5 s and fails at about 10 s.
    const auto limite = std::chrono::steady_clock::now() + espera_;
    for (;;) {
        int r = SQLITE_OK;
        if (escritura) {
            if (!turno_->esperar(limite))
                lanzarCon(lanzar_, {FalloSqlite::Clase::ocupada, SQLITE_BUSY,
                                    "Cannot begin a transaction: the write turn did not come"});
            // Given back at the end of this block, also when preparing raises, so a retry queues
            // for the turn again instead of keeping others out.
            Vez vez{*turno_};
            r = pasoGuardado(comienzo);
        } else {
            // A read's snapshot is taken by its first read: taken here, a busy file is met
            // before anything of the transaction has run.
            r = pasoGuardado(comienzo);
            // A row or an empty schema serves equally: the read itself takes the snapshot, which
            // the open transaction keeps after the statement is reset.
            if (r == SQLITE_DONE) r = pasoGuardado("SELECT 1 FROM sqlite_master LIMIT 1");
            // Without this, the retry's BEGIN would fail inside the transaction still open.
            if (r != SQLITE_ROW && r != SQLITE_DONE) revertir();
        }
        if (r == SQLITE_DONE || r == SQLITE_ROW) return;
        if ((r & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= limite)
            fallar(r, std::string("Statement failed (") + comienzo + ")");
    }
}

ConexionSqlite::~ConexionSqlite() {
    // Statements go first: sqlite3_close refuses a connection that still has any.
    for (auto& [sql, guardada] : guardadas_) sqlite3_finalize(guardada.sentencia);
    sqlite3_close(bd_);
}

void ConexionSqlite::fallar(int resultado, const std::string& que) const {
    // SQLITE_OK here means the caller has no code at hand, so the connection's last one is taken.
    const int codigo = resultado == SQLITE_OK ? sqlite3_extended_errcode(bd_) : resultado;
    lanzarCon(lanzar_, {claseDe(codigo), codigo, que + ": " + sqlite3_errmsg(bd_)});
}

// Each different text stays in `guardadas_` until the connection ends, so values written into the
// SQL would make it grow. Only the first statement of `sql` is compiled.
ConexionSqlite::Sentencia ConexionSqlite::preparar(std::string_view sql) {
    auto it = guardadas_.find(sql);
    if (it == guardadas_.end()) {
        sqlite3_stmt* nueva = nullptr;
        const int r = sqlite3_prepare_v3(bd_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                         &nueva, nullptr);
        if (r != SQLITE_OK) fallar(r, "Cannot prepare a statement");
        it = guardadas_.emplace(std::string(sql), Guardada{nueva, false}).first;
    }
    Guardada& guardada = it->second;
    if (!guardada.enUso) {
        guardada.enUso = true;
        // The flag's address stays good while the map grows: unordered_map does not move its
        // elements on rehashing.
        return Sentencia(*this, guardada.sentencia, &guardada.enUso);
    }
    // The kept one is still stepping: this use gets its own.
    sqlite3_stmt* propia = nullptr;
    const int r = sqlite3_prepare_v2(bd_, sql.data(), static_cast<int>(sql.size()), &propia, nullptr);
    if (r != SQLITE_OK) fallar(r, "Cannot prepare a statement");
    return Sentencia(*this, propia, nullptr);
}

void ConexionSqlite::ejecutar(const char* sql) {
    const int r = sqlite3_exec(bd_, sql, nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) fallar(r, std::string("Statement failed (") + sql + ")");
}

void ConexionSqlite::ejecutarGuardada(const char* sql) {
    const int r = pasoGuardado(sql);
    if (r != SQLITE_DONE && r != SQLITE_ROW) fallar(r, std::string("Statement failed (") + sql + ")");
}

int ConexionSqlite::pasoGuardado(const char* sql) {
    Sentencia s = preparar(sql);
    // The code is taken before `s` ends and resets the statement.
    return sqlite3_step(s.sentencia_);
}

void ConexionSqlite::revertir() noexcept {
    // The result is ignored so that hastaElFinal can go on raising the original error.
    if (enTransaccion()) sqlite3_exec(bd_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool ConexionSqlite::vaciarDiario() {
    const int r = sqlite3_wal_checkpoint_v2(bd_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Not failures: the log just could not be emptied now.
    if (r == SQLITE_BUSY || r == SQLITE_LOCKED) return false;
    if (r != SQLITE_OK) fallar(r, "Cannot checkpoint the write-ahead log");
    return true;
}

std::int64_t ConexionSqlite::ultimoIdInsertado() const { return sqlite3_last_insert_rowid(bd_); }
// A SELECT, BEGIN or COMMIT leaves this count as it was.
std::int64_t ConexionSqlite::cambios() const { return sqlite3_changes64(bd_); }
bool ConexionSqlite::enTransaccion() const { return sqlite3_get_autocommit(bd_) == 0; }

// ---- Sentencia ----

ConexionSqlite::Sentencia::Sentencia(const ConexionSqlite& conexion, sqlite3_stmt* sentencia, bool* enUso)
    : conexion_(&conexion), sentencia_(sentencia), enUso_(enUso) {}

ConexionSqlite::Sentencia::Sentencia(Sentencia&& otra) noexcept
    : conexion_(otra.conexion_),
      sentencia_(std::exchange(otra.sentencia_, nullptr)),
      enUso_(std::exchange(otra.enUso_, nullptr)) {}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::operator=(Sentencia&& otra) noexcept {
    // Assigning to itself would otherwise release the statement and lose it.
    if (this != &otra) {
        soltar();
        conexion_ = otra.conexion_;
        sentencia_ = std::exchange(otra.sentencia_, nullptr);
        enUso_ = std::exchange(otra.enUso_, nullptr);
    }
    return *this;
}

ConexionSqlite::Sentencia::~Sentencia() { soltar(); }

void ConexionSqlite::Sentencia::soltar() noexcept {
    if (!sentencia_) return;
    if (enUso_) {
        sqlite3_reset(sentencia_);
        // A reset keeps the bound values; left there, they would pass into the next use for any
        // parameter it does not bind.
        sqlite3_clear_bindings(sentencia_);
        *enUso_ = false;
    } else {
        sqlite3_finalize(sentencia_);
    }
    sentencia_ = nullptr;
    enUso_ = nullptr;
}

void ConexionSqlite::Sentencia::comprobar(int resultado, const char* que) const {
    // Binding fails, for example, on an index the statement lacks or while it is still stepping.
    if (resultado != SQLITE_OK) conexion_->fallar(resultado, que);
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::enlazar(int indice, std::int64_t valor) {
    comprobar(sqlite3_bind_int64(sentencia_, indice, valor), "Cannot bind a parameter");
    return *this;
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::enlazar(int indice, std::string_view texto) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's may end before the step.
    comprobar(sqlite3_bind_text64(sentencia_, indice, texto.data(), texto.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
              "Cannot bind a parameter");
    return *this;
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::enlazarBlob(int indice, std::string_view bytes) {
    comprobar(sqlite3_bind_blob64(sentencia_, indice, bytes.data(), bytes.size(), SQLITE_TRANSIENT),
              "Cannot bind a parameter");
    return *this;
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::enlazarNulo(int indice) {
    comprobar(sqlite3_bind_null(sentencia_, indice), "Cannot bind a parameter");
    return *this;
}

// Stop at false: a further step would run the statement again from its start.
bool ConexionSqlite::Sentencia::paso() {
    const int r = sqlite3_step(sentencia_);
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) return false;
    conexion_->fallar(r, "Statement failed");
}

void ConexionSqlite::Sentencia::ejecutar() {
    while (paso()) {
    }
}

// NULL reads as 0; esNulo tells them apart.
std::int64_t ConexionSqlite::Sentencia::entero(int columna) const { return sqlite3_column_int64(sentencia_, columna); }

std::string ConexionSqlite::Sentencia::texto(int columna) const { return std::string(vista(columna)); }

std::string_view ConexionSqlite::Sentencia::vista(int columna) const {
    // The bytes are asked for before their length, as a conversion may change it. NULL and an
    // empty value both give an empty view.
    const void* datos = sqlite3_column_blob(sentencia_, columna);
    const int largo = sqlite3_column_bytes(sentencia_, columna);
    return datos ? std::string_view(static_cast<const char*>(datos), static_cast<std::size_t>(largo))
                 : std::string_view();
}

bool ConexionSqlite::Sentencia::esNulo(int columna) const {
    // Ask before reading the column: once a read has converted its type, SQLite leaves this answer
    // undefined.
    return sqlite3_column_type(sentencia_, columna) == SQLITE_NULL;
}

}  // namespace ralvenix::plugins
