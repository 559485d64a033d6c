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

// A failure reported by SQLite. `unicidad`: a unique index refused the row.
class ErrorSqlite : public ErrorBaseDatos {
public:
    ErrorSqlite(bool unicidad, const std::string& mensaje) : ErrorBaseDatos(mensaje), unicidad_(unicidad) {}
    bool unicidad() const { return unicidad_; }

private:
    bool unicidad_;
};

// Storing a record whose `uid` another record of its collection already holds: the unique
// index refuses it and nothing is replaced.
class ErrorUidDuplicado : public ErrorBaseDatos {
public:
    using ErrorBaseDatos::ErrorBaseDatos;
};

}  // namespace ralvenix::plugins
