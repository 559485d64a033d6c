#include "pantallas/configuracion/TarjetasConfiguracion.h"

#include "servicios/providers/RolUsuario.h"

namespace ralvenix::configuracion {
namespace {

// The colour families of the cards.
constexpr std::uint32_t kAzul = 0xFF2196F3;
constexpr std::uint32_t kVerdeAzulado = 0xFF009688;
constexpr std::uint32_t kMoradoProfundo = 0xFF673AB7;
constexpr std::uint32_t kNaranja = 0xFFFF9800;
constexpr std::uint32_t kRojo = 0xFFF44336;
constexpr std::uint32_t kIndigo = 0xFF3F51B5;
constexpr std::uint32_t kCafe = 0xFF795548;
constexpr std::uint32_t kMorado = 0xFF9C27B0;

}  // namespace

const std::array<TarjetaConfiguracion, 10>& tarjetasConfiguracion() {
    using enum Visibilidad;
    using enum AccionTarjeta;
    static const std::array<TarjetaConfiguracion, 10> tabla{{
        {"Cuenta", "Administrar información de usuario y dispositivos.", kAzul, "account_circle", siempre, cuenta},
        {"Importar dieta", "Importa una dieta editable con el código recibido.", kVerdeAzulado, "download", siempre,
         importarDieta},
        {"Ver dietas de usuarios", "Consulta dietas remotas en modo de solo lectura.", kMoradoProfundo, "visibility",
         visorSuperAdministrador, verDietasUsuarios},
        {"Rotación automática", "Permite girar la pantalla al rotar el dispositivo.", kNaranja, "screen_rotation",
         siempre, rotacion},
        {"Restaurar datos base", "Descarga de nuevo todos los alimentos y requerimientos del servidor.", kRojo,
         "cloud_download", siempre, restaurarCatalogos},
        {"Página Web", "Visita el sitio oficial de Ralvenix.", kVerdeAzulado, "language", siempre, paginaWeb, "inicio"},
        {"Contáctanos", "Comunícate con soporte y atención.", kRojo, "mail", siempre, paginaWeb, "contacto"},
        {"Privacidad", "Consulta el aviso de privacidad.", kIndigo, "shield", siempre, paginaWeb, "privacidad"},
        {"Términos", "Consulta términos y condiciones.", kCafe, "description", siempre, paginaWeb, "terminos"},
        {"Panel Admin", "Accede al panel de administración.", kMorado, "admin_panel_settings", administradores,
         panelAdministrador},
    }};
    return tabla;
}

bool muestraPanelAdministrador(std::string_view tipoUsuario) { return RolUsuario::administraCatalogos(tipoUsuario); }

bool esCorreoSuperAdministrador(const std::optional<std::string>& correoSesion, std::string_view configurado) {
    return RolUsuario::esCorreoConfigurado(correoSesion, configurado);
}

bool tarjetaVisible(const TarjetaConfiguracion& tarjeta, const ContextoVisibilidad& contexto) {
    switch (tarjeta.visibilidad) {
        case Visibilidad::siempre:
            return true;
        case Visibilidad::visorSuperAdministrador:
            return RolUsuario::veDietasAjenas(contexto.correoSesion, contexto.correoSuperAdministrador,
                                              contexto.tipoUsuario);
        case Visibilidad::administradores:
            return muestraPanelAdministrador(contexto.tipoUsuario);
    }
    return false;
}

}  // namespace ralvenix::configuracion
