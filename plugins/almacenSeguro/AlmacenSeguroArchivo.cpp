/*
 * Keeps the secrets as one JSON map in a single file. Nothing is cached: each operation loads the
 * whole file, and a change saves the whole map again. The coroutines never suspend between cargar
 * and guardar, so no other task on the same thread can slip in and lose a change. A failed save
 * reaches the caller as std::runtime_error when the task is awaited.
 */
#include "almacenSeguro/AlmacenSeguroArchivo.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "almacenSeguro/ArchivoPrivado.h"
#include "base/Json.h"

namespace ralvenix::plugins {

namespace fs = std::filesystem;

std::string AlmacenSeguroArchivo::rutaPredeterminada() {
    // A variable that is set but empty counts as unset.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/ralvenix/almacenSeguro.json";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/ralvenix/almacenSeguro.json";
}

Mapa AlmacenSeguroArchivo::cargar() const {
    std::ifstream f(ruta_);
    if (!f) return {};
    std::stringstream s;
    s << f.rdbuf();
    try {
        Valor v = leerJson(s.str());
        if (v.esMapa()) return v.comoMapa();
    } catch (const ErrorFormato&) {
    }
    return {};  // an unreadable store holds nothing: the user signs in again
}

void AlmacenSeguroArchivo::guardar(const Mapa& valores) const {
    const fs::path archivo(ruta_);
    if (archivo.has_parent_path() && !crearCarpetaPrivada(archivo.parent_path()))
        throw std::runtime_error("no se pudo crear la carpeta del almacén seguro " + archivo.parent_path().string());
    // The temporary file sits beside the target because rename cannot cross file systems. A
    // leftover from an interrupted run is unlinked first, since crearArchivoPrivado refuses a file
    // that exists.
    const std::string temporal = ruta_ + ".tmp";
    ::unlink(temporal.c_str());
    if (!crearArchivoPrivado(temporal, escribirJson(Valor(valores))) || ::rename(temporal.c_str(), ruta_.c_str()) != 0) {
        ::unlink(temporal.c_str());
        throw std::runtime_error("no se pudo escribir el almacén seguro " + ruta_);
    }
}

QCoro::Task<std::optional<std::string>> AlmacenSeguroArchivo::leer(std::string clave) {
    const Mapa valores = cargar();
    const Valor* v = valores.buscar(clave);
    std::optional<std::string> resultado;
    // A value that is not text reads as if the key were absent.
    if (v && v->esTexto()) resultado = v->comoTexto();
    co_return resultado;
}

QCoro::Task<> AlmacenSeguroArchivo::escribir(std::string clave, std::string valor) {
    Mapa valores = cargar();
    valores.poner(std::move(clave), std::move(valor));
    guardar(valores);
    co_return;
}

QCoro::Task<> AlmacenSeguroArchivo::borrar(std::string clave) {
    Mapa valores = cargar();
    if (valores.quitar(clave)) guardar(valores);
    co_return;
}

}  // namespace ralvenix::plugins
