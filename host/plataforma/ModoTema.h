#pragma once
// The desktop's light or dark preference, as each system states it, turned into the mode of
// the main window's title bar.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ralvenix::host {

enum class ModoTema { claro, oscuro };

// Windows: the current user's "AppsUseLightTheme" (0 means the apps use the dark mode).
ModoTema modoDesdeAppsUseLightTheme(uint32_t valor);

// freedesktop `org.freedesktop.appearance color-scheme`: 0 no preference (the light default),
// 1 prefer dark, 2 prefer light; any other value says nothing.
std::optional<ModoTema> modoDesdeEsquemaColor(uint32_t valor);

// What `gsettings get org.gnome.desktop.interface color-scheme` prints: 'default',
// 'prefer-dark' or 'prefer-light' (quoted, with a line end); anything else says nothing.
std::optional<ModoTema> modoDesdeGsettings(std::string_view salida);

}  // namespace ralvenix::host
