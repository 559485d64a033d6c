#pragma once
// The report of a classic diet as blocks: the dairy page when the requirement's type code
// is "GL", the non-dairy page otherwise. Plain code over a snapshot the builder takes in one
// step from the classic diet state; the nutrient figures are the diet's own stored values.

#include <string>
#include <vector>

#include "modelos/CalculoClasico/ResultadosEconomicosClasicos.h"
#include "modelos/alimentosDietas.h"
#include "modelos/requerimentsDietas.h"
#include "modelos/userDieta.h"
#include "pantallas/pdf/ContenidoReporte.h"
#include "pantallas/pdf/LineaReporte.h"

namespace ralvenix::reporte {

struct DatosReporteClasico {
    std::string fecha;
    std::string usuario;
    std::string productor;  // empty: none, or a producer without a name
    UserDieta dieta;
    std::vector<LineaReporte> lineas;
    std::string tipoRequerimiento;  // type code
    std::string etapa;              // the requirement's name
    ResultadosEconomicosClasicos economia;
};

// A classic feed line as the reports print it: its own name, BH_kg, precioKg and MS.
LineaReporte lineaClasica(const AlimentosDietas& linea);

std::vector<Bloque> contenidoReporteClasico(const DatosReporteClasico& datos);

}  // namespace ralvenix::reporte
