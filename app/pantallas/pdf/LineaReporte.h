#pragma once
// A feed line as every report prints it, whichever diet system it comes from: name, kg as
// fed per animal and day, price per kg as fed and dry matter %. The sums over the lines
// and the texts of the feed tables, shared by the diet reports and the sheets.

#include <string>
#include <vector>

namespace ralvenix::reporte {

struct LineaReporte {
    std::string nombre;
    double kgBH = 0;
    double precioKg = 0;
    double materiaSeca = 0;  // %
};

// Sums in line order, from 0: kg as fed, kg of dry matter, cost.
struct TotalesLineas {
    double kgBH = 0;
    double kgBS = 0;
    double costo = 0;
};
TotalesLineas totalesDe(const std::vector<LineaReporte>& lineas);

// The seven cells of a line (name, price, dry matter, kg as fed, kg of dry matter,
// inclusion, cost) and of the total row.
std::vector<std::string> textosLinea(const LineaReporte& linea, const TotalesLineas& totales);
std::vector<std::string> textosTotal(const TotalesLineas& totales);

// Two decimals / the plain number text of the reports.
std::string dec2(double valor);
std::string numero(double valor);

}  // namespace ralvenix::reporte
