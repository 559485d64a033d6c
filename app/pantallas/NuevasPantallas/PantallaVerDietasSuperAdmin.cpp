#include "pantallas/NuevasPantallas/PantallaVerDietasSuperAdmin.h"

#include "UI/Puertos/PuertosPantallas.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/providers/RolUsuario.h"

namespace ralvenix {

bool PantallaVerDietasSuperAdmin::puedeAbrir() {
    const PuertosPantallas& p = puertosPantallas();
    std::optional<std::string> correo;
    if (p.autenticacion)
        if (auto usuario = p.autenticacion->usuarioActual(); usuario && !usuario->correo.empty())
            correo = usuario->correo;
    const std::string tipo = p.sistema ? p.sistema->userConfig.tipoUsuario : std::string();
    return RolUsuario::veDietasAjenas(correo, p.ajustes.correoSuperAdministrador, tipo);
}

}  // namespace ralvenix
