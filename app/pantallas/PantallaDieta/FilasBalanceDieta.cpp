/*
 * Describes the nutrients of the classic balance as a constant table and hands it, with the diet,
 * its requirement and a two-decimal formatter, to the shared filasBalance, which produces the
 * rows.
 */
#include "pantallas/PantallaDieta/FilasBalanceDieta.h"

#include "pantallas/PantallaDieta/TextosPantallaDieta.h"

namespace ralvenix {
namespace {

// One value per nutrient group, repeated in each of its entries: Ca and P both carry
// kGrupoMinerales.
constexpr std::uint32_t kGrupoFibras = 0xFF4CAF50;
constexpr std::uint32_t kGrupoProteinas = 0xFF2196F3;
constexpr std::uint32_t kGrupoCarbohidratos = 0xFFFF9800;
constexpr std::uint32_t kGrupoEnergias = 0xFFFF5252;
constexpr std::uint32_t kGrupoGrasa = 0xFFFFC107;
constexpr std::uint32_t kGrupoMinerales = 0xFF9C27B0;

// Each entry pairs a diet member with the requirement member it is set against, through member
// pointers, so a nutrient is added by adding an entry. Check both sides when editing: the FDA
// entry reads FDA from the diet but FAD from the requirement.
constexpr NutrienteBalanceClasico kNutrientesDieta[] = {
    {"FND (%)", &UserDieta::FDN, &TextosRequerimiento::FDN, kGrupoFibras, false},
    {"FDA (%)", &UserDieta::FDA, &TextosRequerimiento::FAD, kGrupoFibras, false},
    {"PC (%)", &UserDieta::PC, &TextosRequerimiento::PC, kGrupoProteinas, false},
    {"PNDR (%)", &UserDieta::PNDR, &TextosRequerimiento::PNDR, kGrupoProteinas, false},
    {"PS (%)", &UserDieta::PS, &TextosRequerimiento::PS, kGrupoProteinas, false},
    {"Almidon (%)", &UserDieta::almidon, &TextosRequerimiento::Almidon, kGrupoCarbohidratos, false},
    {"Azucar (%)", &UserDieta::azucar, &TextosRequerimiento::Azucar, kGrupoCarbohidratos, false},
    {"CNF (%)", &UserDieta::CNF, &TextosRequerimiento::CNF, kGrupoCarbohidratos, false},
    {"ENl (Mcal/kg)", &UserDieta::ENL_Mcal_kg, &TextosRequerimiento::ENL_Mcal_kg, kGrupoEnergias, false},
    {"ENg (Mcal/kg)", &UserDieta::Eng_Mcal_kg, &TextosRequerimiento::Eng_Mcal_kg, kGrupoEnergias, false},
    {"EM (Mcal/kg)", &UserDieta::EM_Mcal_kg, &TextosRequerimiento::EM_Mcal_kg, kGrupoEnergias, false},
    {"ENm (Mcal/kg)", &UserDieta::Enm_Mcal_kg, &TextosRequerimiento::Enm_Mcal_kg, kGrupoEnergias, false},
    {"Grasa (%)", &UserDieta::Grasa, &TextosRequerimiento::Grasa, kGrupoGrasa, false},
    {"Ca (%)", &UserDieta::Ca, &TextosRequerimiento::Ca, kGrupoMinerales, false},
    {"P (%)", &UserDieta::P, &TextosRequerimiento::P, kGrupoMinerales, false},
};

}  // namespace

// Keeps no state between calls, so call it again after the diet or requirement changes.
std::vector<FilaBalanceClasica> filasBalanceDieta(const UserDieta& dieta, const RequerimentsDietas& requerimiento) {
    return filasBalance(dieta, requerimiento, kNutrientesDieta, textoDosDecimalesDieta);
}

}  // namespace ralvenix
