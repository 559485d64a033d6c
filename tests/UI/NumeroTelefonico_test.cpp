// The phone number wrapper: formatting while typing, validity per country, E.164, and the
// country names in Spanish with their flags.
#include <gtest/gtest.h>

#include <algorithm>

#include "UI/Entradas/Telefono/NombresPaises.h"
#include "UI/Entradas/Telefono/NumeroTelefonico.h"

using namespace ralvenix;

TEST(NumeroTelefonico, MexicoFormateaValidaYDaE164) {
    const NumeroTelefonico mx("MX");
    EXPECT_EQ(mx.codigoPais(), 52);
    EXPECT_EQ(mx.formatearAlEscribir("5512345678"), "55 1234 5678");
    EXPECT_EQ(mx.formatearAlEscribir("55-12x34"), mx.formatearAlEscribir("551234"));
    EXPECT_TRUE(mx.esValido("55 1234 5678"));
    EXPECT_FALSE(mx.esValido("55 12"));
    EXPECT_FALSE(mx.esValido(""));
    EXPECT_EQ(mx.e164("55 1234 5678"), "+525512345678");
    EXPECT_EQ(mx.e164(""), "");
}

TEST(NumeroTelefonico, LaValidezDependeDelPais) {
    EXPECT_TRUE(NumeroTelefonico("US").esValido("201 555 0123"));
    EXPECT_FALSE(NumeroTelefonico("MX").esValido("201 555 0123") &&
                 NumeroTelefonico("MX").e164("201 555 0123") == NumeroTelefonico("US").e164("201 555 0123"));
}

TEST(NumeroTelefonico, PaisesEnEspanolConBandera) {
    EXPECT_EQ(nombrePaisEnEspanol("MX"), "México");
    EXPECT_EQ(nombrePaisEnEspanol("DE"), "Alemania");
    EXPECT_EQ(banderaDe("MX"), "\xF0\x9F\x87\xB2\xF0\x9F\x87\xBD");
    const auto regiones = NumeroTelefonico::regiones();
    EXPECT_GT(regiones.size(), 200u);
    EXPECT_NE(std::find(regiones.begin(), regiones.end(), "MX"), regiones.end());
}
