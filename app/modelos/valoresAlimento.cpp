/*
 * Ties each of the seventeen keys to its member and to a single decimal-as-text rule, in the order
 * the header promises, so a key, its member and its conversion are changed together here.
 */
#include "modelos/valoresAlimento.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<ValoresAlimento>& ValoresAlimento::tablaMapa() {
    using V = ValoresAlimento;
    // The lambda runs on the first call; C++ initialises this static once even under concurrent
    // callers, and later calls return the same table.
    static const TablaMapa<V> tabla = [] {
        const reglas::DecimalEnTexto d;
        return TablaMapa<V>{
            campo<V>("Forraje", &V::Forraje, d),
            campo<V>("MS", &V::MS, d),
            campo<V>("FDN", &V::FDN, d),
            campo<V>("PC", &V::PC, d),
            campo<V>("Almidon", &V::Almidon, d),
            campo<V>("Azucar", &V::Azucar, d),
            campo<V>("FAD", &V::FAD, d),
            campo<V>("CNF", &V::CNF, d),
            campo<V>("Grasa", &V::Grasa, d),
            campo<V>("ENL_Mcal_kg", &V::ENL_Mcal_kg, d),
            campo<V>("Eng_Mcal_kg", &V::Eng_Mcal_kg, d),
            campo<V>("EM_Mcal_kg", &V::EM_Mcal_kg, d),
            campo<V>("Enm_Mcal_kg", &V::Enm_Mcal_kg, d),
            campo<V>("Ca", &V::Ca, d),
            campo<V>("P", &V::P, d),
            campo<V>("PNDR", &V::PNDR, d),
            campo<V>("PS", &V::PS, d),
        };
    }();
    return tabla;
}

}  // namespace ralvenix
