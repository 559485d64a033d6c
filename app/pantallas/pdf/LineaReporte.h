#pragma once
// A feed line as every report prints it, whichever diet system it comes from: name, kg as
// fed per animal and day, price per kg as fed and dry matter %. A line whose feed is not
// counted (deleted, not downloaded, on its way) is printed as the diet editor shows it, its
// state and the feed's name when known, with its kg, and like there counts in no sum. The
// sums over the lines and the texts of the feed tables, shared by the diet reports and the
// sheets.

#include <string>
#include <string_view>
#include <vector>

#include "calculoDieta/AlimentoFaltante.h"

namespace ralvenix::reporte {

struct LineaReporte {
    std::string nombre;
    double kgBH = 0;
    double precioKg = 0;
    double materiaSeca = 0;  // %
    bool sinAlimento = false;  // its feed is not counted: out of every sum
};

// The line of a feed not counted for `motivo` (`nombre`: the feed's, empty when unknown),
// `kgBH` as the diet still holds it.
LineaReporte lineaSinAlimento(MotivoFaltante motivo, std::string_view nombre, double kgBH);

// Sums in line order, from 0, over the lines that count: kg as fed, kg of dry matter, cost.
struct TotalesLineas {
    double kgBH = 0;
    double kgBS = 0;
    double costo = 0;
};
TotalesLineas totalesDe(const std::vector<LineaReporte>& lineas);

// The seven cells of a line (name, price, dry matter, kg as fed, kg of dry matter,
// inclusion, cost; one without its feed only its name and kg as fed) and of the total row.
std::vector<std::string> textosLinea(const LineaReporte& linea, const TotalesLineas& totales);
std::vector<std::string> textosTotal(const TotalesLineas& totales);

// The text of a figure a line without its feed has none of.
inline constexpr const char* kSinCifra = "-";

// Two decimals / the plain number text of the reports.
std::string dec2(double valor);
std::string numero(double valor);

}  // namespace ralvenix::reporte
