/*
 * Gathers the schemas of twelve collections into one list. Each schema comes from the collection
 * object that also reads and writes those records, so the database is opened with the same
 * properties that the typed operations use. coleccionesLocales takes the list in order, marks each
 * entry as holding an account's own records and places it after the session collection.
 */
#include "servicios/baseDeDatos/esquemas/ColeccionesClasicasYProductores.h"

#include "servicios/baseDeDatos/esquemas/EsquemaAlimentos.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAlimentosDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaAnalisisDeDigestion.h"
#include "servicios/baseDeDatos/esquemas/EsquemaCondicionCorporal.h"
#include "servicios/baseDeDatos/esquemas/EsquemaProductor.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequeriments.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRequerimentsDietas.h"
#include "servicios/baseDeDatos/esquemas/EsquemaRumia.h"
#include "servicios/baseDeDatos/esquemas/EsquemaScoreHeces.h"
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas3.h"
#include "servicios/baseDeDatos/esquemas/EsquemaSeparadorDeParticulas4.h"
#include "servicios/baseDeDatos/esquemas/EsquemaUserDieta.h"

namespace ralvenix::esquemas {

std::vector<plugins::EsquemaColeccion> coleccionesClasicasYProductores() {
    // The position matters: the first entry here becomes the database's second collection and the
    // twelfth its thirteenth. An entry added or moved here shifts the ones behind it, including
    // those that coleccionesLocales appends afterwards.
    return {
        coleccionUserDieta().esquema(),
        coleccionAlimentos().esquema(),
        coleccionAlimentosDietas().esquema(),
        coleccionRequeriments().esquema(),
        coleccionRequerimentsDietas().esquema(),
        coleccionProductor().esquema(),
        coleccionAnalisisDeDigestion().esquema(),
        coleccionSeparadorDeParticulas3().esquema(),
        coleccionSeparadorDeParticulas4().esquema(),
        coleccionRumia().esquema(),
        coleccionScoreHeces().esquema(),
        coleccionCondicionCorporal().esquema(),
    };
}

}  // namespace ralvenix::esquemas
