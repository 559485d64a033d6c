#include "pantallas/pdf/ReporteDietaNuevo.h"

#include "pantallas/pdf/PaginaDieta.h"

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

    DatosPaginaDieta pagina() const {
        const auto& dieta = d_.dieta;
        const auto& r = d_.resultados;
        DatosPaginaDieta p;
        p.lechero = dieta.tipoGanado == EnumTipoGanado::GanadoLechero;
        // The banner names the requirement set's kind, the species row the diet's own, so a
        // diet balanced against another kind's set never names a wrong species.
        p.banner = especieReporte(d_.tipoRequerimiento).banner;
        p.especie = especieReporte(dieta.tipoGanado).especie;
        p.fecha = d_.fecha;
        p.productor = d_.productor;
        p.etapa = d_.etapa;
        p.nombre = dieta.nombre;
        p.descripcion = dieta.descripcion;
        p.nota = dieta.observaciones;
        p.usuario = d_.usuario;
        p.pesoVivo = dieta.pesoVivo;
        p.cms = r.cms;
        p.promedioLitros = dieta.promedioLitrosAnimalLeche;
        p.precioLeche = dieta.precioLeche;
        p.equilibrioLeche = equilibrio();
        p.lineas = d_.lineas;
        p.resumen = resumen(p.lechero ? kResumenLechero : kResumenEngorda);
        // Every diet that reaches the non-dairy page is a fattening or sheep diet.
        p.economia = EconomiaReporte{dieta.precioCompraKg, dieta.mermaCompra, r.precioCompraReal,
                                     dieta.numeroDeAnimales, dieta.pesoVivoDeEntrada, r.compraTotal,
                                     r.cms, r.costoKgBH, r.costoAlimentacionDia, dieta.gdpEsperado,
                                     dieta.diasEnFase, r.pesoFinal, r.puntoEquilibrio, r.costoEtapa, r.costoLote,
                                     dieta.precioDeVenta, dieta.mermaVenta, r.precioVentaReal, r.ingresoVenta,
                                     r.utilidad};
        return p;
    }

private:
    double equilibrio() const {
        const auto& r = d_.resultados;
        return equilibrioLeche(r.cms, r.porcentajeMS, r.costoKgBH, d_.dieta.precioLeche);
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
            case Dato::equilibrio: return dec2(equilibrio());
            case Dato::aporte: {
                const auto it = d_.aportes.find(c.nutriente);
                return it == d_.aportes.end() ? "" : it->second;
            }
        }
        return "";
    }

    std::vector<std::vector<TextoResumen>> resumen(const FilasResumen& tabla) const {
        return escribirResumen(tabla, [this](const CeldaResumen& c) { return valor(c); });
    }

    const DatosReporteDieta& d_;
    TotalesLineas totales_;
};

}  // namespace

const std::vector<std::int64_t>& nutrientesReporteDieta() {
    static const std::vector<std::int64_t> ids{2, 101, 102, 103, 104, 106, 108, 200, 201, 202, 213, 214, 216, 230, 231};
    return ids;
}

std::vector<Bloque> contenidoReporteDieta(const DatosReporteDieta& datos) {
    return contenidoPaginaDieta(ReporteDieta(datos).pagina());
}

}  // namespace ralvenix::reporte
