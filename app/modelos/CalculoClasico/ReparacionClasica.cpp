#include "modelos/CalculoClasico/ReparacionClasica.h"

#include <cmath>

namespace ralvenix {
namespace {

constexpr double UserDieta::*kDecimalesReparados[] = {
    &UserDieta::pesoVivo,          &UserDieta::promedioLitros,        &UserDieta::CMS,
    &UserDieta::kilogramosMateriaSeca, &UserDieta::kilogramosBaseHumeda, &UserDieta::porcentajeDeForrage,
    &UserDieta::MateriaSecaDeLaRacion, &UserDieta::costoDeLaRacion,   &UserDieta::costoPorKGenBaseHumeda,
    &UserDieta::ajusteDeLaDieta,   &UserDieta::EM_Mcal_kg,            &UserDieta::ENL_Mcal_kg,
    &UserDieta::Eng_Mcal_kg,       &UserDieta::Enm_Mcal_kg,           &UserDieta::almidon,
    &UserDieta::azucar,            &UserDieta::CNF,                   &UserDieta::PC,
    &UserDieta::PS,                &UserDieta::PNDR,                  &UserDieta::FDN,
    &UserDieta::FDA,               &UserDieta::Grasa,                 &UserDieta::Ca,
    &UserDieta::P,                 &UserDieta::precioKgCompra,        &UserDieta::precioKgVenta,
    &UserDieta::pesoVivoDeEntrada, &UserDieta::gananciaPesoEsp,       &UserDieta::precioLeche,
};

bool inservible(double v) { return std::isnan(v) || v < 0; }

void repararMerma(std::optional<double>& merma) {
    if (!merma || inservible(*merma)) merma = 0.0;
}

}  // namespace

void repararDietaClasica(UserDieta& dieta) {
    if (!dieta.agregarBS) dieta.agregarBS = false;
    if (!dieta.nombre) dieta.nombre = "";
    if (!dieta.descripcion) dieta.descripcion = "";
    for (double UserDieta::*campo : kDecimalesReparados)
        if (inservible(dieta.*campo)) dieta.*campo = 0;
    if (dieta.NumeroAnimales < 0) dieta.NumeroAnimales = 0;
    if (dieta.DiasEnFase < 0) dieta.DiasEnFase = 0;
    repararMerma(dieta.mermaVenta);
    repararMerma(dieta.mermaCompra);
}

}  // namespace ralvenix
