#pragma once
#include <stdexcept>
#include <string>

namespace ralvenix::plugins {

// A failure of the local database: it cannot open, a collection or property is unknown,
// a document does not fit its schema, or a stored document cannot be read back.
class ErrorBaseDatos : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure reported by SQLite. `unicidad`: a unique index refused the row; `codigo`:
// SQLite's (extended) result code.
class ErrorSqlite : public ErrorBaseDatos {
public:
    ErrorSqlite(bool unicidad, const std::string& mensaje, int codigo = 0)
        : ErrorBaseDatos(mensaje), unicidad_(unicidad), codigo_(codigo) {}
    bool unicidad() const { return unicidad_; }
    int codigo() const { return codigo_; }

private:
    bool unicidad_;
    int codigo_;
};

// The database file could not be opened or set up: `motivo` says why in words a user
// reads (Spanish, no SQLite jargon), `ruta` is the file.
class ErrorAperturaBaseDatos : public ErrorBaseDatos {
public:
    ErrorAperturaBaseDatos(const std::string& ruta, const std::string& motivo)
        : ErrorBaseDatos("no se pudo abrir la base de datos local \"" + ruta + "\": " + motivo),
          ruta_(ruta),
          motivo_(motivo) {}
    const std::string& ruta() const { return ruta_; }
    const std::string& motivo() const { return motivo_; }

private:
    std::string ruta_;
    std::string motivo_;
};

// Storing a record whose `uid` another record of its collection already holds: the unique
// index refuses it and nothing is replaced.
class ErrorUidDuplicado : public ErrorBaseDatos {
public:
    using ErrorBaseDatos::ErrorBaseDatos;
};

}  // namespace ralvenix::plugins
