#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"

#include "servicios/baseDeDatos/esquemas/ColeccionesClasicasYProductores.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

namespace ralvenix {

std::vector<plugins::EsquemaColeccion> coleccionesLocales() {
    std::vector<plugins::EsquemaColeccion> colecciones{coleccionUserConfig().esquema()};
    for (auto& e : esquemas::coleccionesClasicasYProductores()) colecciones.push_back(std::move(e));  // collections 2 to 13
    colecciones.push_back(coleccionModeloAlimentoBase().esquema());
    colecciones.push_back(coleccionModeloRequerimiento().esquema());
    colecciones.push_back(coleccionModeloDieta().esquema());
    return colecciones;
}

}  // namespace ralvenix
