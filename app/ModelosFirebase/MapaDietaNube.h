#pragma once
// The parts of a diet's cloud map that every writer of one writes alike: a line's map and
// the run of herd and economic figures. The mirror's diet documents and the share codes'
// diet maps travel to other accounts and other versions of the program, so both take
// these from here, keys in this order and figures of these kinds.

#include "ModelosFirebase/ModeloDieta.h"
#include "base/Valor.h"

namespace ralvenix {

Mapa mapaIngredienteDieta(const IngredienteDieta& linea);

// Appends, in this order: pesoVivo, promedioLitrosAnimalLeche, precioLeche, precioCompraKg,
// mermaCompra, numeroDeAnimales, pesoVivoDeEntrada, gdpEsperado, diasEnFase, precioDeVenta,
// mermaVenta, grasa, prot, lactosa (the two counts whole numbers, the rest decimals).
void agregarCifrasDieta(Mapa& mapa, const ModeloDieta& dieta);

}  // namespace ralvenix
