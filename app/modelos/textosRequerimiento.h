#pragma once
// The name, livestock-type code and fifteen requirement texts of a classic requirement
// set, shared by the requirement record and each classic diet's own copy of it. The
// texts are free text, shown as they are and never turned into numbers.

#include <string>

#include "modelos/TablaMapa.h"

namespace ralvenix {

struct TextosRequerimiento {
    std::string nombre;  // shown as the diet's production stage
    std::string tipo;    // livestock-type code (codigosGanado.h)
    std::string FDN;
    std::string FAD;
    std::string Almidon;
    std::string Azucar;
    std::string CNF;
    std::string Enm_Mcal_kg;
    std::string ENL_Mcal_kg;
    std::string Eng_Mcal_kg;
    std::string Grasa;
    std::string PC;
    std::string PNDR;
    std::string PS;
    std::string Ca;
    std::string P;
    std::string EM_Mcal_kg;

    // The requirement map: seventeen texts in this order. Reading overwrites all of
    // them: an absent key or null empties the field, a value other than text fails.
    static const TablaMapa<TextosRequerimiento>& tablaMapa();

    bool operator==(const TextosRequerimiento&) const = default;
};

}  // namespace ralvenix
