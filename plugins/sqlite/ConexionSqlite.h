#pragma once
// The one wrapper of SQLite: a connection with its prepared statements kept for reuse.
// Every value reaches SQL through a bound parameter, never spliced into its text.
//
// Threads and ownership: a ConexionSqlite owns its SQLite connection and every statement
// it prepared. It is not thread-safe (opened without SQLite's own locking): its one owner
// uses it, and each Sentencia it hands out, on one thread at a time, and may move it from
// thread to thread when it serialises the uses itself (a mutex, or one thread of its
// own). Separate connections to one file may be used at once on different threads.
// A Sentencia must end before its connection.
//
// Failures go to the owner's `lanzar`, which raises the owner's own error: the local
// database and the embedded backend report SQLite failures in their own terms.
//
// What a statement deletes or overwrites is zeroed in the file (SQLite's secure_delete),
// never left readable in its free space: a deleted account's e-mail, a removed producer's
// name. The write-ahead log keeps the pages as they were until vaciarDiario().

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace ralvenix::plugins {

class TurnoEscritura;

// A failure reported by SQLite, in the terms its owners act on.
struct FalloSqlite {
    enum class Clase {
        apertura,  // the file cannot be opened
        unicidad,  // a unique index or the primary key refused the row
        ocupada,   // another connection held the lock for longer than the wait
        otra,
    };
    Clase clase = Clase::otra;
    int codigo = 0;       // SQLite's extended result code
    std::string mensaje;  // what failed, and SQLite's own words
};

// What a SQLite result code means to the program's user, in Spanish ("no hay permiso de
// escritura"); SQLite's own words are English.
std::string motivoFalloSqlite(int codigo);

// Raises the owner's error for `fallo`; it must not return.
using LanzarFalloSqlite = void (*)(const FalloSqlite& fallo);

class ConexionSqlite {
public:
    // For a file that other connections share, in this process or in another (two
    // instances of the program): each write transaction takes its turn first (see
    // TurnoEscritura, kept in `archivoTurno`), so that one that keeps writing cannot take
    // the write lock again ahead of one that waits; a transaction that SQLite still finds
    // busy once its wait has run out is begun again (nothing of it has run yet: a write
    // begins by taking the lock, a read by taking its snapshot), until `espera` has passed.
    // Only then is it a failure (Clase::ocupada). Statements run outside a transaction are
    // not covered: every write must be in one.
    struct Compartido {
        std::string archivoTurno;
        std::chrono::milliseconds espera;
    };

    // Opens the file, creating it when missing; waits up to five seconds for a lock (and
    // for a shared one, see Compartido).
    ConexionSqlite(const std::string& ruta, LanzarFalloSqlite lanzar, const Compartido* compartido = nullptr);
    ~ConexionSqlite();
    ConexionSqlite(const ConexionSqlite&) = delete;
    ConexionSqlite& operator=(const ConexionSqlite&) = delete;

    // A prepared statement in use: reset and unbound when the use ends, so that no read
    // stays open (which would hide other connections' commits).
    class Sentencia {
    public:
        Sentencia(Sentencia&& otra) noexcept;
        Sentencia& operator=(Sentencia&& otra) noexcept;
        ~Sentencia();

        // Parameters count from 1.
        Sentencia& enlazar(int indice, std::int64_t valor);
        Sentencia& enlazar(int indice, std::string_view texto);
        Sentencia& enlazarBlob(int indice, std::string_view bytes);
        Sentencia& enlazarNulo(int indice);

        bool paso();     // true while a row is available
        void ejecutar();  // runs to the end

        // Columns count from 0.
        std::int64_t entero(int columna) const;
        std::string texto(int columna) const;
        // The column's bytes, valid until the next step of this statement.
        std::string_view vista(int columna) const;
        bool esNulo(int columna) const;

    private:
        friend class ConexionSqlite;
        Sentencia(const ConexionSqlite& conexion, sqlite3_stmt* sentencia, bool* enUso);
        void soltar() noexcept;
        void comprobar(int resultado, const char* que) const;

        const ConexionSqlite* conexion_;
        sqlite3_stmt* sentencia_;
        bool* enUso_;  // the kept statement's flag; null for one made just for this use
    };

    // The statement for `sql`, prepared on its first use and kept; a use that begins
    // while the kept one is still in use gets one of its own.
    Sentencia preparar(std::string_view sql);
    // Statements without parameters or rows (several may be separated by semicolons).
    void ejecutar(const char* sql);
    void ejecutar(const std::string& sql) { ejecutar(sql.c_str()); }

    // Runs `trabajo` in a write transaction (BEGIN IMMEDIATE): committed when it returns,
    // rolled back when it raises (the error goes on). Returns what `trabajo` returns.
    template <class F>
    auto transaccion(F&& trabajo) {
        comenzar(true);
        return hastaElFinal(std::forward<F>(trabajo));
    }

    // Runs `leer` on one snapshot of the data: in a read transaction of its own, or in
    // the transaction already in progress on this connection.
    template <class F>
    auto lectura(F&& leer) {
        if (enTransaccion()) return leer();
        comenzar(false);
        return hastaElFinal(std::forward<F>(leer));
    }

    // Copies the write-ahead log into the file and empties it, so that no earlier version of
    // a page stays in the log either (after a deletion that must leave nothing behind).
    // Waits for the other connections' reads like a lock does; false when one still held
    // the log, which then empties at a later checkpoint. Outside a transaction only.
    bool vaciarDiario();

    std::int64_t ultimoIdInsertado() const;
    std::int64_t cambios() const;  // rows changed by the last statement
    bool enTransaccion() const;

    // Raises the owner's error for the connection's last failure.
    [[noreturn]] void fallar(int resultado, const std::string& que) const;

private:
    struct Guardada {
        sqlite3_stmt* sentencia = nullptr;
        bool enUso = false;
    };
    // Finds kept statements by the text of a string_view without building a string.
    struct HashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view texto) const { return std::hash<std::string_view>{}(texto); }
    };

    // Begins a write transaction or a read one (see Compartido for a shared file).
    void comenzar(bool escritura);
    // Runs `trabajo` in the transaction just begun: commits, or rolls back and raises.
    template <class F>
    auto hastaElFinal(F&& trabajo) {
        try {
            if constexpr (std::is_void_v<decltype(trabajo())>) {
                trabajo();
                ejecutarGuardada("COMMIT");
            } else {
                auto resultado = trabajo();
                ejecutarGuardada("COMMIT");
                return resultado;
            }
        } catch (...) {
            revertir();
            throw;
        }
    }
    // Rolls back the transaction in progress, if any (some failures end it themselves).
    void revertir() noexcept;
    // ejecutar() of a statement without parameters through its kept preparation: a
    // transaction's BEGIN and COMMIT are not parsed again for every transaction.
    void ejecutarGuardada(const char* sql);
    // One step of it, its result code as SQLite gives it.
    int pasoGuardado(const char* sql);

    sqlite3* bd_ = nullptr;
    LanzarFalloSqlite lanzar_;
    std::unique_ptr<TurnoEscritura> turno_;  // a shared file's
    std::chrono::milliseconds espera_{0};
    std::unordered_map<std::string, Guardada, HashTexto, std::equal_to<>> guardadas_;
};

}  // namespace ralvenix::plugins
