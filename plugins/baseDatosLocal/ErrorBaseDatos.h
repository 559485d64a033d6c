#pragma once
#include <stdexcept>

namespace ralvenix::plugins {

// A failure of the local database: it cannot open, a collection or property is unknown,
// a document does not fit its schema, or a stored document cannot be read back.
class ErrorBaseDatos : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Storing a record whose `uid` another record of its collection already holds: the unique
// index refuses it and nothing is replaced.
class ErrorUidDuplicado : public ErrorBaseDatos {
public:
    using ErrorBaseDatos::ErrorBaseDatos;
};

}  // namespace ralvenix::plugins
