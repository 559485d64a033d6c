#pragma once
// What the requirement viewer writes about a set and its restrictions, as plain code (no
// toolkit). Numbers are the shortest text that reads back as the same value ("25.0",
// "0.35"); dates are the calendar day in the zone the stored value carries ("2024-03-05").
// Every configured part of a restriction is shown, whatever its condition says.

#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/RestriccionNutricional.h"
#include "base/FechaHora.h"

namespace ralvenix::catalogos {

struct CajaRestriccion {
    std::string titulo;
    std::vector<std::string> lineas;
    bool optimo = false;  // the orange optimum box; otherwise a grey bound box
};

struct TarjetaRestriccion {
    std::string titulo;     // the nutrient's catalogue name, or "Nutriente"
    std::string condicion;  // the condition's value name
    bool inactiva = false;  // shows the label "Inactivo"
    std::vector<CajaRestriccion> cajas;
};

TarjetaRestriccion tarjetaRestriccion(const RestriccionNutricional& r);

std::string textoFechaDia(const FechaHora& fecha);

// The viewer's description: "Sin descripción" for an empty or blank one. (The catalogue
// card tests only for an empty text.)
std::string descripcionVisor(std::string_view descripcion);

}  // namespace ralvenix::catalogos
