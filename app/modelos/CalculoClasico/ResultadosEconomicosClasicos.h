#pragma once
// The economic analysis of a classic fattening lot ("GE", "OVI" and other non-dairy
// codes). Computed from the diet each time, never stored or sent; the classic editors
// and the classic report read it.

namespace ralvenix {

struct ResultadosEconomicosClasicos {
    double precioCompraReal = 0;      // purchase price per kg with the purchase shrink
    double compraTotal = 0;           // purchase of the whole lot
    double costoAlimentacionDia = 0;  // feed cost per animal and day
    double pesoFinal = 0;             // live weight at the end of the phase, kg
    double puntoEquilibrio = 0;       // kg of live weight a day that pay the feed
    double costoEtapa = 0;            // feed cost per animal for the phase
    double costoLote = 0;             // feed cost of the lot for the phase
    double precioVentaReal = 0;       // sale price per kg less the sale shrink
    double ingresoVenta = 0;          // sale income of the lot
    double utilidad = 0;              // profit of the lot

    bool operator==(const ResultadosEconomicosClasicos&) const = default;
};

}  // namespace ralvenix
