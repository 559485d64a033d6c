/*
 * Holds the sieve tables and judges a share against them. Both the verdict and the "Deseado" text
 * go through rangoDeMalla, which picks the sample type and then the range by position, so the two
 * cannot refer to different ranges. Each table is built on first use and stays constant
 * afterwards.
 */
#include "modelos/Productores/Mediciones/TablaDeMallas.h"

#include <cmath>

namespace ralvenix {
namespace {

constexpr double kInfinitoMalla = std::numeric_limits<double>::infinity();

// These three helpers make ranges that exclude their bounds; an open side is an infinity, so one
// pair of comparisons serves all of them.
RangoDeseado rangoEntre(double desde, double hasta, std::string texto) { return {desde, hasta, false, std::move(texto)}; }
RangoDeseado rangoBajo(double hasta, std::string texto) { return {-kInfinitoMalla, hasta, false, std::move(texto)}; }
RangoDeseado rangoSobre(double desde, std::string texto) { return {desde, kInfinitoMalla, false, std::move(texto)}; }

// Finds the range in two steps, sample type and then position, and returns null when either is
// unknown. The pointer leads into the table.
const RangoDeseado* rangoDeMalla(const TablaDeMallas& tabla, std::string_view tipo, int posicion) {
    if (tabla.muestras.empty() || posicion < 0) return nullptr;
    const MuestraDeMallas* muestra = nullptr;
    if (!tabla.porTipo) {
        muestra = &tabla.muestras.front();
    } else {
        // The scan runs to the end, so if a type were listed twice the last entry would count.
        for (const MuestraDeMallas& m : tabla.muestras)
            if (m.tipo == tipo) muestra = &m;
    }
    if (!muestra || static_cast<std::size_t>(posicion) >= muestra->porPosicion.size()) return nullptr;
    return &muestra->porPosicion[static_cast<std::size_t>(posicion)];
}

}  // namespace

// Empty for a table without sample types, so the single nameless entry of such a table never shows
// up as a choice.
std::vector<std::string> TablaDeMallas::tiposDeMuestra() const {
    std::vector<std::string> tipos;
    if (porTipo)
        for (const MuestraDeMallas& m : muestras) tipos.push_back(m.tipo);
    return tipos;
}

// Ranges are listed bottom first (position 0), as the positions count.
const TablaDeMallas& tablaSeparador3() {
    // Rows run top to bottom but ranges bottom to top: the first range of "TMR 2013", "< 50%",
    // belongs to "FONDO" and the last, "5-15%", to "SUPERIOR". Each text repeats its numbers by
    // hand, so change both together.
    static const TablaDeMallas tabla{
        "Separador de particulas 3",
        {{"SUPERIOR", "Superior", "Editar Malla Alta"},
         {"MEDIA", "Media", "Editar Malla Media"},
         {"FONDO", "Fondo", "Editar Malla Baja"}},
        "Gramos",
        "g",
        "g",
        {
            {"TMR 2013", {rangoBajo(50, "< 50%"), rangoEntre(40, 50, "40-50%"), rangoEntre(5, 15, "5-15%")}},
            {"SILO DE MAIZ 1/4", {rangoBajo(50, "< 50%"), rangoSobre(50, ">50%"), rangoBajo(5, "< 5%")}},
            {"SILO DE MAIZ 3/4", {rangoBajo(30, "<30%"), rangoEntre(50, 60, "50-60%"), rangoEntre(10, 20, "10-20%")}},
            {"HENILAJE", {rangoBajo(40, "<40%"), rangoEntre(40, 60, "40-60%"), rangoEntre(10, 20, "10-20%")}},
        },
    };
    return tabla;
}

// "TMR 2013" must stay among the types here and in the three-sieve table, since records naming no
// type are written and read with it.
const TablaDeMallas& tablaSeparador4() {
    static const TablaDeMallas tabla{
        "Separador de particulas 4",
        {{"Alta", "Superior", "Editar Malla Alta"},
         {"Media", "Media", "Editar Malla Media"},
         {"Baja", "Baja", "Editar Malla Baja"},
         {"Fondo", "Fondo", "Editar Malla Mas Baja"}},
        "Gramos",
        "g",
        "",
        {
            {"TMR 2013", {rangoEntre(30, 40, "30-40%"), rangoEntre(10, 20, "10-20%"), rangoEntre(30, 50, "30-50%"), rangoEntre(2, 8, "2-8%")}},
            {"TMR 2020", {rangoEntre(25, 30, "25-30%"), rangoEntre(10, 20, "10-20 %"), rangoSobre(50, ">50%"), rangoEntre(2, 5, "2-5%")}},
            {"SILO DE MAIZ", {rangoBajo(5, "< 5 %"), rangoEntre(30, 40, "30-40 %"), rangoEntre(45, 65, "45-65 %"), rangoEntre(3, 8, "3-8 %")}},
            {"HENILAJE", {rangoBajo(5, "< 5%"), rangoEntre(20, 30, "20-30%"), rangoEntre(45, 75, "45-75%"), rangoEntre(10, 20, "10-20%")}},
        },
    };
    return tabla;
}

// The digestion targets hold whatever the sample, and a share on its bound is desired.
const TablaDeMallas& tablaDigestion() {
    // The ranges are spelled out because the helpers exclude the bounds. The closing false turns
    // off the lookup by type.
    static const TablaDeMallas tabla{
        "Análisis de digestión",
        {{"Alta", "Superior", "Editar Malla Alta"},
         {"Media", "Media", "Editar Malla Media"},
         {"Baja", "Fondo", "Editar Malla Baja"}},
        "Malla",
        "",
        "",
        {{"", {{50, kInfinitoMalla, true, ">50%"}, {-kInfinitoMalla, 20, true, "<20%"}, {-kInfinitoMalla, 10, true, "<10%"}}}},
        false,
    };
    return tabla;
}

// With bounds excluded, exactly 50 fails "40-50%" while 49.9 passes; in the digestion table
// exactly 50 passes ">50%".
bool mallaValor(const TablaDeMallas& tabla, std::string_view tipo, int posicion, double porcentaje) {
    const RangoDeseado* r = rangoDeMalla(tabla, tipo, posicion);
    if (!r || std::isnan(porcentaje)) return false;
    if (r->conBordes) return porcentaje >= r->desde && porcentaje <= r->hasta;
    return porcentaje > r->desde && porcentaje < r->hasta;
}

std::string textoDeseado(const TablaDeMallas& tabla, std::string_view tipo, int posicion) {
    const RangoDeseado* r = rangoDeMalla(tabla, tipo, posicion);
    return r ? r->texto : std::string("Error");
}

}  // namespace ralvenix
