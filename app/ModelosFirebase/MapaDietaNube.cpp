/*
 * Builds the shared pieces of a diet's map: a complete map for one line, and figures added to a
 * map the caller has already started.
 */
#include "ModelosFirebase/MapaDietaNube.h"

namespace ralvenix {

Mapa mapaIngredienteDieta(const IngredienteDieta& l) {
    return {{"uidAlimento", l.uidAlimento}, {"kgBH", l.kgBH}, {"costoKg", l.costoKg},
            {"materiaSecaAlimento", l.materiaSecaAlimento}};
}

void agregarCifrasDieta(Mapa& m, const ModeloDieta& d) {
    // The number kinds follow the field types: numeroDeAnimales and diasEnFase are integers in
    // ModeloDieta. Making them double would write decimals, which enteroODefecto refuses.
    m.poner("pesoVivo", d.pesoVivo);
    m.poner("promedioLitrosAnimalLeche", d.promedioLitrosAnimalLeche);
    m.poner("precioLeche", d.precioLeche);
    m.poner("precioCompraKg", d.precioCompraKg);
    m.poner("mermaCompra", d.mermaCompra);
    m.poner("numeroDeAnimales", d.numeroDeAnimales);
    m.poner("pesoVivoDeEntrada", d.pesoVivoDeEntrada);
    m.poner("gdpEsperado", d.gdpEsperado);
    m.poner("diasEnFase", d.diasEnFase);
    m.poner("precioDeVenta", d.precioDeVenta);
    m.poner("mermaVenta", d.mermaVenta);
    m.poner("grasa", d.grasa);
    m.poner("prot", d.prot);
    m.poner("lactosa", d.lactosa);
}

}  // namespace ralvenix
