#include "pantallas/menu/AbrirPaginaWeb.h"

#include <iostream>

#include "UI/Marco/PuertosPantallas.h"

namespace ralvenix {

bool abrirPaginaWeb(const std::string& clave, std::ostream& consola) {
    const PuertosPantallas& p = puertosPantallas();
    const auto it = p.ajustes.paginasWeb.find(clave);
    const std::string direccion = it == p.ajustes.paginasWeb.end() ? std::string() : it->second;
    if (!direccion.empty() && p.lanzador && p.lanzador->abrir(QString::fromStdString(direccion))) return true;
    consola << "Could not launch " << direccion << std::endl;
    return false;
}

bool abrirPaginaWeb(const std::string& clave) { return abrirPaginaWeb(clave, std::cout); }

}  // namespace ralvenix
