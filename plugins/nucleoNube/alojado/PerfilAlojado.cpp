/*
 * Finds the path of the private half of the signed-in user's own profile and merges that half into
 * the public one.
 */
#include "nucleoNube/alojado/PerfilAlojado.h"

namespace ralvenix::plugins::alojado {

std::string partePrivadaDePerfil(const std::string& ruta, const std::optional<UsuarioNube>& usuario) {
    if (!usuario || usuario->uid.empty() || ruta != "user/" + usuario->uid) return {};
    return "perfilesPrivados/" + usuario->uid;
}

InstantaneaDocumento unirPerfil(InstantaneaDocumento publico, const InstantaneaDocumento& privado) {
    if (!publico.existe) return publico;
    // On a key present in both, the public value stays.
    for (const auto& [clave, valor] : privado.datos)
        if (!publico.datos.contiene(clave)) publico.datos.poner(clave, valor);
    return publico;
}

}  // namespace ralvenix::plugins::alojado
