#pragma once
// A thin owner of one SQLite connection: statements prepared once and kept, every value
// bound as a parameter (never spliced into SQL text). Failures raise ErrorNube.
// Not thread-safe: its owner uses it (and its statements) on one thread at a time; the
// backend's writer and its listeners each own a connection of their own.

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ralvenix::plugins::embebido {

// A use of a kept statement; it is reset when the use ends, so no read transaction
// stays open (which would hide other connections' commits).
class Sentencia {
public:
    explicit Sentencia(sqlite3_stmt* s) : s_(s) {}
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    Sentencia(Sentencia&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    Sentencia& operator=(Sentencia&& o) noexcept {
        if (this != &o) {
            if (s_) sqlite3_reset(s_);
            s_ = std::exchange(o.s_, nullptr);
        }
        return *this;
    }
    ~Sentencia() {
        if (s_) sqlite3_reset(s_);
    }

    Sentencia& enlazar(int indice, std::int64_t v);
    Sentencia& enlazar(int indice, std::string_view texto);
    Sentencia& enlazarBlob(int indice, std::string_view bytes);
    // True while a row is available.
    bool paso();
    void ejecutar();  // runs to the end
    std::int64_t entero(int columna) const { return sqlite3_column_int64(s_, columna); }
    std::string texto(int columna) const;
    // The column's bytes, valid until the next step of this statement.
    std::string_view bytes(int columna) const;
    bool esNulo(int columna) const { return sqlite3_column_type(s_, columna) == SQLITE_NULL; }

private:
    sqlite3_stmt* s_;
};

class BaseSqlite {
public:
    // Opens (creating) the file; the file gets mode 0600, its folder 0700 when new.
    explicit BaseSqlite(const std::string& ruta);
    ~BaseSqlite();
    BaseSqlite(const BaseSqlite&) = delete;
    BaseSqlite& operator=(const BaseSqlite&) = delete;

    void ejecutar(const char* sql);
    // The statement for `sql`, prepared on first use, reset and unbound.
    Sentencia preparada(const char* sql);
    std::int64_t cambiosUltimaSentencia() const { return sqlite3_changes64(db_); }
    std::int64_t ultimaFilaInsertada() const { return sqlite3_last_insert_rowid(db_); }

    // BEGIN IMMEDIATE … COMMIT, rolled back when `trabajo` raises; returns what it returns.
    template <class F>
    auto enTransaccion(F trabajo) {
        return entre("BEGIN IMMEDIATE", std::move(trabajo));
    }

    // BEGIN … COMMIT without the write lock: every read inside sees the same commit.
    template <class F>
    auto enLectura(F trabajo) {
        return entre("BEGIN", std::move(trabajo));
    }

private:
    void fallo(const std::string& que) const;

    template <class F>
    auto entre(const char* comienzo, F trabajo) {
        ejecutar(comienzo);
        try {
            if constexpr (std::is_void_v<decltype(trabajo())>) {
                trabajo();
                ejecutar("COMMIT");
            } else {
                auto r = trabajo();
                ejecutar("COMMIT");
                return r;
            }
        } catch (...) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> sentencias_;
};

}  // namespace ralvenix::plugins::embebido
