#include "modelos/CalculoClasico/RacionClasica.h"

namespace ralvenix {
namespace {

// Diet field and the line field whose dry-matter-weighted mean it is.
struct ParNutriente {
    double UserDieta::*dieta;
    double ValoresAlimento::*linea;
};

constexpr ParNutriente kParesNutriente[] = {
    {&UserDieta::porcentajeDeForrage, &ValoresAlimento::Forraje},
    {&UserDieta::FDN, &ValoresAlimento::FDN},
    {&UserDieta::FDA, &ValoresAlimento::FAD},
    {&UserDieta::PC, &ValoresAlimento::PC},
    {&UserDieta::PNDR, &ValoresAlimento::PNDR},
    {&UserDieta::PS, &ValoresAlimento::PS},
    {&UserDieta::almidon, &ValoresAlimento::Almidon},
    {&UserDieta::azucar, &ValoresAlimento::Azucar},
    {&UserDieta::CNF, &ValoresAlimento::CNF},
    {&UserDieta::ENL_Mcal_kg, &ValoresAlimento::ENL_Mcal_kg},
    {&UserDieta::Eng_Mcal_kg, &ValoresAlimento::Eng_Mcal_kg},
    {&UserDieta::EM_Mcal_kg, &ValoresAlimento::EM_Mcal_kg},
    {&UserDieta::Enm_Mcal_kg, &ValoresAlimento::Enm_Mcal_kg},
    {&UserDieta::Grasa, &ValoresAlimento::Grasa},
    {&UserDieta::Ca, &ValoresAlimento::Ca},
    {&UserDieta::P, &ValoresAlimento::P},
};

}  // namespace

void calcularRacionClasica(UserDieta& dieta, const LineasDietaClasica& lineas) {
    dieta.kilogramosMateriaSeca = 0;
    dieta.kilogramosBaseHumeda = 0;
    dieta.costoDeLaRacion = 0;
    for (const ParNutriente& par : kParesNutriente) dieta.*par.dieta = 0;

    for (const auto& linea : lineas) {
        linea->materiaSecaAlim = linea->MS / 100 * linea->BH_kg;
        dieta.kilogramosMateriaSeca += linea->materiaSecaAlim;
        dieta.kilogramosBaseHumeda += linea->BH_kg;
    }
    for (const auto& linea : lineas) {
        const double peso = linea->materiaSecaAlim / dieta.kilogramosMateriaSeca;
        dieta.costoDeLaRacion += linea->BH_kg * linea->precioKg;
        const ValoresAlimento& valores = *linea;
        for (const ParNutriente& par : kParesNutriente) dieta.*par.dieta += valores.*par.linea * peso;
    }
    dieta.MateriaSecaDeLaRacion = dieta.kilogramosMateriaSeca / dieta.kilogramosBaseHumeda * 100;
    dieta.costoPorKGenBaseHumeda = dieta.costoDeLaRacion / dieta.kilogramosBaseHumeda;
}

}  // namespace ralvenix
