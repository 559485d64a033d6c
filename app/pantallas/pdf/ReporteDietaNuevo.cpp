#include "pantallas/pdf/ReporteDietaNuevo.h"

#include <array>

#include "base/FormasTexto.h"
#include "pantallas/pdf/PiezasReporte.h"

namespace ralvenix::reporte {
namespace {

// What a summary cell shows after its label.
enum class Dato { ninguno, kgBS, kgBH, costoRacion, costoKg, porcentajeMS, precioLeche, equilibrio, aporte };

struct CeldaResumen {
    const char* etiqueta;
    Dato dato = Dato::ninguno;
    std::int64_t nutriente = 0;
    const char* unidad = "";
    bool negrita = false;
};
using FilasResumen = std::vector<std::vector<CeldaResumen>>;

const FilasResumen kResumenEngorda = {
    {{"MS TOTAL: ", Dato::kgBS, 0, " kg"}, {"FND: ", Dato::aporte, 214}, {"ALMIDON: ", Dato::aporte, 200},
     {"ENl: ", Dato::aporte, 102}},
    {{"BH TOTAL: ", Dato::kgBH, 0, " kg"}, {"FDA: ", Dato::aporte, 213}, {"AZUCAR: ", Dato::aporte, 201},
     {"ENm: ", Dato::aporte, 104}},
    {{"FORRAJE: ", Dato::aporte, 2}, {"PC: ", Dato::aporte, 202}, {"CNF: ", Dato::aporte, 108},
     {"ENg: ", Dato::aporte, 103}},
    {{"COSTO RACIÓN: ", Dato::costoRacion, 0, " $"}, {"PNDR: ", Dato::aporte, 106}, {"Ca: ", Dato::aporte, 230},
     {"EM): ", Dato::aporte, 101}},
    {{"COSTO X KG: ", Dato::costoKg, 0, " $"}, {"P: ", Dato::aporte, 231}, {"GRASA: ", Dato::aporte, 216}},
    {{"MS DE LA RACION: ", Dato::porcentajeMS}},
};

const FilasResumen kResumenLechero = {
    {{"DIETA FORMULADA", Dato::ninguno, 0, "", true}, {"APORTE DE LA DIETA", Dato::ninguno, 0, "", true}},
    {{"MS TOTAL: ", Dato::kgBS, 0, " kg"}, {"FND: ", Dato::aporte, 214}, {"CNF: ", Dato::aporte, 108},
     {"GRASA: ", Dato::aporte, 216}},
    {{"BH TOTAL: ", Dato::kgBH, 0, " kg"}, {"FDA: ", Dato::aporte, 213}, {"ENl: ", Dato::aporte, 102}},
    {{"FORRAJE: ", Dato::aporte, 2}, {"PC: ", Dato::aporte, 202}, {"ENg: ", Dato::aporte, 103}},
    {{"COSTO RACIÓN: ", Dato::costoRacion, 0, " $"}, {"PNDR: ", Dato::aporte, 106}, {"ENm): ", Dato::aporte, 104}},
    {{"COSTO X KG: ", Dato::costoKg, 0, " $"}, {"EM: ", Dato::aporte, 101, " "}},
    {{"PRECIO LECHE: ", Dato::precioLeche, 0, " $"}, {"ALMIDON: ", Dato::aporte, 200}, {"Ca: ", Dato::aporte, 230}},
    {{"PUNTO EQUILIBRIO: ", Dato::equilibrio}, {"AZUCAR: ", Dato::aporte, 201}, {"P: ", Dato::aporte, 231}},
    {{"MS DE LA RACION: ", Dato::porcentajeMS}},
};

class ReporteDieta {
public:
    explicit ReporteDieta(const DatosReporteDieta& d) : d_(d), totales_(totalesDe(d.lineas)) {}

    std::vector<Bloque> contenido() const {
        const bool lechero = d_.dieta.tipoGanado == EnumTipoGanado::GanadoLechero;
        std::vector<Bloque> r;
        r.push_back(lechero ? encabezadoReporte("GANADO LECHERO", 355, encabezadoLechero())
                            : encabezadoReporte(banner(), 382, encabezadoEngorda()));
        r.push_back(hueco(20));
        r.push_back(tablaAlimentos(kProporciones, kEncabezados, filas(), textosTotal(totales_)));
        r.push_back(hueco(lechero ? 20 : 15));
        r.push_back(tablaResumen(resumen(lechero ? kResumenLechero : kResumenEngorda)));
        if (!lechero) {
            for (auto& b : tituloEconomico()) r.push_back(std::move(b));
            r.push_back(bloqueEconomico(economico()));
        }
        for (auto& b : cajaObservaciones(d_.dieta.observaciones)) r.push_back(std::move(b));
        for (auto& b : pieReporte(d_.usuario)) r.push_back(std::move(b));
        return r;
    }

private:
    inline static const std::vector<double> kProporciones{60, 13, 12, 20, 20, 20, 20};
    inline static const std::vector<std::string> kEncabezados{"Ingrediente", "Precio",       "MS (%)", "BH(kg)",
                                                              "BS(kg)",      "Inclusión(%)", "Costo"};

    std::string banner() const {
        switch (d_.tipoRequerimiento) {
            case EnumTipoGanado::GanadoLechero: return "LECHERO";
            case EnumTipoGanado::GanadoEngorda: return "ENGORDA";
            case EnumTipoGanado::Ovinos: return "OVINOS";
        }
        return "";
    }

    // Daily feed cost of one animal (as-fed intake × cost per kg) over the milk price.
    double equilibrioLeche() const {
        const auto& r = d_.resultados;
        return r.cms * 100 / r.porcentajeMS * r.costoKgBH / d_.dieta.precioLeche;
    }

    std::vector<std::vector<EtiquetaValor>> encabezadoComun(const std::string& especie) const {
        const auto& dieta = d_.dieta;
        const std::string productor = d_.productor.empty() ? "Sin productor" : d_.productor;
        return {
            {{"Fecha: ", d_.fecha + " "}, {"Productor: ", productor + " "}},
            {{"Especie: ", especie}, {"Etapa: ", d_.etapa + " "}},
            {{"Título de la Dieta: ", dieta.nombre}, {"Peso vivo del animal: ", numero(dieta.pesoVivo) + " kg"}},
            {{"Descripción: ", dieta.descripcion}, {"CMS estimado: ", numero(d_.resultados.cms) + " kg"}},
        };
    }

    std::vector<std::vector<EtiquetaValor>> encabezadoEngorda() const {
        return encabezadoComun(d_.tipoRequerimiento == EnumTipoGanado::GanadoEngorda ? "Ganado Engorda" : "Ovinos");
    }

    std::vector<std::vector<EtiquetaValor>> encabezadoLechero() const {
        auto filas = encabezadoComun("Ganado Lechero");
        filas.push_back({{"Promedio L Animal/Leche: ", numero(d_.dieta.promedioLitrosAnimalLeche) + " L"},
                         {"$ litro de leche: ", numero(d_.dieta.precioLeche) + " $"}});
        filas.push_back({{"P.Equi: ", dec2(equilibrioLeche()) + " "}});
        return filas;
    }

    std::vector<std::vector<std::string>> filas() const {
        std::vector<std::vector<std::string>> r;
        for (const auto& l : d_.lineas) r.push_back(textosLinea(l, totales_));
        return r;
    }

    std::string valor(const CeldaResumen& c) const {
        switch (c.dato) {
            case Dato::ninguno: return "";
            case Dato::kgBS: return dec2(totales_.kgBS);
            case Dato::kgBH: return dec2(totales_.kgBH);
            case Dato::costoRacion: return dec2(totales_.costo);
            case Dato::costoKg: return dec2(totales_.costo / totales_.kgBH);
            case Dato::porcentajeMS: return dec2(d_.resultados.porcentajeMS);
            case Dato::precioLeche: return numero(d_.dieta.precioLeche);
            case Dato::equilibrio: return dec2(equilibrioLeche());
            case Dato::aporte: {
                const auto it = d_.aportes.find(c.nutriente);
                return it == d_.aportes.end() ? "" : it->second;
            }
        }
        return "";
    }

    std::vector<std::vector<TextoResumen>> resumen(const FilasResumen& tabla) const {
        std::vector<std::vector<TextoResumen>> r;
        for (const auto& fila : tabla) {
            std::vector<TextoResumen> textos;
            for (const auto& c : fila) textos.push_back({c.etiqueta + valor(c) + c.unidad, c.negrita});
            r.push_back(std::move(textos));
        }
        return r;
    }

    std::array<std::vector<EtiquetaValor>, 3> economico() const {
        const auto& dieta = d_.dieta;
        const auto& r = d_.resultados;
        return {{
            {{"Precio de compra KG ($)", textoMoneda(dieta.precioCompraKg)},
             {"Merma compra %", dec2(dieta.mermaCompra) + "%"},
             {"Costo Real X KG ($)", textoMoneda(r.precioCompraReal)},
             {"Número de Animales", std::to_string(dieta.numeroDeAnimales)},
             {"Peso vivo de entrada", dec2(dieta.pesoVivoDeEntrada) + " kg"},
             {"Compra total", textoMoneda(r.compraTotal)}},
            {{"Consumo Esperado promedio", dec2(r.cms) + " kg"},
             {"Costo por kg Dieta", dec2(r.costoKgBH) + "$"},
             {"Costo de Alim. Día Fase", textoMoneda(r.costoAlimentacionDia)},
             {"GDP esperado (KG)", dec2(dieta.gdpEsperado) + " kg"},
             {"Días Fase", std::to_string(dieta.diasEnFase)},
             {"Peso final (KG)", dec2(r.pesoFinal) + " kg"},
             {"P. Equilibrio Alimentación (GDP)", dec2(r.puntoEquilibrio)},
             {"Costo Toda la etapa", textoMoneda(r.costoEtapa)},
             {"Costo por lote", textoMoneda(r.costoLote)}},
            {{"Precio de Venta KG ($)", textoMoneda(dieta.precioDeVenta)},
             {"Merma venta %", dec2(dieta.mermaVenta)},
             {"Precio Venta Real ($)", textoMoneda(r.precioVentaReal)},
             {"Ingreso x venta ($)", textoMoneda(r.ingresoVenta)},
             {"UTILIDAD", textoMoneda(r.utilidad), true}},
        }};
    }

    const DatosReporteDieta& d_;
    TotalesLineas totales_;
};

}  // namespace

const std::vector<std::int64_t>& nutrientesReporteDieta() {
    static const std::vector<std::int64_t> ids{2, 101, 102, 103, 104, 106, 108, 200, 201, 202, 213, 214, 216, 230, 231};
    return ids;
}

std::vector<Bloque> contenidoReporteDieta(const DatosReporteDieta& datos) { return ReporteDieta(datos).contenido(); }

}  // namespace ralvenix::reporte
