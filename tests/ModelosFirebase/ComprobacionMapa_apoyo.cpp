#include "ModelosFirebase/ComprobacionMapa_apoyo.h"

#include "ModelosFirebase/FormaMapa.h"

namespace ralvenix::pruebas {

std::vector<std::string> clavesDe(const Mapa& mapa) {
    std::vector<std::string> claves;
    for (const auto& [clave, valor] : mapa) claves.push_back(clave);
    return claves;
}

std::string claveDelError(const std::function<void()>& leer) {
    try {
        leer();
    } catch (const ErrorLecturaMapa& e) {
        return e.clave();
    }
    return "(sin error)";
}

}  // namespace ralvenix::pruebas
