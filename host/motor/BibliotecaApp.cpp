/*
 * Loads a shared library through QLibrary and resolves one symbol in it, returning either the
 * entry point or the error text.
 */
#include "motor/BibliotecaApp.h"

#include <QLibrary>

namespace ralvenix::host {

CargaApp cargarBibliotecaApp(const QString& ruta, const std::string& nombrePuntoEntrada) {
    // Destroying this local object does not unload the library, so the returned pointer stays
    // valid.
    QLibrary biblioteca(ruta);
    if (!biblioteca.load()) return {nullptr, biblioteca.errorString().toStdString()};
    const std::string nombre = nombrePuntoEntrada.empty() ? kNombrePuntoEntrada : nombrePuntoEntrada;
    auto* simbolo = biblioteca.resolve(nombre.c_str());
    if (!simbolo) return {nullptr, biblioteca.errorString().toStdString()};
    return {reinterpret_cast<RalvenixPuntoEntrada>(simbolo), {}};
}

}  // namespace ralvenix::host
