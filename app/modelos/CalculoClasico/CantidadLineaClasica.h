#pragma once
// How a classic feed line's amount is shown and entered on its card: in kg as fed, or in
// kg of dry matter while the diet's `agregarBS` is on (the line always holds kg as fed),
// and the range of the card's slider.

#include "modelos/alimentosDietas.h"

namespace ralvenix {

inline constexpr double kMaximoDeslizadorInicial = 500;  // kg as fed

// The amount shown: `BH_kg`, or its dry matter `BH_kg` × `MS` / 100.
double cantidadMostrada(const AlimentosDietas& linea, bool enMateriaSeca);

// kg as fed of one step of the raise and lower buttons: 1, or one kg of dry matter
// (100 / `MS`); 0 for a feed without dry matter, which then cannot be stepped.
double pasoCantidad(const AlimentosDietas& linea, bool enMateriaSeca);

// The kg as fed after one step up or down (never below 0). A step up raises ErrorEstadoDieta
// with the refusal of reglas::kCantidad when it breaks it, as a typed amount would; a step
// down is always taken, from a line stored above the ceiling too.
double kgTrasPaso(const AlimentosDietas& linea, bool enMateriaSeca, bool subir);

// The kg as fed for a typed amount. Raises ErrorEstadoDieta with the refusal of
// reglas::kCantidad (ModelosFirebase/ReglasNumero.h), for the typed amount and for the kg as
// fed, and for a dry-matter amount of a feed without dry matter.
double kgDeCantidadTecleada(const AlimentosDietas& linea, bool enMateriaSeca, double cantidad);

// The slider's maximum for a card of a line that holds `kg` as fed: 500, or twice the
// amount from 500 kg up, so that the amount lies inside the range; never above the most
// reglas::kCantidad takes, so that no position of the slider is an amount it refuses.
double maximoDeslizadorInicial(double kg);

// The maximum after the amount changed to `kg`: a typed amount sets twice it (none for 0,
// which keeps the range usable); any amount above the current maximum raises it likewise;
// never above the most reglas::kCantidad takes.
double maximoDeslizadorTrasCambio(double maximo, double kg, bool tecleada);

}  // namespace ralvenix
