#include "ventana/CicloVentanas.h"

#include <gtest/gtest.h>

#include <string>

using namespace ralvenix::host;

TEST(CicloVentanas, RegistraLaClaseConLaPrimeraAperturaYLaAnulaConLaUltimaVentana) {
    std::string registro;
    CicloVentanas ciclo([&] { registro += "R"; }, [&] { registro += "A"; });

    struct Paso {
        const char* accion;
        int vivas;
        bool registrada;
        const char* registro;
    };
    // Two windows; one opens, is disposed of and opens again; both go; a third opens.
    const Paso pasos[] = {
        {"crear", 1, false, ""},      {"crear", 2, false, ""},    {"abrir", 2, true, "R"},
        {"disponer", 2, true, "R"},   {"abrir", 2, true, "R"},    {"destruir", 1, true, "R"},
        {"disponer", 1, true, "R"},   {"destruir", 0, true, "R"}, {"disponer", 0, false, "RA"},
        {"disponer", 0, false, "RA"}, {"crear", 1, false, "RA"},  {"abrir", 1, true, "RAR"},
    };
    for (const auto& p : pasos) {
        const std::string accion = p.accion;
        if (accion == "crear") ciclo.ventanaCreada();
        if (accion == "destruir") ciclo.ventanaDestruida();
        if (accion == "abrir") ciclo.asegurarClase();
        if (accion == "disponer") ciclo.anularSiNoQuedan();
        EXPECT_EQ(ciclo.liveWindowCount(), p.vivas) << accion;
        EXPECT_EQ(ciclo.claseRegistrada(), p.registrada) << accion;
        EXPECT_EQ(registro, p.registro) << accion;
    }
}
