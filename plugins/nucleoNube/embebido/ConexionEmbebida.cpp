#include "nucleoNube/embebido/ConexionEmbebida.h"

#include <filesystem>

#include "almacenSeguro/ArchivoPrivado.h"
#include "comunNube/ErrorNube.h"

namespace ralvenix::plugins::embebido {

namespace {

void lanzarErrorNube(const FalloSqlite& fallo) {
    switch (fallo.clase) {
        case FalloSqlite::Clase::apertura:
            throw ErrorNube(codigoNube::kNoDisponible, "no se pudo abrir la base embebida: " + motivoFalloSqlite(fallo.codigo));
        case FalloSqlite::Clase::unicidad:
            throw ErrorNube(codigoNube::kYaExiste, fallo.mensaje);
        case FalloSqlite::Clase::ocupada:
            // SQLite's own words are English; the user may read this one.
            throw ErrorNube(codigoNube::kNoDisponible, "base embebida: " + motivoFalloSqlite(fallo.codigo));
        case FalloSqlite::Clase::otra:
            break;
    }
    throw ErrorNube(codigoNube::kInterno, "base embebida: " + fallo.mensaje);
}

}  // namespace

ConexionSqlite abrirConexionEmbebida(const std::string& ruta, bool crear) {
    const std::filesystem::path archivo(ruta);
    std::error_code error;
    if (!crear && !std::filesystem::exists(archivo, error))
        throw ErrorNube(codigoNube::kNoDisponible,
                        std::string("no se pudo abrir la base embebida: ") + kMotivoArchivoNoEncontrado);
    if (archivo.has_parent_path() && !crearCarpetaPrivada(archivo.parent_path()))
        throw ErrorNube(codigoNube::kNoDisponible, "no se pudo crear la carpeta " + archivo.parent_path().string());
    // Created by us first (when new) so that it never exists with wider permissions;
    // SQLite gives its journal files the same mode.
    crearArchivoPrivado(archivo);
    // Two instances of the program may open the file at once: their writes take turns, and
    // one that finds the file busy waits its turn, up to kEsperaArchivoCompartido.
    const ConexionSqlite::Compartido compartido{ruta + "-turno", kEsperaArchivoCompartido};
    return ConexionSqlite(ruta, lanzarErrorNube, &compartido);
}

}  // namespace ralvenix::plugins::embebido
