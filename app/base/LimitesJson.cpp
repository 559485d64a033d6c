#include "base/LimitesJson.h"

namespace ralvenix {

std::string textoLimiteJson(const ErrorLimiteJson& error, const LimitesJson& limites) {
    const std::string donde = error.ruta.empty() ? "La solicitud" : error.ruta + ":";
    switch (error.limite) {
        case ErrorLimiteJson::Limite::elementos:
            return donde + " admite como mucho " + std::to_string(limites.elementos) + " elementos.";
        case ErrorLimiteJson::Limite::claveRepetida: return donde + " es una clave repetida.";
        case ErrorLimiteJson::Limite::profundidad: return donde + " anida más niveles de los que admite la solicitud.";
        case ErrorLimiteJson::Limite::plazo: return "La solicitud no se terminó de leer a tiempo.";
        case ErrorLimiteJson::Limite::memoria: break;
    }
    return "La solicitud tiene demasiados valores para su tamaño.";
}

}  // namespace ralvenix
