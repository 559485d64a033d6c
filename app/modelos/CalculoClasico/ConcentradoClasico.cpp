#include "modelos/CalculoClasico/ConcentradoClasico.h"

#include <cmath>

namespace ralvenix {
namespace {

struct ValorConcentrado {
    double ValoresAlimento::*alimento;
    double UserDieta::*dieta;
};

constexpr ValorConcentrado kValoresConcentrado[] = {
    {&ValoresAlimento::Forraje, &UserDieta::porcentajeDeForrage},
    {&ValoresAlimento::MS, &UserDieta::MateriaSecaDeLaRacion},
    {&ValoresAlimento::FDN, &UserDieta::FDN},
    {&ValoresAlimento::PC, &UserDieta::PC},
    {&ValoresAlimento::Almidon, &UserDieta::almidon},
    {&ValoresAlimento::Azucar, &UserDieta::azucar},
    {&ValoresAlimento::FAD, &UserDieta::FDA},
    {&ValoresAlimento::CNF, &UserDieta::CNF},
    {&ValoresAlimento::Grasa, &UserDieta::Grasa},
    {&ValoresAlimento::ENL_Mcal_kg, &UserDieta::ENL_Mcal_kg},
    {&ValoresAlimento::Eng_Mcal_kg, &UserDieta::Eng_Mcal_kg},
    {&ValoresAlimento::EM_Mcal_kg, &UserDieta::EM_Mcal_kg},
    {&ValoresAlimento::Enm_Mcal_kg, &UserDieta::Enm_Mcal_kg},
    {&ValoresAlimento::Ca, &UserDieta::Ca},
    {&ValoresAlimento::P, &UserDieta::P},
    {&ValoresAlimento::PNDR, &UserDieta::PNDR},
    {&ValoresAlimento::PS, &UserDieta::PS},
};

}  // namespace

Alimentos concentradoDeDieta(const UserDieta& dieta, std::string nombre) {
    Alimentos a;
    a.nombre = std::move(nombre);
    a.creadaUsuario = true;
    a.tipo.emplace_back(kTipoFabricado);
    for (const ValorConcentrado& v : kValoresConcentrado) {
        const double valor = dieta.*v.dieta;
        a.*v.alimento = std::isfinite(valor) ? valor : 0.0;
    }
    return a;
}

}  // namespace ralvenix
