#pragma once
// The account screens' actions as plain data (no toolkit): each action's label (`cambio`,
// shown in the re-authentication dialog's introduction and compared exactly to pick the
// next screen), its card, and the dialog's texts and messages.

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace ralvenix::cuenta {

// The screen a successful re-authentication opens.
enum class DestinoCambio { nombre, correo, telefono, contrasena, eliminar, ninguno };

struct AccionCuenta {
    const char* cambio;       // "el Nombre", …, "eliminar"
    const char* boton;        // the summary screen's button
    const char* titulo;       // the administration screen's card (none for "eliminar": its red button)
    const char* descripcion;
    const char* icono;        // icon-font name
    std::uint32_t color;      // ARGB
    DestinoCambio destino;
};

// In the order both screens show them; the last is the deletion.
const std::array<AccionCuenta, 5>& accionesCuenta();

// The screen for a label; any other label opens nothing.
DestinoCambio destinoDe(std::string_view cambio);

// The dialog's introduction for a label.
std::string introduccionReautenticacion(std::string_view cambio);

// What a failed re-authentication shows under "ERROR": "user-mismatch" (another account's
// credentials) is "Usuario incorrecto"; every other failure reads as a failed sign-in.
std::string mensajeFalloReautenticacion(const std::optional<std::string>& codigo, const std::string& texto);
std::string mensajeFalloReautenticacion(const std::exception& error);
inline constexpr const char* kUsuarioIncorrecto = "Usuario incorrecto";
inline constexpr const char* kCodigoOtraCuenta = "user-mismatch";

// The administration screen's profile card sets picture and texts side by side only when
// the screen is wider than 950 pixels.
inline bool perfilEnFila(int ancho) { return ancho > 950; }

}  // namespace ralvenix::cuenta
