#include "servicios/providers/PerfilEnSesion.h"

#include <optional>

namespace ralvenix {
namespace {

// Text or null; an absent key reads as null. Anything else is the wrong kind.
bool textoONulo(const Valor* v, std::optional<std::string>& destino) {
    if (!v || v->esNulo()) {
        destino = std::nullopt;
        return true;
    }
    if (!v->esTexto()) return false;
    destino = v->comoTexto();
    return true;
}

}  // namespace

std::vector<std::string> copiarPerfilEnSesion(const Mapa& perfil, UserConfig& sesion) {
    std::vector<std::string> omitidas;
    auto anotar = [&](bool copiada, const char* clave) {
        if (!copiada) omitidas.emplace_back(clave);
    };
    anotar(textoONulo(perfil.buscar("nombre"), sesion.name), "nombre");
    anotar(textoONulo(perfil.buscar("telefono"), sesion.phone), "telefono");
    anotar(textoONulo(perfil.buscar("correo-electronico"), sesion.mail), "correo-electronico");

    const Valor* especie = perfil.buscar("especie");
    if (especie && especie->esTexto())
        sesion.espInteres = especie->comoTexto();
    else if (especie)
        anotar(false, "especie");

    const Valor* dietas = perfil.buscar("dietasRecibidas");
    if (!dietas || dietas->esNulo())
        sesion.dietasRecibidas = 0;
    else if (dietas->esEntero())
        sesion.dietasRecibidas = dietas->comoEntero();
    else
        anotar(false, "dietasRecibidas");

    const Valor* tipo = perfil.buscar("tipoUsuario");
    if (tipo && !tipo->esNulo()) {
        if (tipo->esTexto())
            sesion.tipoUsuario = tipo->comoTexto();
        else
            anotar(false, "tipoUsuario");
    }
    return omitidas;
}

}  // namespace ralvenix
