#include "pantallas/NuevasPantallas/catalogos/ResumenDescarga.h"

namespace ralvenix::catalogos {
namespace {

std::string cuenta(std::size_t n, const char* uno, const char* varios) {
    return n == 1 ? std::string("1 ") + uno : std::to_string(n) + " " + varios;
}

}  // namespace

std::string textoResumenDescarga(const ResumenDescarga& r) {
    std::string texto;
    if (r.alimentos == 0 && r.retirados == 0) {
        texto = "El catálogo compartido no tiene alimentos nuevos.";
    } else {
        texto = "Datos actualizados correctamente: ";
        if (r.alimentos > 0) texto += cuenta(r.alimentos, "alimento descargado", "alimentos descargados");
        if (r.alimentos > 0 && r.retirados > 0) texto += " y ";
        if (r.retirados > 0)
            texto += cuenta(r.retirados, "alimento retirado del catálogo", "alimentos retirados del catálogo");
        texto += ".";
    }
    if (r.sinTraer > 0)
        texto += r.sinTraer == 1 ? " No se pudo descargar 1 alimento del catálogo; intenta de nuevo más tarde."
                                 : " No se pudieron descargar " + std::to_string(r.sinTraer) +
                                       " alimentos del catálogo; intenta de nuevo más tarde.";
    return texto;
}

}  // namespace ralvenix::catalogos
