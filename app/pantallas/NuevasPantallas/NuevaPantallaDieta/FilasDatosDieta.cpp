#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilasDatosDieta.h"

#include "calculoDieta/AporteBalance.h"
#include "calculoDieta/IdsNutriente.h"
#include <cmath>

#include "base/FormasTexto.h"

namespace ralvenix::editorDieta {
namespace {

std::string dosDecimales(double v) { return textoDecimalesFijos(v, 2); }

}  // namespace

std::string textoKg(double kg) { return dosDecimales(kg) + " kg"; }

namespace {

FilaDato grupoDato(std::string titulo) {
    FilaDato f;
    f.grupo = true;
    f.etiqueta = std::move(titulo);
    return f;
}

FilaDato filaDato(std::string etiqueta, std::string valor, std::optional<DatoDieta> editor = std::nullopt) {
    FilaDato f;
    f.etiqueta = std::move(etiqueta);
    f.valor = std::move(valor);
    f.editor = editor;
    return f;
}

FilaDato destacadaDato(std::string etiqueta, std::string valor, bool negativo = false) {
    FilaDato f = filaDato(std::move(etiqueta), std::move(valor));
    f.destacado = true;
    f.negativo = negativo;
    return f;
}

// What the economics show for a value the diet does not have: a head count or a number of
// days stored without one (read as a negative count), and the figures computed from it.
constexpr const char* kSinDato = "-";

std::string textoCuentaEconomia(std::int64_t n) { return n < 0 ? kSinDato : std::to_string(n); }
std::string monedaEconomia(double v) { return std::isnan(v) ? kSinDato : textoMoneda(v); }
std::string kgEconomia(double kg) { return std::isnan(kg) ? kSinDato : textoKg(kg); }

}  // namespace

bool esLechero(const ModeloDieta& dieta) { return dieta.tipoGanado == EnumTipoGanado::GanadoLechero; }


double equilibrioLeche(const ModeloDieta& dieta, const ResultadosDieta& r) {
    return r.cms * 100 / r.porcentajeMS * r.costoKgBH / dieta.precioLeche;
}

std::vector<FilaDato> filasDatosAnimal(const ModeloDieta& d, const ResultadosDieta& r) {
    std::vector<FilaDato> filas{grupoDato("Datos del animal"),
                                filaDato("Peso vivo", textoKg(d.pesoVivo), DatoDieta::pesoVivo)};
    if (esLechero(d))
        filas.push_back(filaDato("Promedio litros animal/leche", dosDecimales(d.promedioLitrosAnimalLeche) + "   L ",
                                 DatoDieta::promedioLitrosAnimalLeche));
    filas.push_back(filaDato("CMS", dosDecimales(r.cms)));
    if (!esLechero(d)) {
        filas.push_back(grupoDato("Precios de compra y venta"));
        filas.push_back(filaDato("Costo de compra", textoMoneda(d.precioCompraKg), DatoDieta::precioCompraKg));
        filas.push_back(filaDato("Precio de venta", textoMoneda(d.precioDeVenta), DatoDieta::precioDeVenta));
    }
    return filas;
}

std::vector<FilaDato> filasInformacionRacion(const ModeloDieta& d, const ResultadosDieta& r,
                                             const ModeloRequerimiento& requerimiento) {
    std::vector<FilaDato> filas{
        grupoDato("Composición de la ración"),
        filaDato("CMS e x NDF", dosDecimales(d.pesoVivo / 100 / r.balance.valor(idNutriente::kFdn) * 100)),
        filaDato("Forraje (%)", obtenerAporteBalance(r.balance, requerimiento, idNutriente::kForraje).aporte),
        filaDato("MS (%)", dosDecimales(r.porcentajeMS) + " %"),
        grupoDato("Costos de la ración"),
        filaDato("Costo Ración ($)", dosDecimales(r.costoRacion) + " $"),
        filaDato("Costo KG Ración ($)", dosDecimales(r.costoRacion / r.kgBHTotales) + " $"),
    };
    if (!esLechero(d))
        filas.push_back(destacadaDato("Punto de equilibrio (kg/día)", dosDecimales(r.costoRacion / d.precioDeVenta)));
    return filas;
}

std::vector<FilaDato> filasEconomicas(const ModeloDieta& d, const ResultadosDieta& r) {
    const std::string animales = textoCuentaEconomia(d.numeroDeAnimales);
    if (esLechero(d)) {
        FilaDato equilibrio = destacadaDato("Punto de Equilibrio", dosDecimales(equilibrioLeche(d, r)));
        equilibrio.imprimeEquilibrio = true;
        return {grupoDato("Producción de leche"),
                filaDato("Precio de la Leche ($)", textoMoneda(d.precioLeche), DatoDieta::precioLeche),
                filaDato("Número de Animales", animales, DatoDieta::numeroDeAnimales), equilibrio};
    }
    return {
        grupoDato("Compra y lote"),
        filaDato("Merma Compra %", dosDecimales(d.mermaCompra) + " %", DatoDieta::mermaCompra),
        filaDato("Costo Real X KG ($)", textoMoneda(r.precioCompraReal)),
        filaDato("Número de Animales", animales, DatoDieta::numeroDeAnimales),
        filaDato("Peso Vivo de Entrada (KG)", textoKg(d.pesoVivoDeEntrada), DatoDieta::pesoVivoDeEntrada),
        filaDato("Compra Total", monedaEconomia(r.compraTotal)),
        grupoDato("Alimentación y crecimiento"),
        filaDato("Consumo Esperado Promedio", kgEconomia(r.cms)),
        filaDato("Costo por kg Dieta", textoMoneda(r.costoKgBH)),
        filaDato("Costo de Alim. Día Fase", textoMoneda(r.costoAlimentacionDia)),
        filaDato("GDP esperado (KG)", textoKg(d.gdpEsperado), DatoDieta::gdpEsperado),
        filaDato("Dias Fase", textoCuentaEconomia(d.diasEnFase), DatoDieta::diasEnFase),
        filaDato("Peso final (KG)", kgEconomia(r.pesoFinal)),
        filaDato("P. Equilibrio Alimentación (GDP)", dosDecimales(r.puntoEquilibrio)),
        filaDato("Costo Toda la etapa", monedaEconomia(r.costoEtapa)),
        filaDato("Costo por lote", monedaEconomia(r.costoLote)),
        grupoDato("Venta y rentabilidad"),
        filaDato("Merma venta %", dosDecimales(d.mermaVenta) + " %", DatoDieta::mermaVenta),
        filaDato("Precio Venta Real $", textoMoneda(r.precioVentaReal)),
        filaDato("Ingreso x venta", monedaEconomia(r.ingresoVenta)),
        destacadaDato("Utilidad", monedaEconomia(r.utilidad), r.utilidad < 0),
    };
}

}  // namespace ralvenix::editorDieta
