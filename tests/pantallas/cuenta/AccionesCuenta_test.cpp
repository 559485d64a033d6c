// The account actions' table, the re-authentication texts and the profile changes' rules.
#include <gtest/gtest.h>

#include "pantallas/cuenta/AccionesCuenta.h"
#include "pantallas/cuenta/CambiosPerfil.h"

using namespace ralvenix::cuenta;

namespace {

TEST(AccionesCuenta, CadaEtiquetaAbreSuPantalla) {
    const std::pair<const char*, DestinoCambio> casos[] = {
        {"el Nombre", DestinoCambio::nombre},       {"el Correo", DestinoCambio::correo},
        {"el Teléfono", DestinoCambio::telefono},   {"la Contraseña", DestinoCambio::contrasena},
        {"eliminar", DestinoCambio::eliminar},      {"el nombre", DestinoCambio::ninguno},
        {"Eliminar", DestinoCambio::ninguno},       {"", DestinoCambio::ninguno},
    };
    for (const auto& [cambio, destino] : casos) EXPECT_EQ(destinoDe(cambio), destino) << cambio;
}

TEST(AccionesCuenta, Introducciones) {
    EXPECT_EQ(introduccionReautenticacion("el Teléfono"),
              "Para poder cambiar el Teléfono del usuario se requiere iniciar sesión nuevamente.");
    EXPECT_EQ(introduccionReautenticacion("eliminar").rfind("¡Hola! Antes de eliminar tu cuenta", 0), 0u);
}

TEST(AccionesCuenta, MensajesDeFallo) {
    EXPECT_EQ(mensajeFalloReautenticacion("user-mismatch", ""), "Usuario incorrecto");
    EXPECT_EQ(mensajeFalloReautenticacion("invalid-credential", ""),
              "Credenciales invalidas por favor de revisar que su usuario y contraseña sean correctos.");
    EXPECT_EQ(mensajeFalloReautenticacion("deadline-exceeded", ""), "Tiempo de espera excedido al iniciar sesión.");
    EXPECT_EQ(mensajeFalloReautenticacion("unavailable", "failed to connect to all addresses"),
              "No se pueden alcanzar los datos de la nube en este momento; inténtalo más tarde.");
    EXPECT_EQ(mensajeFalloReautenticacion("user-not-found", "la cuenta ya no existe"), "Esta cuenta ya no existe.");
    EXPECT_EQ(mensajeFalloReautenticacion(std::nullopt, "se cayó"), "Error: se cayó");
}

TEST(AccionesCuenta, PerfilEnFilaPasados950) {
    EXPECT_FALSE(perfilEnFila(950));
    EXPECT_TRUE(perfilEnFila(951));
}

TEST(CambiosPerfil, ReglasDeCadaEntrada) {
    struct Caso {
        CambioPerfil cambio;
        std::string texto;
        std::optional<bool> valido;
        std::optional<std::string> mensaje;
    };
    const Caso casos[] = {
        {CambioPerfil::nombre, "José Luis", {}, "Por favor, sólo letras y números"},
        {CambioPerfil::nombre, "Ñu", {}, "Por favor, sólo letras y números"},
        {CambioPerfil::nombre, "Anaa", {}, "El nombre es muy corto"},
        {CambioPerfil::nombre, "Ana B", {}, std::nullopt},
        {CambioPerfil::nombre, std::string(30, 'x'), {}, std::nullopt},
        {CambioPerfil::nombre, std::string(31, 'x'), {}, "El nombre es demasiado largo"},
        {CambioPerfil::nombre, " Ana ", {}, std::nullopt},
        {CambioPerfil::nombre, "", {}, "El campo no puede quedar vacío"},
        {CambioPerfil::correo, "", {}, "El campo no puede quedar vacío"},
        {CambioPerfil::correo, "ana@", {}, "Ingresa un correo electrónico valido"},
        {CambioPerfil::correo, " ana@ejemplo.com ", {}, std::nullopt},
        {CambioPerfil::telefono, "", std::nullopt, "numero invalido"},
        {CambioPerfil::telefono, "+52551", false, "numero invalido"},
        {CambioPerfil::telefono, "+525512345678", true, std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(validarCambio(c.cambio, c.texto, c.valido), c.mensaje) << c.texto;
    EXPECT_STREQ(formaCambio(CambioPerfil::telefono).titulo, "Actualizar Telefono");
    EXPECT_STREQ(formaCambio(CambioPerfil::correo).funcion, "changeEmail");
}

}  // namespace
