#pragma once
// A feed line as every report prints it, whichever diet system it comes from: name, kg as
// fed per animal and day, price per kg as fed and dry matter %. A line whose feed was deleted
// is printed as the diet editor shows it, "Alimento eliminado" with its kg, and like there
// counts in no sum. The sums over the lines and the texts of the feed tables, shared by the
// diet reports and the sheets.

#include <string>
#include <vector>

namespace ralvenix::reporte {

struct LineaReporte {
    std::string nombre;
    double kgBH = 0;
    double precioKg = 0;
    double materiaSeca = 0;  // %
    bool eliminado = false;  // its feed is gone: out of every sum
};

// The line of a deleted feed, `kgBH` as the diet still holds it.
LineaReporte lineaEliminada(double kgBH);

// Sums in line order, from 0, over the lines that count: kg as fed, kg of dry matter, cost.
struct TotalesLineas {
    double kgBH = 0;
    double kgBS = 0;
    double costo = 0;
};
TotalesLineas totalesDe(const std::vector<LineaReporte>& lineas);

// The seven cells of a line (name, price, dry matter, kg as fed, kg of dry matter,
// inclusion, cost; a deleted one only its name and kg as fed) and of the total row.
std::vector<std::string> textosLinea(const LineaReporte& linea, const TotalesLineas& totales);
std::vector<std::string> textosTotal(const TotalesLineas& totales);

// The text of a figure a deleted line has none of.
inline constexpr const char* kSinCifra = "-";

// Two decimals / the plain number text of the reports.
std::string dec2(double valor);
std::string numero(double valor);

}  // namespace ralvenix::reporte
