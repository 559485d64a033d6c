#pragma once
// The seventeen feed values (forage, dry matter and fifteen nutrients) that a classic
// feed holds and that each feed line of a classic diet copies from it. Both records
// carry them as number texts under the same keys, in this order.

#include "modelos/TablaMapa.h"

namespace ralvenix {

struct ValoresAlimento {
    double Forraje = 0;  // forage, percent
    double MS = 0;       // dry matter, percent of the fresh feed
    double FDN = 0;
    double PC = 0;
    double Almidon = 0;
    double Azucar = 0;
    double FAD = 0;  // acid detergent fibre ("FDA" only in the diet's own map)
    double CNF = 0;
    double Grasa = 0;
    double ENL_Mcal_kg = 0;
    double Eng_Mcal_kg = 0;
    double EM_Mcal_kg = 0;
    double Enm_Mcal_kg = 0;
    double Ca = 0;
    double P = 0;
    double PNDR = 0;
    double PS = 0;

    static const TablaMapa<ValoresAlimento>& tablaMapa();

    bool operator==(const ValoresAlimento&) const = default;
};

}  // namespace ralvenix
