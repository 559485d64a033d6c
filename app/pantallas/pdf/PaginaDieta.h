#pragma once
// The page of a diet report, whichever diet system it shows: header row, feed table,
// summary, the economic analysis (non-dairy pages), the note and the footer. Each report
// fills these neutral data from its own state; the summary comes written, as its labels
// and values differ between the systems.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModelosFirebase/Enums/Enums.h"
#include "pantallas/pdf/ContenidoReporte.h"
#include "pantallas/pdf/LineaReporte.h"
#include "pantallas/pdf/PiezasReporte.h"

namespace ralvenix::reporte {

// The fattening figures of the economic block.
struct EconomiaReporte {
    double precioCompraKg = 0, mermaCompra = 0, precioCompraReal = 0;
    std::int64_t numeroAnimales = 0;
    double pesoVivoDeEntrada = 0, compraTotal = 0;
    double consumo = 0, costoKgDieta = 0, costoAlimentacionDia = 0, gdp = 0;
    std::int64_t diasEnFase = 0;
    double pesoFinal = 0, puntoEquilibrio = 0, costoEtapa = 0, costoLote = 0;
    double precioVenta = 0, mermaVenta = 0, precioVentaReal = 0, ingresoVenta = 0, utilidad = 0;
};

// How the reports name a livestock kind: the species of the header's "Especie: " row and
// the banner of the non-dairy page, for the codes of both diet systems.
struct EspecieReporte {
    std::string especie;  // "Ganado Engorda", "Búfalos", …
    std::string banner;   // "ENGORDA", "BÚFALOS", …; empty for a code the program does not know
};

// A classic code ("GL", "GE", "OVI", "BUF"); another code is named as the diet list names
// it and has no banner.
EspecieReporte especieReporte(std::string_view codigoClasico);
EspecieReporte especieReporte(EnumTipoGanado tipo);

struct DatosPaginaDieta {
    bool lechero = false;
    std::string banner;   // non-dairy pages; the dairy page's is fixed
    std::string especie;  // the diet's own species, on both pages
    std::string fecha, productor, etapa, nombre, descripcion, nota, usuario;
    double pesoVivo = 0, cms = 0, promedioLitros = 0, precioLeche = 0;
    double equilibrioLeche = 0;  // dairy page
    std::vector<LineaReporte> lineas;
    std::vector<std::vector<TextoResumen>> resumen;
    // Non-dairy pages: the heading always, the boxes when there are figures for them.
    std::optional<EconomiaReporte> economia;
};

// Daily feed cost of one animal (dry-matter intake as fed × cost per kg) over the milk price,
// evaluated left to right.
double equilibrioLeche(double cms, double porcentajeMS, double costoKgBH, double precioLeche);

std::vector<Bloque> contenidoPaginaDieta(const DatosPaginaDieta& datos);

// A summary table written from a report's table of cells (each with `etiqueta`, `unidad`
// and `negrita`): label, the cell's value as `valor` writes it, unit.
template <class Celda, class Valor>
std::vector<std::vector<TextoResumen>> escribirResumen(const std::vector<std::vector<Celda>>& tabla, Valor valor) {
    std::vector<std::vector<TextoResumen>> r;
    for (const auto& fila : tabla) {
        std::vector<TextoResumen> textos;
        for (const auto& c : fila) textos.push_back({c.etiqueta + valor(c) + c.unidad, c.negrita});
        r.push_back(std::move(textos));
    }
    return r;
}

}  // namespace ralvenix::reporte
