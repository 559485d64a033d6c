#pragma once
// Folders and files that only their owner may open (0700 / 0600), for what holds secrets:
// sign-in tokens, password hashes, reset codes. A file is created with its mode, never
// widened and narrowed afterwards, so it is never readable by others, not even briefly.

#include <filesystem>
#include <string_view>

namespace ralvenix::plugins {

// Creates `carpeta` with any missing parents when it does not exist, readable by its
// owner only. A folder that exists keeps its mode. False when it could not be made.
bool crearCarpetaPrivada(const std::filesystem::path& carpeta);

// Creates `archivo`, which must not exist yet, readable and writable by its owner only,
// writes `contenido` and flushes it to disk. False when the file exists already or could
// not be written whole; a file that could not be written whole is removed.
bool crearArchivoPrivado(const std::filesystem::path& archivo, std::string_view contenido = {});

}  // namespace ralvenix::plugins
