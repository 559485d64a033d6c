#pragma once
// Runs one step on each of the six farm-record lists of one or more RegistrosDeCampo, kind
// by kind, in the order the producer copy lists them:
//
//   paraCadaTipo([](auto& deLaCopia, auto& locales) { ... }, copia.registros, estado.registros);

#include "modelos/Productores/RegistrosDeCampo.h"

namespace ralvenix {

template <class F, class... Rs>
void paraCadaTipo(F&& paso, Rs&... registros) {
    paso(registros.separadorP3...);
    paso(registros.separadorP4...);
    paso(registros.rumia...);
    paso(registros.scoreDeHeces...);
    paso(registros.digestion...);
    paso(registros.condicionCorporal...);
}

}  // namespace ralvenix
