#include "main/arranque/ColocacionSesion.h"

namespace ralvenix {

std::unique_ptr<ProviderSystem> colocarSesion(ResultadoArranque resultado, PuertosSesion puertos) {
    auto sesion = std::make_unique<ProviderSystem>(std::move(puertos));
    sesion->alimentosPendientes = std::move(resultado.alimentosPendientes);
    sesion->requerimientosPendientes = std::move(resultado.requerimientosPendientes);
    const bool conIdNube = !resultado.sesion.idFirebase.value_or("").empty();
    sesion->set_User(std::move(resultado.sesion));
    if (conIdNube) sesion->escucharCambiosEnDocumento();
    return sesion;
}

}  // namespace ralvenix
