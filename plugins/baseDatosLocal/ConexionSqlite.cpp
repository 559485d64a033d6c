/*
 * Opens an SQLite database and runs SQL on it, turning failed calls into exceptions that carry
 * SQLite's code and message. Callers ask for a statement by its SQL text, bind its parameters,
 * step through the rows and read columns, then let it go out of scope, which hands it back to the
 * cache or destroys it. The cache is keyed by the exact SQL text, so values belong in parameters.
 * Statements must be gone before the connection that made them.
 */
#include "baseDatosLocal/ConexionSqlite.h"

#include <sqlite3.h>

namespace ralvenix::plugins {

ConexionSqlite::ConexionSqlite(const std::string& ruta) {
    // The owner serialises each connection, so SQLite's own locking is not needed.
    const int banderas = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int resultado = sqlite3_open_v2(ruta.c_str(), &bd_, banderas, nullptr);
    if (resultado != SQLITE_OK) {
        // SQLite usually provides a handle even when opening fails; it holds the detailed message,
        // which is copied here before the handle is closed.
        const std::string mensaje = bd_ ? sqlite3_errmsg(bd_) : sqlite3_errstr(resultado);
        sqlite3_close(bd_);
        throw ErrorSqlite(resultado, "Cannot open the local database \"" + ruta + "\": " + mensaje);
    }
    sqlite3_extended_result_codes(bd_, 1);
    // Waits up to 5000 ms for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(bd_, 5000);
    try {
        // WAL lets reads go on beside the writer; NORMAL synchronisation keeps every
        // committed transaction across a crash of the program without a sync per commit.
        ejecutar("PRAGMA journal_mode = WAL");
        ejecutar("PRAGMA synchronous = NORMAL");
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the handle is closed here.
        sqlite3_close(bd_);
        throw;
    }
}

ConexionSqlite::~ConexionSqlite() {
    // Statements are finalized first, because sqlite3_close refuses to close a connection that
    // still has some.
    for (auto& [sql, entrada] : cache_) sqlite3_finalize(entrada.sentencia);
    sqlite3_close(bd_);
}

void ConexionSqlite::fallar(int codigo, const std::string& que) const {
    throw ErrorSqlite(codigo, que + ": " + sqlite3_errmsg(bd_));
}

ConexionSqlite::Sentencia ConexionSqlite::preparar(const std::string& sql) {
    auto [it, nueva] = cache_.try_emplace(sql);
    EnCache& entrada = it->second;
    if (nueva) {
        const int r = sqlite3_prepare_v3(bd_, sql.c_str(), static_cast<int>(sql.size() + 1),
                                         SQLITE_PREPARE_PERSISTENT, &entrada.sentencia, nullptr);
        if (r != SQLITE_OK) {
            // Without this, the next call with the same text would find an entry holding a null
            // statement.
            cache_.erase(it);
            fallar(r, "Cannot prepare a statement");
        }
    }
    if (!entrada.enUso) {
        entrada.enUso = true;
        // The flag's address stays good while the cache grows, since unordered_map does not move
        // its elements on a rehash.
        return Sentencia(*this, entrada.sentencia, &entrada.enUso);
    }
    // The cached one is still stepping: this use gets its own.
    sqlite3_stmt* propia = nullptr;
    const int r = sqlite3_prepare_v2(bd_, sql.c_str(), static_cast<int>(sql.size() + 1), &propia, nullptr);
    if (r != SQLITE_OK) fallar(r, "Cannot prepare a statement");
    return Sentencia(*this, propia, nullptr);
}

void ConexionSqlite::ejecutar(const std::string& sql) {
    const int r = sqlite3_exec(bd_, sql.c_str(), nullptr, nullptr, nullptr);
    if (r != SQLITE_OK) fallar(r, "Local database statement failed");
}

void ConexionSqlite::transaccion(const std::function<void()>& trabajo) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens before any
    // work is done. SQLite does not nest BEGIN: a call inside an open transaction fails here,
    // outside the try.
    ejecutar("BEGIN IMMEDIATE");
    try {
        trabajo();
        ejecutar("COMMIT");
    } catch (...) {
        // Some failures (a full disk) end the transaction themselves.
        if (enTransaccion()) sqlite3_exec(bd_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t ConexionSqlite::ultimoIdInsertado() const { return sqlite3_last_insert_rowid(bd_); }
std::int64_t ConexionSqlite::cambios() const { return sqlite3_changes64(bd_); }
bool ConexionSqlite::enTransaccion() const { return sqlite3_get_autocommit(bd_) == 0; }

// ---- Sentencia ----

ConexionSqlite::Sentencia::Sentencia(ConexionSqlite& conexion, sqlite3_stmt* sentencia, bool* enUso)
    : conexion_(conexion), sentencia_(sentencia), enUso_(enUso) {}

ConexionSqlite::Sentencia::~Sentencia() {
    if (enUso_) {
        // Reset ends the run but keeps the bound values, so they are cleared separately; otherwise
        // the next user would inherit them.
        sqlite3_reset(sentencia_);
        sqlite3_clear_bindings(sentencia_);
        *enUso_ = false;
    } else {
        sqlite3_finalize(sentencia_);
    }
}

void ConexionSqlite::Sentencia::comprobar(int resultado) const {
    if (resultado != SQLITE_OK) conexion_.fallar(resultado, "Cannot bind a parameter");
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::texto(int indice, std::string_view valor) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view need not outlive this
    // call.
    comprobar(sqlite3_bind_text64(sentencia_, indice, valor.data(), valor.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::entero(int indice, std::int64_t valor) {
    comprobar(sqlite3_bind_int64(sentencia_, indice, valor));
    return *this;
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::nulo(int indice) {
    comprobar(sqlite3_bind_null(sentencia_, indice));
    return *this;
}

ConexionSqlite::Sentencia& ConexionSqlite::Sentencia::valor(int indice, const Valor& valor) {
    if (valor.esTexto()) return texto(indice, valor.comoTexto());
    if (valor.esBooleano()) return entero(indice, valor.comoBooleano() ? 1 : 0);
    if (valor.esEntero()) return entero(indice, valor.comoEntero());
    if (valor.esNulo()) return nulo(indice);
    // Kinds not handled above raise before anything is bound.
    throw ErrorBaseDatos(std::string("A ") + Valor::nombreTipo(valor.tipo()) + " cannot be an SQL parameter here");
}

bool ConexionSqlite::Sentencia::paso() {
    const int r = sqlite3_step(sentencia_);
    if (r == SQLITE_ROW) return true;
    if (r == SQLITE_DONE) return false;
    conexion_.fallar(r, "Local database statement failed");
}

std::int64_t ConexionSqlite::Sentencia::columnaEntero(int indice) const {
    return sqlite3_column_int64(sentencia_, indice);
}

std::string_view ConexionSqlite::Sentencia::columnaTexto(int indice) const {
    // The text is asked for before its length, as that call may convert the value and the byte
    // count must match the result. The view lasts until the next step, reset or conversion of the
    // column, so copy what must survive; an SQL NULL reads as empty.
    const auto* datos = reinterpret_cast<const char*>(sqlite3_column_text(sentencia_, indice));
    const int largo = sqlite3_column_bytes(sentencia_, indice);
    return datos ? std::string_view(datos, static_cast<std::size_t>(largo)) : std::string_view();
}

}  // namespace ralvenix::plugins
