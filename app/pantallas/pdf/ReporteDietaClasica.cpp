#include "pantallas/pdf/ReporteDietaClasica.h"

#include "pantallas/pdf/PaginaDieta.h"

namespace ralvenix::reporte {
namespace {

// What a summary cell shows after its label: a field of the diet, a total of the lines, or
// nothing (a title).
enum class DatoClasico { ninguno, campo, kgMS, kgBH, costoRacion, costoKg, precioLeche, equilibrio };

struct CeldaClasica {
    const char* etiqueta;
    DatoClasico dato = DatoClasico::ninguno;
    double UserDieta::*campo = nullptr;
    const char* unidad = "";
    bool negrita = false;
};
using FilasClasicas = std::vector<std::vector<CeldaClasica>>;

CeldaClasica celdaCampo(const char* etiqueta, double UserDieta::*c, const char* unidad) {
    return {etiqueta, DatoClasico::campo, c, unidad};
}

const FilasClasicas kResumenClasicoNoLechero = {
    {{"MS TOTAL (KG): ", DatoClasico::kgMS, nullptr, " kg"}, celdaCampo("FND: ", &UserDieta::FDN, " %"),
     celdaCampo("ALMIDON: ", &UserDieta::almidon, " %"), celdaCampo("ENl (Mcal/kg): ", &UserDieta::ENL_Mcal_kg, "")},
    {{"BH TOTAL (KG): ", DatoClasico::kgBH, nullptr, " kg"}, celdaCampo("FDA: ", &UserDieta::FDA, " %"),
     celdaCampo("AZUCAR: ", &UserDieta::azucar, " %"), celdaCampo("ENm (Mcal/kg): ", &UserDieta::Enm_Mcal_kg, "")},
    {celdaCampo("FORRAJE: ", &UserDieta::porcentajeDeForrage, "%"), celdaCampo("PC: ", &UserDieta::PC, " %"),
     celdaCampo("CNF: ", &UserDieta::CNF, " %"), celdaCampo("ENg (Mcal/kg): ", &UserDieta::Eng_Mcal_kg, "")},
    {{"COSTO RACIÓN: ", DatoClasico::costoRacion, nullptr, " $"}, celdaCampo("PNDR: ", &UserDieta::PNDR, " %"),
     celdaCampo("Ca: ", &UserDieta::Ca, " %"), celdaCampo("EM (Mcal/kg): ", &UserDieta::EM_Mcal_kg, " ")},
    {{"COSTO X KG: ", DatoClasico::costoKg, nullptr, " $"}, celdaCampo("PS: ", &UserDieta::PS, " %"),
     celdaCampo("P: ", &UserDieta::P, " %"), celdaCampo("GRASA: ", &UserDieta::Grasa, " %")},
    {celdaCampo("MS DE LA RACION: ", &UserDieta::MateriaSecaDeLaRacion, " %")},
};

const FilasClasicas kResumenClasicoLechero = {
    {{"DIETA FORMULADA", DatoClasico::ninguno, nullptr, "", true}, {"APORTE DE LA DIETA", DatoClasico::ninguno, nullptr, "", true}},
    {{"MS TOTAL (KG): ", DatoClasico::kgMS, nullptr, " kg"}, celdaCampo("FND: ", &UserDieta::FDN, " %"),
     celdaCampo("CNF: ", &UserDieta::CNF, " %"), celdaCampo("GRASA: ", &UserDieta::Grasa, " %")},
    {{"BH TOTAL (KG): ", DatoClasico::kgBH, nullptr, " kg"}, celdaCampo("FDA: ", &UserDieta::FDA, " %"),
     celdaCampo("ENl (Mcal/kg): ", &UserDieta::ENL_Mcal_kg, " ")},
    {celdaCampo("FORRAJE: ", &UserDieta::porcentajeDeForrage, "%"), celdaCampo("PC: ", &UserDieta::PC, " %"),
     celdaCampo("ENg (Mcal/kg): ", &UserDieta::Eng_Mcal_kg, " ")},
    {{"COSTO RACIÓN: ", DatoClasico::costoRacion, nullptr, " $"}, celdaCampo("PNDR: ", &UserDieta::PNDR, " %"),
     celdaCampo("ENm (Mcal/kg): ", &UserDieta::Enm_Mcal_kg, "")},
    {{"COSTO X KG: ", DatoClasico::costoKg, nullptr, " $"}, celdaCampo("PS: ", &UserDieta::PS, " %"),
     celdaCampo("EM (Mcal/kg): ", &UserDieta::EM_Mcal_kg, " ")},
    {{"PRECIO LECHE: ", DatoClasico::precioLeche, nullptr, " $"}, celdaCampo("ALMIDON: ", &UserDieta::almidon, " %"),
     celdaCampo("Ca: ", &UserDieta::Ca, " %")},
    {{"PUNTO EQUILIBRIO: ", DatoClasico::equilibrio}, celdaCampo("AZUCAR: ", &UserDieta::azucar, " %"),
     celdaCampo("P: ", &UserDieta::P, " %")},
    {celdaCampo("MS DE LA RACION: ", &UserDieta::MateriaSecaDeLaRacion, " %")},
};

class ReporteClasico {
public:
    explicit ReporteClasico(const DatosReporteClasico& d) : d_(d), totales_(totalesDe(d.lineas)) {}

    DatosPaginaDieta pagina() const {
        const UserDieta& dieta = d_.dieta;
        const auto& r = d_.economia;
        const std::string& tipo = d_.tipoRequerimiento;
        DatosPaginaDieta p;
        p.lechero = tipo == "GL";
        // The banner names the requirement's kind, the species row the diet's own type.
        p.banner = especieReporte(tipo).banner;
        p.especie = especieReporte(dieta.tipo).especie;
        p.fecha = d_.fecha;
        p.productor = d_.productor;
        p.etapa = d_.etapa;
        p.nombre = dieta.nombre.value_or("");
        p.descripcion = dieta.descripcion.value_or("");
        p.nota = dieta.nota;
        p.usuario = d_.usuario;
        p.pesoVivo = dieta.pesoVivo;
        p.cms = dieta.CMS;
        p.promedioLitros = dieta.promedioLitros;
        p.precioLeche = dieta.precioLeche;
        p.equilibrioLeche = equilibrio();
        p.lineas = d_.lineas;
        p.resumen = resumen(p.lechero ? kResumenClasicoLechero : kResumenClasicoNoLechero);
        // The boxes follow the diet's own type, not the requirement's.
        if (dieta.tipo == "GE" || dieta.tipo == "OVI")
            p.economia = EconomiaReporte{dieta.precioKgCompra, dieta.mermaCompra.value_or(0), r.precioCompraReal,
                                         dieta.NumeroAnimales, dieta.pesoVivoDeEntrada, r.compraTotal,
                                         dieta.CMS, dieta.costoPorKGenBaseHumeda, r.costoAlimentacionDia,
                                         dieta.gananciaPesoEsp, dieta.DiasEnFase, r.pesoFinal, r.puntoEquilibrio,
                                         r.costoEtapa, r.costoLote, dieta.precioKgVenta, dieta.mermaVenta.value_or(0),
                                         r.precioVentaReal, r.ingresoVenta, r.utilidad};
        return p;
    }

private:
    double equilibrio() const {
        const UserDieta& d = d_.dieta;
        return equilibrioLeche(d.CMS, d.MateriaSecaDeLaRacion, d.costoPorKGenBaseHumeda, d.precioLeche);
    }

    std::string valor(const CeldaClasica& c) const {
        switch (c.dato) {
            case DatoClasico::ninguno: return "";
            case DatoClasico::campo: return dec2(d_.dieta.*c.campo);
            case DatoClasico::kgMS: return dec2(totales_.kgBS);
            case DatoClasico::kgBH: return dec2(totales_.kgBH);
            case DatoClasico::costoRacion: return dec2(totales_.costo);
            case DatoClasico::costoKg: return dec2(totales_.costo / totales_.kgBH);
            case DatoClasico::precioLeche: return numero(d_.dieta.precioLeche);
            case DatoClasico::equilibrio: return dec2(equilibrio());
        }
        return "";
    }

    std::vector<std::vector<TextoResumen>> resumen(const FilasClasicas& tabla) const {
        return escribirResumen(tabla, [this](const CeldaClasica& c) { return valor(c); });
    }

    const DatosReporteClasico& d_;
    TotalesLineas totales_;
};

}  // namespace

LineaReporte lineaClasica(const AlimentosDietas& linea) {
    return {linea.nombre.value_or(""), linea.BH_kg, linea.precioKg, linea.MS};
}

std::vector<Bloque> contenidoReporteClasico(const DatosReporteClasico& datos) {
    return contenidoPaginaDieta(ReporteClasico(datos).pagina());
}

}  // namespace ralvenix::reporte
