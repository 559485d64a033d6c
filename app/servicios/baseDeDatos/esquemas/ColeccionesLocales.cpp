#include "servicios/baseDeDatos/esquemas/ColeccionesLocales.h"

#include "servicios/baseDeDatos/esquemas/EsquemaModeloAlimentoBase.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloDieta.h"
#include "servicios/baseDeDatos/esquemas/EsquemaModeloRequerimiento.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserConfig.h"

namespace ralvenix {

std::vector<plugins::EsquemaColeccion> coleccionesLocales() {
    return {
        coleccionUserConfig().esquema(),
        // ---- classic diets, producers and farm records (collections 2 to 13) ----
        // UserDieta, Alimentos, AlimentosDietas, Requeriments, RequerimentsDietas, Productor,
        // AnalisisDeDigestion, SeparadorDeParticulas3, SeparadorDeParticulas4, Rumia,
        // ScoreHeces, CondicionCorporal
        // ---- end of classic diets, producers and farm records ----
        coleccionModeloAlimentoBase().esquema(),
        coleccionModeloRequerimiento().esquema(),
        coleccionModeloDieta().esquema(),
    };
}

}  // namespace ralvenix
