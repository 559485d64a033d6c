#include "arranque/ArgumentosLinea.h"

#include <gtest/gtest.h>

using namespace ralvenix::host;

TEST(ArgumentosLinea, ReconoceElUtf8BienFormado) {
    struct Caso {
        const char* nombre;
        std::string bytes;
        bool valido;
    };
    const Caso casos[] = {
        {"vacío", "", true},
        {"ascii", "--perfil=lechero", true},
        {"acentos", "Ñandú ración", true},
        {"tres bytes", "\xE2\x82\xAC", true},                  // €
        {"cuatro bytes", "\xF0\x9F\x90\x84", true},            // U+1F404
        {"último punto", "\xF4\x8F\xBF\xBF", true},            // U+10FFFF
        {"latin-1 suelto", "ma\xF1" "ana", false},
        {"continuación sola", "\x80", false},
        {"secuencia cortada", "\xE2\x82", false},
        {"cortada al final", "abc\xF0\x9F", false},
        {"sobrelarga de dos", "\xC0\xAF", false},
        {"sobrelarga de tres", "\xE0\x80\xAF", false},
        {"sobrelarga de cuatro", "\xF0\x80\x80\xAF", false},
        {"surrogado", "\xED\xA0\x80", false},
        {"sobre U+10FFFF", "\xF4\x90\x80\x80", false},
        {"byte F5", "\xF5\x80\x80\x80", false},
    };
    for (const auto& c : casos) EXPECT_EQ(esUtf8Valido(c.bytes), c.valido) << c.nombre;
}

TEST(ArgumentosLinea, PasaLosArgumentosTrasElProgramaConservandoCuentaYOrden) {
    struct Caso {
        const char* nombre;
        std::vector<const char*> argv;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"solo el programa", {"/opt/ralvenix/ralvenix"}, {}},
        {"con espacios sigue siendo uno", {"ralvenix", "Mis dietas/ración 1.json"}, {"Mis dietas/ración 1.json"}},
        {"inválido en medio", {"ralvenix", "uno", "ma\xF1" "ana", "tres"}, {"uno", "", "tres"}},
        {"vacío se conserva", {"ralvenix", "", "dos"}, {"", "dos"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(argumentosTrasPrograma(static_cast<int>(c.argv.size()), c.argv.data()), c.esperado) << c.nombre;
}
