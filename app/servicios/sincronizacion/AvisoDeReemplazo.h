#pragma once
// What this machine's user is told when values it saved gave way to another machine's
// later save: the record by the name the user knows it by, and each clash of the merge
// with the value that stayed, every field, row and nutrient named as the screens name it
// (EtiquetasDeRegistros.h) and values written as the screens show them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Valor.h"
#include "servicios/baseDeDatos/CambiosDeRegistros.h"
#include "servicios/baseDeDatos/FusionTresVias.h"

namespace ralvenix::espejo {

// The record of kind `tipo` ("dietas", "mediciones_rumia", …) whose document is `datos`,
// as the user knows it: "el productor «Rancho»", "la rumia del 1 de marzo de 2024".
std::string nombreDeRegistro(std::string_view tipo, const Mapa& datos);

// A value as the notice shows it: numbers without trailing zeros (nor binary noise), texts
// as they are.
std::string textoDeValor(const Valor& valor);

// The notice for `conflictos` of the record `uid` of kind `tipo`, now `datos`; the date
// is no value of the user's and is left out. Nothing to tell when no clash remains.
CambiosDeRegistros::Reemplazo reemplazoPorConflictos(std::string_view tipo, std::string uid, const Mapa& datos,
                                                     const std::vector<Conflicto>& conflictos);

// The uids of the feeds whose rows the notice names (a diet's lines, a recipe's lines):
// the caller reads their names where the feeds are kept.
std::vector<std::string> alimentosNombrados(const CambiosDeRegistros::Reemplazo& reemplazo);

// What the user reads; empty when every value that gave way follows another one (nothing
// to tell). `nombresDeAlimentos`: feed uid → name; a feed not among them is no longer here,
// and is named so.
using NombresDeAlimentos = std::map<std::string, std::string, std::less<>>;
std::string textoDeReemplazo(const CambiosDeRegistros::Reemplazo& reemplazo,
                             const NombresDeAlimentos& nombresDeAlimentos = {});

}  // namespace ralvenix::espejo
