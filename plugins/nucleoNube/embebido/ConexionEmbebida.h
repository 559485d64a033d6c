#pragma once
// A connection to the embedded backend's file, whose SQLite failures are raised as
// ErrorNube: a unique key refused is "already-exists", a lock held too long
// "unavailable", anything else "internal". The connection belongs to whoever opens it
// (see sqlite/ConexionSqlite.h for its threads).

#include <chrono>
#include <string>

#include "sqlite/ConexionSqlite.h"

namespace ralvenix::plugins::embebido {

// How long a transaction waits for a file that another connection keeps busy (also of
// another process) before it fails as "unavailable".
inline constexpr std::chrono::seconds kEsperaArchivoCompartido{30};

// Why an opening that may not create the file failed when the file is not there.
inline constexpr const char* kMotivoArchivoNoEncontrado = "no se encuentra el archivo";

// Opens the file, creating it (and its folder) when `crear`; a new file gets mode 0600 and
// a new folder 0700, since the file holds password hashes. The file is shared
// (ConexionSqlite::Compartido): every write must run in a transaction. Raises
// ErrorNube("unavailable") when it cannot, also when the file is not there and may not be
// created (kMotivoArchivoNoEncontrado).
ConexionSqlite abrirConexionEmbebida(const std::string& ruta, bool crear = true);

}  // namespace ralvenix::plugins::embebido
