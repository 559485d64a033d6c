#include "pantallas/pdf/HojaPorVaca.h"

#include <string>

#include "base/FormasTexto.h"
#include "pantallas/pdf/ErrorReporte.h"
#include "pantallas/pdf/PiezasReporte.h"

namespace ralvenix::reporte {
namespace {

constexpr double kTamano = 11;

std::string dec1(double v) { return textoDecimalesFijos(v, 1); }

Bloque resumenHoja(const std::vector<LineaReporte>& lineas, std::int64_t vacas, std::int64_t servidas,
                   const TurnosHoja& turnos) {
    const TotalesLineas t = totalesDe(lineas);
    auto par = [](const std::string& etiqueta, const std::string& valor) {
        return celda({negrita(etiqueta), normal(valor)});
    };
    const std::vector<std::vector<Celda>> filas = {
        {celda({negrita("RESUMEN", 14)})},
        {par("Número vacas: ", std::to_string(vacas)), par("  MS dieta (%): ", dec2(t.kgBS / t.kgBH * 100))},
        {par("Número servidas: ", std::to_string(servidas)), par("  Kg BH: ", dec2(t.kgBH))},
        {par("Vacas primer turno: ", dec1(turnos.primero)), par("  Kg BS: ", dec2(t.kgBS))},
        {par("Vacas segundo turno: ", dec1(turnos.segundo)), par("  Costo kg: ", dec2(t.costo / t.kgBH) + "$")},
        {par("Costo Total: ", dec2(t.costo) + "$")},
    };
    return filaConLogo({tablaSinLineas(AnchosTabla::contenido, filas)});
}

Bloque tablaCabezas(const std::vector<LineaReporte>& lineas, const std::vector<double>& cabezas, double primerTurno) {
    const TotalesLineas t = totalesDe(lineas);
    const double porcentajeMS = t.kgBS / t.kgBH * 100;
    Tabla tabla;
    tabla.proporciones = {70, 20, 20, 20, 20, 20, 20};
    FilaTabla encabezado;
    encabezado.celdas.push_back(celda({negrita("Ingrediente", kTamano)}));
    for (double h : cabezas) encabezado.celdas.push_back(celda({normal(textoDecimalesFijos(h, 0), kTamano)}));
    tabla.filas.push_back(std::move(encabezado));
    for (const auto& l : lineas) {
        FilaTabla f;
        f.celdas.push_back(celda({normal(l.nombre, kTamano)}));
        for (double h : cabezas)
            f.celdas.push_back(celda({normal(l.sinAlimento ? kSinCifra : dec1(l.kgBH * h) + " kg", kTamano)}));
        tabla.filas.push_back(std::move(f));
    }
    // The three total rows: per column, the sum over the lines of a product.
    auto filaTotal = [&](const char* etiqueta, auto producto) {
        FilaTabla f;
        f.celdas.push_back(celda({negrita(etiqueta, kTamano)}));
        for (double h : cabezas) {
            double suma = 0;
            for (const auto& l : lineas)
                if (!l.sinAlimento) suma += producto(l.kgBH, h);
            f.celdas.push_back(celda({negrita(dec1(suma) + " kg", kTamano)}));
        }
        tabla.filas.push_back(std::move(f));
    };
    filaTotal("Total:", [](double kg, double h) { return kg * h; });
    filaTotal("C BH (KG)", [&](double kg, double h) { return kg * h / primerTurno; });
    filaTotal("C BS (KG)", [&](double kg, double h) { return (kg * h / primerTurno) * (porcentajeMS / 100); });
    return reporte::tabla(std::move(tabla));
}

}  // namespace

TurnosHoja turnosHoja(std::int64_t vacas, std::int64_t servidas) {
    const double primero = static_cast<double>(vacas) / static_cast<double>(servidas);
    return {primero, static_cast<double>(vacas) - primero};
}

CabezasHoja cabezasHoja(const TurnosHoja& turnos) {
    CabezasHoja r;
    for (int k = -5; k <= 6; ++k) {
        const double h = turnos.segundo + k;
        if (h >= 1) (k <= 0 ? r.primera : r.segunda).push_back(h);
    }
    return r;
}

std::vector<Bloque> contenidoHojaPorVaca(const std::vector<LineaReporte>& lineas, std::int64_t vacas,
                                         std::int64_t servidas) {
    if (vacas < 1 || servidas < 1) throw ErrorReporte("El número de vacas y de servidas debe ser mayor que 0.");
    const TurnosHoja turnos = turnosHoja(vacas, servidas);
    const auto cabezas = cabezasHoja(turnos);
    const TotalesLineas t = totalesDe(lineas);
    std::vector<std::vector<std::string>> filas;
    for (const auto& l : lineas) filas.push_back(textosLinea(l, t));
    std::vector<Bloque> r = {
        resumenHoja(lineas, vacas, servidas, turnos),
        hueco(15),
        tablaAlimentos({75, 13, 12, 20, 20, 20, 20},
                       {"Ingrediente", "Precio", "MS (%)", "Iclusión BH(kg)", "Iclusión BS(kg)", "Inclusión(%)", "Costo"},
                       filas, textosTotal(t)),
        hueco(15),
    };
    // The line separates two tables; a herd too small for the first prints the second alone.
    if (!cabezas.primera.empty()) {
        r.push_back(tablaCabezas(lineas, cabezas.primera, turnos.primero));
        if (!cabezas.segunda.empty()) r.push_back(regla(1));
    }
    if (!cabezas.segunda.empty()) r.push_back(tablaCabezas(lineas, cabezas.segunda, turnos.primero));
    return r;
}

}  // namespace ralvenix::reporte
