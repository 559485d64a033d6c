// How a typed nutrient value is read and when the text is replaced by "0".
#include <gtest/gtest.h>

#include "pantallas/NuevasPantallas/catalogos/LecturaNutriente.h"

using namespace ralvenix::catalogos;

namespace {

struct CasoLecturaNutriente {
    const char* texto;
    double valor;
    bool reemplaza;  // the text becomes "0"
};

TEST(LecturaNutriente, CadaTextoDaSuValorOCero) {
    const CasoLecturaNutriente casos[] = {
        {"", 0, true},       {"05", 5, false},     {"1,", 0, true},       {"1.", 1, false},
        {".5", 0.5, false},  {"2.5e1", 25, false}, {" 12.5 ", 12.5, false}, {"-3", -3, false},
        {"+4", 4, false},    {"-", 0, true},       {".", 0, true},        {"abc", 0, true},
        {"1e400", 0, true},  {"NaN", 0, true},     {"-Infinity", 0, true}, {"1e", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        CambioNutriente r = alCambiarNutriente(c.texto);
        EXPECT_DOUBLE_EQ(r.valor, c.valor);
        EXPECT_EQ(r.textoNuevo.has_value(), c.reemplaza);
        if (c.reemplaza) {
            EXPECT_EQ(*r.textoNuevo, "0");
        }
    }
}

}  // namespace

#include "pantallas/NuevasPantallas/catalogos/SeccionesNutrientes.h"

namespace {

TEST(SeccionesNutrientes, UnAlimentoNuevoLlenaLasDoceSeccionesMenosLaRuminal) {
    ralvenix::ModeloAlimentoBase a = alimentoNuevoDeUsuario("u1");
    EXPECT_EQ(a.componentesNutricionales.size(), 71u);
    EXPECT_TRUE(a.creacionUsuario);
    std::size_t total = 0;
    for (const SeccionNutrientes& s : kSeccionesNutrientes) {
        const auto entradas = entradasDeSeccion(s.tipo, a);
        if (s.tipo == ralvenix::EnumTipoComponenteNutricional::fermentacionRuminal) {
            EXPECT_TRUE(entradas.empty());
        }
        total += entradas.size();
    }
    EXPECT_EQ(total, 71u);
    const auto fisicas = entradasDeSeccion(kSeccionesNutrientes[0].tipo, a);
    ASSERT_EQ(fisicas.size(), 3u);
    EXPECT_EQ(fisicas[0].fila->abreviatura, "MS");
}

TEST(SeccionesNutrientes, UnValorQueFaltaNoTieneEntrada) {
    ralvenix::ModeloAlimentoBase a;
    a.componentesNutricionales = {{4, 2.5}, {1, 90}, {1, 80}};
    const auto fisicas = entradasDeSeccion(ralvenix::EnumTipoComponenteNutricional::caracteristicaFisica, a);
    ASSERT_EQ(fisicas.size(), 2u);  // MS and Cenizas; no Forraje
    EXPECT_EQ(fisicas[0].valor, &a.componentesNutricionales[1]);  // the first with that id
    EXPECT_EQ(fisicas[1].fila->id, 4);
}

}  // namespace
