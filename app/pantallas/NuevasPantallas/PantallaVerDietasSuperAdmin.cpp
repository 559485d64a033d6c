#include "pantallas/NuevasPantallas/PantallaVerDietasSuperAdmin.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "pantallas/configuracion/TarjetasConfiguracion.h"

namespace ralvenix {

bool PantallaVerDietasSuperAdmin::puedeAbrir() {
    const PuertosPantallas& p = puertosPantallas();
    std::optional<std::string> correo;
    if (p.autenticacion)
        if (auto usuario = p.autenticacion->usuarioActual(); usuario && !usuario->correo.empty())
            correo = usuario->correo;
    return configuracion::esCorreoSuperAdministrador(correo, p.ajustes.correoSuperAdministrador);
}

}  // namespace ralvenix
