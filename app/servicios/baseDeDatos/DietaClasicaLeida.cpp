/*
 * Stores or removes a classic diet together with the requirement copy and the feed lines that
 * point to it through idDieta. Neither function opens a transaction, so all or nothing holds only
 * within the caller's.
 */
#include "servicios/baseDeDatos/DietaClasicaLeida.h"

#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"

namespace ralvenix {

std::int64_t ponerDietaClasica(plugins::IEscritura& e, UserDietaResult leida) {
    // Ids that came with the diet are dropped before each store, since poner would take them for
    // existing local records and replace those.
    leida.dieta.id = kIdAutomatico;
    const std::int64_t idDieta = esquemas::coleccionUserDieta().poner(e, leida.dieta);
    leida.requerimiento.id = kIdAutomatico;
    leida.requerimiento.idDieta = idDieta;
    esquemas::coleccionRequerimentsDietas().poner(e, leida.requerimiento);
    for (AlimentosDietas& linea : leida.alimentos) {
        linea.id = kIdAutomatico;
        linea.idDieta = idDieta;
        esquemas::coleccionAlimentosDietas().poner(e, linea);
    }
    return idDieta;
}

void eliminarDietaClasica(plugins::IEscritura& e, std::int64_t idDieta) {
    const plugins::ConsultaLocal deLaDieta{{{"idDieta", Valor(idDieta)}}, ""};
    for (const AlimentosDietas& l : esquemas::coleccionAlimentosDietas().buscar(e, deLaDieta))
        esquemas::coleccionAlimentosDietas().eliminar(e, l.id);
    for (const RequerimentsDietas& r : esquemas::coleccionRequerimentsDietas().buscar(e, deLaDieta))
        esquemas::coleccionRequerimentsDietas().eliminar(e, r.id);
    // The diet goes last, once no line or requirement copy points to it.
    esquemas::coleccionUserDieta().eliminar(e, idDieta);
}

}  // namespace ralvenix
