#include "motor/ProyectoMotor.h"

#include <gtest/gtest.h>

using namespace ralvenix::host;

TEST(ProyectoMotor, ElProyectoVaEnLaCarpetaDataJuntoAlPrograma) {
    const ProyectoMotor proyecto = proyectoEnCarpeta("data");
    EXPECT_EQ(rutaDesdePrograma(proyecto.bibliotecaApp, "/opt/ralvenix"), "/opt/ralvenix/data/app");
    EXPECT_EQ(rutaDesdePrograma(proyecto.carpetaRecursos, "/opt/ralvenix"), "/opt/ralvenix/data/recursos");
    EXPECT_TRUE(proyecto.puntoEntrada.empty());
    EXPECT_TRUE(proyecto.argumentosPuntoEntrada.empty());
}

TEST(ProyectoMotor, LasRutasSeTomanDesdeLaCarpetaDelPrograma) {
    struct Caso {
        const char* ruta;
        const char* esperado;
    };
    const Caso casos[] = {
        {"data/app", "/opt/ralvenix/data/app"},
        {"./data/../data/app", "/opt/ralvenix/data/app"},
        {"/usr/lib/ralvenix/app", "/usr/lib/ralvenix/app"},
    };
    for (const auto& c : casos) EXPECT_EQ(rutaDesdePrograma(c.ruta, "/opt/ralvenix"), c.esperado) << c.ruta;
}
