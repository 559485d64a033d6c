#include "modelos/CalculoClasico/EconomiaClasica.h"

#include <cmath>

#include "modelos/codigosGanado.h"

namespace ralvenix {
namespace {

// kg as fed per animal and day that carry the diet's dry-matter intake.
double consumoBaseHumeda(const UserDieta& d) { return d.CMS * 100 / d.MateriaSecaDeLaRacion; }

}  // namespace

ResultadosEconomicosClasicos calcularEconomiaClasica(UserDieta& dieta) {
    if (!dieta.mermaCompra) dieta.mermaCompra = 0.0;
    ResultadosEconomicosClasicos r;
    if (dieta.tipo == kGanadoLechero) return r;

    const double n = static_cast<double>(dieta.NumeroAnimales);
    const double dias = static_cast<double>(dieta.DiasEnFase);
    const double mermaCompra = *dieta.mermaCompra;
    const double mermaVenta = dieta.mermaVenta.value_or(0.0);
    r.precioCompraReal = dieta.precioKgCompra + mermaCompra / 100 * dieta.precioKgCompra;
    r.compraTotal = dieta.pesoVivoDeEntrada * n * r.precioCompraReal;
    r.costoAlimentacionDia = dieta.costoPorKGenBaseHumeda * consumoBaseHumeda(dieta);
    r.pesoFinal = dieta.pesoVivoDeEntrada + dieta.gananciaPesoEsp * dias;
    r.puntoEquilibrio = r.costoAlimentacionDia / dieta.precioKgVenta;
    r.costoEtapa = r.costoAlimentacionDia * dias;
    r.costoLote = r.costoEtapa * n;
    r.precioVentaReal = dieta.precioKgVenta - std::fabs(mermaVenta) * dieta.precioKgVenta / 100;
    r.ingresoVenta = r.precioVentaReal * r.pesoFinal * n;
    r.utilidad = r.ingresoVenta - r.costoLote - r.compraTotal;
    return r;
}

double puntoEquilibrioLeche(const UserDieta& dieta) {
    return consumoBaseHumeda(dieta) * dieta.costoPorKGenBaseHumeda / dieta.precioLeche;
}

}  // namespace ralvenix
