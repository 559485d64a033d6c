#include "pantallas/menu/PaginasMenu.h"

#include "pantallas/menu/PantallaPendiente.h"

namespace ralvenix {
namespace {

FabricaPantalla pendiente(const char* nombre, bool encima) {
    return [nombre, encima] { return std::make_unique<PantallaPendiente>(QString::fromUtf8(nombre), encima); };
}

}  // namespace

const std::array<PaginaMenu, 4>& paginasMenu() {
    static const std::array<PaginaMenu, 4> tabla{{
        {QStringLiteral("Alimentos"), QStringLiteral("grass"), pendiente("PantallaVistaAlimentos", false)},
        {QStringLiteral("Productores"), QStringLiteral("trending_up"), pendiente("PantallaProductores", false)},
        {QStringLiteral("Req"), QStringLiteral("checklist"), pendiente("PantallaVerRequerimientos", false)},
        {QStringLiteral("Config"), QStringLiteral("settings"), pendiente("PantallaConfiguracion", false)},
    }};
    return tabla;
}

const DestinosMenuLateral& destinosMenuLateral() {
    static const DestinosMenuLateral destinos{
        pendiente("pantalla_usuario", true),
        pendiente("screenCopiasDeSeguridad", true),
        pendiente("Pantallachats", true),
    };
    return destinos;
}

}  // namespace ralvenix
