// A diet's nutrient profile as a made feed: every value copied under its feed key, the
// user's own feed tagged "Fabricado", and a value that is not finite written as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modelos/CalculoClasico/ConcentradoClasico.h"

using namespace ralvenix;

namespace {

struct CasoValorConcentrado {
    double UserDieta::*dieta;
    double ValoresAlimento::*alimento;
};

TEST(ConcentradoClasicoTest, CopiaCadaValorBajoSuClave) {
    const CasoValorConcentrado casos[] = {
        {&UserDieta::porcentajeDeForrage, &ValoresAlimento::Forraje},
        {&UserDieta::MateriaSecaDeLaRacion, &ValoresAlimento::MS},
        {&UserDieta::FDN, &ValoresAlimento::FDN},
        {&UserDieta::FDA, &ValoresAlimento::FAD},
        {&UserDieta::PC, &ValoresAlimento::PC},
        {&UserDieta::PNDR, &ValoresAlimento::PNDR},
        {&UserDieta::PS, &ValoresAlimento::PS},
        {&UserDieta::almidon, &ValoresAlimento::Almidon},
        {&UserDieta::azucar, &ValoresAlimento::Azucar},
        {&UserDieta::CNF, &ValoresAlimento::CNF},
        {&UserDieta::Grasa, &ValoresAlimento::Grasa},
        {&UserDieta::ENL_Mcal_kg, &ValoresAlimento::ENL_Mcal_kg},
        {&UserDieta::Eng_Mcal_kg, &ValoresAlimento::Eng_Mcal_kg},
        {&UserDieta::EM_Mcal_kg, &ValoresAlimento::EM_Mcal_kg},
        {&UserDieta::Enm_Mcal_kg, &ValoresAlimento::Enm_Mcal_kg},
        {&UserDieta::Ca, &ValoresAlimento::Ca},
        {&UserDieta::P, &ValoresAlimento::P},
    };
    UserDieta d;
    double valor = 1.5;
    for (const CasoValorConcentrado& c : casos) d.*c.dieta = (valor += 1);
    const Alimentos a = concentradoDeDieta(d, "Mezcla");
    for (const CasoValorConcentrado& c : casos) EXPECT_EQ(a.*c.alimento, d.*c.dieta);
    EXPECT_EQ(a.nombre, "Mezcla");
    EXPECT_TRUE(a.creadaUsuario);
    EXPECT_EQ(a.tipo, std::vector<std::string>{"Fabricado"});
}

TEST(ConcentradoClasicoTest, LoNoFinitoSeGuardaComoCero) {
    UserDieta d;
    d.MateriaSecaDeLaRacion = std::numeric_limits<double>::quiet_NaN();
    d.FDN = std::numeric_limits<double>::infinity();
    d.PC = 17;
    const Alimentos a = concentradoDeDieta(d, "Vacía");
    EXPECT_EQ(a.MS, 0);
    EXPECT_EQ(a.FDN, 0);
    EXPECT_EQ(a.PC, 17);
}

}  // namespace
