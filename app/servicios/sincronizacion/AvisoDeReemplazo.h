#pragma once
// What this machine's user is told when values it saved gave way to another machine's
// later save: the record by the name the user knows it by, and each clash of the merge
// with the value that stayed, written as the screens show values.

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

// A value as the notice shows it: numbers without trailing zeros, texts as they are.
std::string textoDeValor(const Valor& valor);

// The notice for `conflictos` of the record `uid` of kind `tipo`, now `datos`; the date
// is no value of the user's and is left out. Nothing to tell when no clash remains.
CambiosDeRegistros::Reemplazo reemplazoPorConflictos(std::string_view tipo, std::string uid, const Mapa& datos,
                                                     const std::vector<Conflicto>& conflictos);

}  // namespace ralvenix::espejo
