#include "pantallas/menu/AbrirPaginaWeb.h"


#include "UI/Puertos/PuertosPantallas.h"
#include "base/Consola.h"

namespace ralvenix {

bool abrirPaginaWeb(const std::string& clave) {
    const PuertosPantallas& p = puertosPantallas();
    const auto it = p.ajustes.paginasWeb.find(clave);
    const std::string direccion = it == p.ajustes.paginasWeb.end() ? std::string() : it->second;
    if (!direccion.empty() && p.lanzador && p.lanzador->abrir(QString::fromStdString(direccion))) return true;
    escribirEnConsola("Could not launch " + direccion, NivelConsola::aviso);
    return false;
}

}  // namespace ralvenix
