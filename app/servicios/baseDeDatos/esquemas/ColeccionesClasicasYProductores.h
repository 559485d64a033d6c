#pragma once
#include <vector>

#include "baseDatosLocal/EsquemaColeccion.h"

namespace ralvenix::esquemas {

// The schemas of the classic records, the producers and the six farm-record kinds, in the
// order the database lists them (second to thirteenth collection).
std::vector<plugins::EsquemaColeccion> coleccionesClasicasYProductores();

}  // namespace ralvenix::esquemas
