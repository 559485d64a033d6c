/*
 * Checks which addresses LanzadorUrlQt hands to the system, using a lambda that records each URL
 * and answers as the case says. The last test checks that registering the plugin publishes an
 * ILanzadorUrl under its id.
 */
#include "lanzadorUrl/LanzadorUrlQt.h"

#include <gtest/gtest.h>

#include "lanzadorUrl/RegistroLanzadorUrl.h"

using namespace ralvenix::plugins;

TEST(LanzadorUrlQt, AbreSoloDireccionesCompletas) {
    struct Caso {
        const char* direccion;
        bool sistemaPuede;
        bool esperado;
        const char* abierta;  // what reaches the system, or null when nothing does
    };
    // Surrounding blanks are trimmed before opening. An empty text, an address without a scheme
    // and a host with a space are refused before the system is asked, even though sistemaPuede is
    // true. In the fourth row the URL does go out, and the system's refusal becomes the result.
    const Caso casos[] = {
        {"https://ralvenix.example/ayuda", true, true, "https://ralvenix.example/ayuda"},
        {"  https://ralvenix.example/contacto \n", true, true, "https://ralvenix.example/contacto"},
        {"mailto:contacto@ralvenix.example", true, true, "mailto:contacto@ralvenix.example"},
        {"https://ralvenix.example/ayuda", false, false, "https://ralvenix.example/ayuda"},
        {"", true, false, nullptr},
        {"ralvenix.example/ayuda", true, false, nullptr},
        {"https://ralvenix example/ayuda", true, false, nullptr},
    };
    for (const auto& c : casos) {
        QStringList abiertas;
        LanzadorUrlQt lanzador([&](const QUrl& url) {
            abiertas << url.toString();
            return c.sistemaPuede;
        });
        EXPECT_EQ(lanzador.abrir(c.direccion), c.esperado) << c.direccion;
        EXPECT_EQ(abiertas, c.abierta ? QStringList{c.abierta} : QStringList{}) << c.direccion;
    }
}

TEST(LanzadorUrlQt, ElPluginPublicaElLanzador) {
    TablaPlugins tabla;
    RegistradorPlugin registrador(tabla, kIdPluginLanzadorUrl);
    registrarPluginLanzadorUrl(registrador);
    EXPECT_NE(tabla.obtener<ILanzadorUrl>(kIdPluginLanzadorUrl), nullptr);
}
