/*
 * Measures a document by the service's counting rules and refuses one that could not be stored.
 * exigirDocumentoGuardable walks the values for nested lists first, then adds up the size, with
 * tamanoMapa and tamanoValor calling each other down the tree.
 */
#include "documentosNube/LimitesDocumento.h"

#include <string>

#include "comunNube/ErrorNube.h"
#include "documentosNube/RutaNube.h"

namespace ralvenix::plugins {
namespace {

std::size_t tamanoValor(const Valor& v);

// {"a": 1} counts 1 + 1 + 8 = 10.
std::size_t tamanoMapa(const Mapa& m) {
    std::size_t t = 0;
    for (const auto& [clave, x] : m) t += clave.size() + 1 + tamanoValor(x);
    return t;
}

std::size_t tamanoValor(const Valor& v) {
    switch (v.tipo()) {
        case Valor::Tipo::nulo:
        case Valor::Tipo::booleano: return 1;
        case Valor::Tipo::texto: return v.comoTexto().size() + 1;
        case Valor::Tipo::lista: {
            std::size_t t = 0;
            for (const auto& x : v.comoLista()) t += tamanoValor(x);
            return t;
        }
        case Valor::Tipo::mapa: return tamanoMapa(v.comoMapa());
        default: return 8;  // integers, decimals and instants
    }
}

// dentroDeLista is true only for direct members of a list, and a map resets it: [[1]] is refused,
// [{"x": [1]}] passes.
void exigirSinListaEnLista(const Valor& v, const std::string& campo, bool dentroDeLista) {
    if (v.esLista()) {
        if (dentroDeLista)
            throw ErrorNube(codigoNube::kArgumentoInvalido,
                            "el campo \"" + campo + "\" tiene una lista directamente dentro de otra lista");
        for (const auto& x : v.comoLista()) exigirSinListaEnLista(x, campo, true);
    } else if (v.esMapa()) {
        for (const auto& [clave, x] : v.comoMapa()) exigirSinListaEnLista(x, campo + "." + clave, false);
    }
}

}  // namespace

// An empty document at usuarios/ana counts 16 + 9 + 4 for its name plus 32, which is 61.
std::size_t tamanoDocumento(std::string_view ruta, const Mapa& datos) {
    std::size_t nombre = 16;
    for (const auto& s : rutaNube::segmentos(ruta)) nombre += s.size() + 1;
    return nombre + tamanoMapa(datos) + 32;
}

void exigirDocumentoGuardable(std::string_view ruta, const Mapa& datos) {
    for (const auto& [clave, v] : datos) exigirSinListaEnLista(v, clave, false);
    const std::size_t tamano = tamanoDocumento(ruta, datos);
    // A document of exactly the maximum size passes.
    if (tamano > kTamanoMaximoDocumento)
        throw ErrorNube(codigoNube::kArgumentoInvalido, "el documento " + std::string(ruta) + " ocupa " +
                                                            std::to_string(tamano) + " bytes, más de 1 MiB");
}

}  // namespace ralvenix::plugins
