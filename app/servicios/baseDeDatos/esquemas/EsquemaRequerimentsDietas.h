#pragma once
#include "base/IdLocal.h"
#include "modelos/requerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/ColeccionLocal.h"

namespace ralvenix {

// A stored copy that lacks `idDieta` reads the absent integer as its number.
template <>
struct RegistroNuevo<RequerimentsDietas> {
    static RequerimentsDietas crear() { return RequerimentsDietas(kEnteroAusente); }
};

namespace esquemas {

// Classic diets' own requirement copies.
const ColeccionLocal<RequerimentsDietas>& coleccionRequerimentsDietas();

}  // namespace esquemas
}  // namespace ralvenix
