#include "pantallas/PaginasMenu.h"

#include "pantallas/Administrador/InicioAdministrador.h"
#include "pantallas/CompartirDieta/PantallaImportarDieta.h"
#include "pantallas/NuevasPantallas/PantallaProductores.h"
#include "pantallas/PantallaChats/Pantallachats.h"
#include "pantallas/NuevasPantallas/PantallaVerDietasSuperAdmin.h"
#include "pantallas/NuevasPantallas/PantallaVerRequerimientos.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/PantallaAdministraraCuenta.h"
#include "pantallas/PantallaConfiguracion.h"
#include "pantallas/pantalla_usuario.h"
#include "pantallas/screenCopiasDeSeguridad.h"

namespace ralvenix {
namespace {

template <class Pantalla>
FabricaPantalla crear() {
    return [] { return std::make_unique<Pantalla>(); };
}

}  // namespace

const std::array<PaginaMenu, 4>& paginasMenu() {
    static const std::array<PaginaMenu, 4> tabla{{
        {QStringLiteral("Alimentos"), QStringLiteral("grass"), crear<PantallaVistaAlimentos>()},
        {QStringLiteral("Productores"), QStringLiteral("trending_up"), crear<PantallaProductores>()},
        {QStringLiteral("Req"), QStringLiteral("checklist"), crear<PantallaVerRequerimientos>()},
        {QStringLiteral("Config"), QStringLiteral("settings"), crear<PantallaConfiguracion>()},
    }};
    return tabla;
}

const DestinosMenuLateral& destinosMenuLateral() {
    static const DestinosMenuLateral destinos{
        crear<pantalla_usuario>(),
        crear<screenCopiasDeSeguridad>(),
        crear<Pantallachats>(),
    };
    return destinos;
}

const DestinosConfiguracion& destinosConfiguracion() {
    static const DestinosConfiguracion destinos{
        crear<PantallaAdministraraCuenta>(),
        crear<PantallaImportarDieta>(),
        crear<PantallaVerDietasSuperAdmin>(),
        crear<InicioAdministrador>(),
    };
    return destinos;
}

}  // namespace ralvenix
