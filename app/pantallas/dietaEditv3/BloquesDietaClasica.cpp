#include "pantallas/dietaEditv3/BloquesDietaClasica.h"

#include <iterator>

#include "base/UnirTexto.h"
#include "modelos/CalculoClasico/EconomiaClasica.h"
#include "modelos/codigosGanado.h"
#include "pantallas/dietaEditv3/TextosValorClasico.h"
#include "servicios/providers/ProviderDieta.h"

namespace ralvenix {
namespace {

constexpr NutrienteBalanceClasico kNutrientesBalance[] = {
    {" FND (%)", &UserDieta::FDN, &TextosRequerimiento::FDN, 0xFF42EEBA, true},
    {" FDA (%)", &UserDieta::FDA, &TextosRequerimiento::FAD, 0xFFD5FCF0, false},
    {" PC %", &UserDieta::PC, &TextosRequerimiento::PC, 0xFF8DBEFA, true},
    {" PNDR (%)", &UserDieta::PNDR, &TextosRequerimiento::PNDR, 0xFFE1F6FF, false},
    {" PS (%)", &UserDieta::PS, &TextosRequerimiento::PS, 0xFFE1F6FF, false},
    {" Almidon (%)", &UserDieta::almidon, &TextosRequerimiento::Almidon, 0xFFDEF877, true},
    {" Azucar (%)", &UserDieta::azucar, &TextosRequerimiento::Azucar, 0xFFF7FFE0, false},
    {" CNF (%)", &UserDieta::CNF, &TextosRequerimiento::CNF, 0xFFDEF877, true},
    {" ENl (Mcal/kg )", &UserDieta::ENL_Mcal_kg, &TextosRequerimiento::ENL_Mcal_kg, 0xFFF5DB65, true},
    {" ENg (Mcal_kg)", &UserDieta::Eng_Mcal_kg, &TextosRequerimiento::Eng_Mcal_kg, 0xFFF5DB65, true},
    {" EM (Mcal_kg)", &UserDieta::EM_Mcal_kg, &TextosRequerimiento::EM_Mcal_kg, 0xFFFFF9DC, false},
    {" ENm (Mcal_kg)", &UserDieta::Enm_Mcal_kg, &TextosRequerimiento::Enm_Mcal_kg, 0xFFFFF9DC, false},
    {" Grasa (%)", &UserDieta::Grasa, &TextosRequerimiento::Grasa, 0xFFFFEEE6, false},
    {" Ca. (%)", &UserDieta::Ca, &TextosRequerimiento::Ca, 0xFFFAE0E4, false},
    {" P (%)", &UserDieta::P, &TextosRequerimiento::P, 0xFFFAE0E4, false},
};

const EntradaEconomicaClasica* de(EntradaClasica cual) { return &entradaEconomica(cual); }

}  // namespace

std::vector<FilaTextoClasica> filasTotalesClasicas(const UserDieta& d) {
    return {
        {"Total Base Seca", textoDosDecimales(d.kilogramosMateriaSeca) + " kg"},
        {"Total Base Húmeda", textoDosDecimales(d.kilogramosBaseHumeda) + " kg"},
        {"Forraje (%)", textoDosDecimales(d.porcentajeDeForrage) + " %"},
        {"Materia Seca Ración", textoDosDecimales(d.MateriaSecaDeLaRacion) + "%"},
        {"Costo Ración ($)", textoDosDecimales(d.costoDeLaRacion) + "$"},
        {"Costo por kg ($)", textoDosDecimales(d.costoPorKGenBaseHumeda) + "$"},
    };
}

std::vector<FilaBalanceClasica> filasBalance(const UserDieta& d, const RequerimentsDietas& r,
                                             std::span<const NutrienteBalanceClasico> tabla,
                                             std::string (*textoAporte)(double)) {
    std::vector<FilaBalanceClasica> filas;
    filas.reserve(tabla.size());
    for (const NutrienteBalanceClasico& n : tabla)
        filas.push_back({n.etiqueta, textoAporte(d.*n.aporte), r.*n.requerimiento, n.tinte, n.destacada});
    return filas;
}

std::vector<FilaBalanceClasica> filasBalanceClasico(const UserDieta& d, const RequerimentsDietas& r) {
    return filasBalance(d, r, kNutrientesBalance, textoDosDecimales);
}

std::vector<FilaTextoClasica> filasTotalesBalance(const UserDieta& d) {
    return {
        {"Total base seca", unirTexto({" ", textoDosDecimales(d.kilogramosMateriaSeca), " kg"})},
        {"Total base Humeda", unirTexto({" ", textoDosDecimales(d.kilogramosBaseHumeda), " kg"})},
    };
}

BloqueEconomicoClasico bloqueEconomico(const std::string& tipo) {
    if (tipo == kGanadoEngorda || tipo == kOvinos) return BloqueEconomicoClasico::engorda;
    if (tipo == kGanadoLechero) return BloqueEconomicoClasico::leche;
    return BloqueEconomicoClasico::ninguno;
}

std::vector<std::vector<FilaTextoClasica>> tablasEngordaClasicas(const ProviderDieta& e) {
    const UserDieta& d = e.dieta;
    using E = EntradaClasica;
    return {
        {
            {"Precio de compra KG ($)", textoMonedaClasico(d.precioKgCompra), de(E::precioCompra)},
            {"Merma compra %", "% " + textoDosDecimales(d.mermaCompra.value_or(0.0)), de(E::mermaCompra)},
            {"Costo Real X KG ($)", textoMonedaClasico(e.precioCompraReal)},
            {"Número de Animales", textoEnteroClasico(d.NumeroAnimales), de(E::numeroAnimales)},
            {"Peso vivo de entrada (KG)", textoDosDecimales(d.pesoVivoDeEntrada) + " kg", de(E::pesoVivoEntrada)},
            {"Compra total", textoMonedaClasico(e.compraTotal)},
        },
        {
            {"Consumo Esperado promedio", textoDosDecimales(d.CMS) + " kg"},
            {"Costo por kg Dieta", textoMonedaClasico(d.costoPorKGenBaseHumeda)},
            {"Costo de Alim. Día Fase", textoMonedaClasico(e.costoAlimentacionDia)},
            {"GDP esperado (KG)", textoDosDecimales(d.gananciaPesoEsp) + " kg", de(E::gananciaPeso)},
            {"Dias Fase", textoEnteroClasico(d.DiasEnFase), de(E::diasFase)},
            {"Peso final (KG)", textoDosDecimales(e.pesoFinal) + " kg"},
            {"P. Equilibrio Alimentación (GDP)", textoDosDecimales(e.puntoEquilibrio)},
            {"Costo Toda la etapa", textoMonedaClasico(e.costoEtapa)},
            {"Costo por lote", textoMonedaClasico(e.costoLote)},
        },
        {
            {"Precio de Venta KG ($)", textoDosDecimales(d.precioKgVenta) + "$", de(E::precioVenta)},
            {"Merma venta %", textoDosDecimales(d.mermaVenta.value_or(0.0)) + " %", de(E::mermaVenta)},
            {"Precio Venta Real $", textoMonedaClasico(e.precioVentaReal)},
            {"Ingreso x venta", textoMonedaClasico(e.ingresoVenta)},
            {"UTILIDAD", textoMonedaClasico(e.utilidad)},
        },
    };
}

std::vector<FilaTextoClasica> tablaLecheClasica(const UserDieta& d) {
    return {
        {"Precio de la leche", textoPrecioLeche(d.precioLeche), de(EntradaClasica::precioLeche), true},
        {"Punto de equilibrio", textoDosDecimales(puntoEquilibrioLeche(d))},
    };
}

}  // namespace ralvenix
