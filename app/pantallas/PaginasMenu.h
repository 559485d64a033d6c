#pragma once
// What the menu shell shows, as tables: the four pages of the bottom bar and the screens
// the side menu opens on top. A screen of a later version takes its place here in one
// line; until then a placeholder names it.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace ralvenix {

using FabricaPantalla = std::function<std::unique_ptr<QWidget>()>;

struct PaginaMenu {
    QString etiqueta;
    QString icono;  // icon-font name
    FabricaPantalla crear;
};

// "Alimentos", "Productores", "Req", "Config", by index.
const std::array<PaginaMenu, 4>& paginasMenu();

// The screens the side menu opens on top.
struct DestinosMenuLateral {
    FabricaPantalla cuenta;  // "administrar cuenta"
    FabricaPantalla copias;  // "Copias de seguridad"
    FabricaPantalla chats;   // "Chats"
};
const DestinosMenuLateral& destinosMenuLateral();

// The screens the settings page's cards open on top.
struct DestinosConfiguracion {
    FabricaPantalla cuenta;              // "Cuenta"
    FabricaPantalla importarDieta;       // "Importar dieta"
    FabricaPantalla verDietasUsuarios;   // "Ver dietas de usuarios"
    FabricaPantalla panelAdministrador;  // "Panel Admin"
};
const DestinosConfiguracion& destinosConfiguracion();

}  // namespace ralvenix
