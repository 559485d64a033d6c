#pragma once
// A connection to the embedded backend's file, whose SQLite failures are raised as
// ErrorNube: a unique key refused is "already-exists", a lock held too long
// "unavailable", anything else "internal". The connection belongs to whoever opens it
// (see sqlite/ConexionSqlite.h for its threads).

#include <string>

#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins::embebido {

// Opens (creating) the file; a new file gets mode 0600 and a new folder 0700, since the
// file holds password hashes. Raises ErrorNube("unavailable") when it cannot.
ConexionSqlite abrirConexionEmbebida(const std::string& ruta);

}  // namespace ralvenix::plugins::embebido
