#include "pantallas/PantallaDieta/FilasEconomiaDieta.h"

#include "base/FormasTexto.h"
#include "modelos/CalculoClasico/EconomiaClasica.h"
#include "modelos/codigosGanado.h"
#include "pantallas/PantallaDieta/TextosPantallaDieta.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

const EntradaEconomicaClasica* entradaDe(EntradaClasica cual) { return &entradaEconomica(cual); }

std::string porcentajeDieta(double valor) { return textoDosDecimalesDieta(valor) + " %"; }

}  // namespace

bool economiaLechera(const std::string& tipo) { return tipo == kGanadoLechero; }

std::vector<std::vector<FilaTextoClasica>> gruposEconomiaDieta(const ProviderDieta& e) {
    const UserDieta& d = e.dieta;
    if (economiaLechera(d.tipo))
        return {{
            {"Precio de la Leche ($)", textoMonedaDieta(d.precioLeche), entradaDe(EntradaClasica::precioLeche)},
            {"Punto de Equilibrio", textoDosDecimalesDieta(puntoEquilibrioLeche(d))},
        }};
    using E = EntradaClasica;
    return {
        {
            {"Precio de Compra KG ($)", textoMonedaDieta(d.precioKgCompra), entradaDe(E::precioCompra)},
            {"Merma Compra %", porcentajeDieta(d.mermaCompra.value_or(0.0)), entradaDe(E::mermaCompra)},
            {"Costo Real X KG ($)", textoMonedaDieta(e.precioCompraReal)},
            {"Número de Animales", std::to_string(d.NumeroAnimales), entradaDe(E::numeroAnimales)},
            {"Peso Vivo de Entrada (KG)", textoKgDieta(d.pesoVivoDeEntrada), entradaDe(E::pesoVivoEntrada)},
            {"Compra Total", textoMonedaDieta(e.compraTotal)},
        },
        {
            {"Consumo Esperado Promedio", textoKgDieta(d.CMS)},
            {"Costo por kg Dieta", textoMonedaDieta(d.costoPorKGenBaseHumeda)},
            {"Costo de Alim. Día Fase", textoMonedaDieta(e.costoAlimentacionDia)},
            {"GDP esperado (KG)", textoKgDieta(d.gananciaPesoEsp), entradaDe(E::gananciaPeso)},
            {"Dias Fase", std::to_string(d.DiasEnFase), entradaDe(E::diasFase)},
            {"Peso final (KG)", textoKgDieta(e.pesoFinal)},
            {"P. Equilibrio Alimentación (GDP)", textoDosDecimalesDieta(e.puntoEquilibrio)},
            {"Costo Toda la etapa", textoMonedaDieta(e.costoEtapa)},
            {"Costo por lote", textoMonedaDieta(e.costoLote)},
        },
        {
            {"Precio de Venta KG ($)", textoMonedaDieta(d.precioKgVenta), entradaDe(E::precioVenta)},
            {"Merma venta %", porcentajeDieta(d.mermaVenta.value_or(0.0)), entradaDe(E::mermaVenta)},
            {"Precio Venta Real $", textoMonedaDieta(e.precioVentaReal)},
            {"Ingreso x venta", textoMonedaDieta(e.ingresoVenta)},
            {"UTILIDAD", textoMonedaDieta(e.utilidad)},
        },
    };
}

}  // namespace ralvenix
