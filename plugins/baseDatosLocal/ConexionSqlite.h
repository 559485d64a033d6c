#pragma once
// One SQLite connection with its prepared statements kept for reuse. Not thread-safe: its
// one owner (BaseDatosSqlite) serialises every use, statements included, and may use it from
// one thread after another. Every value reaches SQL through a bound parameter.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Valor.h"
#include "baseDatosLocal/ErrorBaseDatos.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ralvenix::plugins {

// A failure reported by SQLite, with its extended result code.
class ErrorSqlite : public ErrorBaseDatos {
public:
    ErrorSqlite(int codigo, const std::string& mensaje) : ErrorBaseDatos(mensaje), codigo_(codigo) {}
    int codigo() const { return codigo_; }

private:
    int codigo_;
};

class ConexionSqlite {
public:
    // Opens (creating when missing) the file in WAL mode.
    explicit ConexionSqlite(const std::string& ruta);
    ~ConexionSqlite();
    ConexionSqlite(const ConexionSqlite&) = delete;
    ConexionSqlite& operator=(const ConexionSqlite&) = delete;

    // A prepared statement in use; reset for its next use when it goes out of scope.
    class Sentencia {
    public:
        Sentencia(ConexionSqlite& conexion, sqlite3_stmt* sentencia, bool* enUso);
        ~Sentencia();
        Sentencia(const Sentencia&) = delete;
        Sentencia& operator=(const Sentencia&) = delete;

        // Parameters count from 1.
        Sentencia& texto(int indice, std::string_view valor);
        Sentencia& entero(int indice, std::int64_t valor);
        Sentencia& nulo(int indice);
        // A text, a boolean (as 1 or 0, as SQLite reads JSON booleans), an integer or null.
        Sentencia& valor(int indice, const Valor& valor);

        bool paso();  // true while there is a row
        std::int64_t columnaEntero(int indice) const;
        std::string_view columnaTexto(int indice) const;
        bool columnaNula(int indice) const;

    private:
        void comprobar(int resultado) const;
        ConexionSqlite& conexion_;
        sqlite3_stmt* sentencia_;
        bool* enUso_;  // the cache entry's flag; null for a statement made just for this use
    };

    Sentencia preparar(const std::string& sql);
    void ejecutar(const std::string& sql);  // statements without parameters or rows

    // Runs `trabajo` in a write transaction: committed when it returns, rolled back when it
    // raises (the error goes on).
    void transaccion(const std::function<void()>& trabajo);

    // Runs `lectura` on one snapshot of the data: its own read transaction, or the
    // transaction already in progress on this connection.
    void lecturaConsistente(const std::function<void()>& lectura);

    std::int64_t ultimoIdInsertado() const;
    std::int64_t cambios() const;
    bool enTransaccion() const;

    [[noreturn]] void fallar(int codigo, const std::string& que) const;

private:
    struct EnCache {
        sqlite3_stmt* sentencia = nullptr;
        bool enUso = false;
    };
    sqlite3* bd_ = nullptr;
    std::unordered_map<std::string, EnCache> cache_;
};

}  // namespace ralvenix::plugins
