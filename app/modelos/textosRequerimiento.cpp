/*
 * Holds the one table by which requirement texts are written to a map and read back, for
 * requirement sets and diets' own copies alike.
 */
#include "modelos/textosRequerimiento.h"

#include "modelos/ReglasMapa.h"

namespace ralvenix {

const TablaMapa<TextosRequerimiento>& TextosRequerimiento::tablaMapa() {
    using T = TextosRequerimiento;
    static const TablaMapa<T> tabla = [] {
        // One rule serves the rows: with "FDN" null or missing the field becomes empty, while a
        // number there stops the reading with "nombre" and "tipo" already overwritten.
        const reglas::TextoOVacio t;
        return TablaMapa<T>{
            campo<T>("nombre", &T::nombre, t),
            campo<T>("tipo", &T::tipo, t),
            campo<T>("FDN", &T::FDN, t),
            campo<T>("FAD", &T::FAD, t),
            campo<T>("Almidon", &T::Almidon, t),
            campo<T>("Azucar", &T::Azucar, t),
            campo<T>("CNF", &T::CNF, t),
            campo<T>("Enm_Mcal_kg", &T::Enm_Mcal_kg, t),
            campo<T>("ENL_Mcal_kg", &T::ENL_Mcal_kg, t),
            campo<T>("Eng_Mcal_kg", &T::Eng_Mcal_kg, t),
            campo<T>("Grasa", &T::Grasa, t),
            campo<T>("PC", &T::PC, t),
            campo<T>("PNDR", &T::PNDR, t),
            campo<T>("PS", &T::PS, t),
            campo<T>("Ca", &T::Ca, t),
            campo<T>("P", &T::P, t),
            campo<T>("EM_Mcal_kg", &T::EM_Mcal_kg, t),
        };
    }();
    return tabla;
}

}  // namespace ralvenix
