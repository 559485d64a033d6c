#pragma once
// The settings page's cards and who sees them, as plain data and rules (no toolkit): the
// page draws the table in its order and asks tarjetaVisible() at every redraw. The gates
// only choose what is shown; the backend's rules refuse everyone else anyway.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ralvenix::configuracion {

enum class Visibilidad { siempre, visorSuperAdministrador, administradores };

enum class AccionTarjeta {
    cuenta,              // the account administration screen
    importarDieta,       // the import of a shared diet
    verDietasUsuarios,   // the super administrator's viewer
    rotacion,            // a switch on the card; the card takes no tap
    restaurarCatalogos,  // a button on the card; the card takes no tap
    paginaWeb,           // the web page of `paginaWeb`
    panelAdministrador,  // the administrator home screen
};

struct TarjetaConfiguracion {
    const char* titulo;
    const char* descripcion;
    std::uint32_t color;  // ARGB of the colour family
    const char* icono;    // icon-font name
    Visibilidad visibilidad;
    AccionTarjeta accion;
    const char* paginaWeb = nullptr;  // key of the settings' web pages
};

const std::array<TarjetaConfiguracion, 10>& tarjetasConfiguracion();

// What the gates look at, read at each redraw.
struct ContextoVisibilidad {
    std::string tipoUsuario;                      // of the session record
    std::optional<std::string> correoSesion;      // of the account signed in to the sign-in service
    std::string correoSuperAdministrador;         // deployment setting
};

// "Panel Admin": whoever the backend lets write the shared catalogues (RolUsuario).
bool muestraPanelAdministrador(std::string_view tipoUsuario);
// The signed-in account's e-mail, trimmed and lower-cased, equals the configured one (also
// trimmed and lower-cased; an empty setting names nobody). The viewer's card also needs the
// super administrator's role (RolUsuario::veDietasAjenas).
bool esCorreoSuperAdministrador(const std::optional<std::string>& correoSesion, std::string_view configurado);
bool tarjetaVisible(const TarjetaConfiguracion& tarjeta, const ContextoVisibilidad& contexto);

// The rotation switch is on unless the record says false.
inline bool rotacionEncendida(std::optional<bool> rotacionAutomatica) { return rotacionAutomatica.value_or(true); }
// The greeting header is one row only when the page is wider than 900 pixels.
inline bool encabezadoEnFila(int ancho) { return ancho > 900; }

// The reload's confirmation and its outcome.
inline constexpr const char* kTituloRestaurar = "Restaurar datos base";
inline constexpr const char* kMensajeRestaurar =
    "Se reemplazarán los alimentos y requerimientos locales por la versión completa del servidor. ¿Deseas continuar?";
inline constexpr const char* kRestauradoBien = "Alimentos y requerimientos actualizados correctamente.";
inline constexpr const char* kRestauradoMal = "No fue posible actualizar los datos. Intenta nuevamente.";

}  // namespace ralvenix::configuracion
