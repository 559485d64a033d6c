#pragma once
// A sieve kind of the farm screens (particle separators with three and four sieves, the
// digestion analysis): its rows top to bottom with their texts, and the desired share of
// each sieve by sample type. One table per kind; the screens and the verdicts read only
// these.
//
// A sieve's position counts from the bottom: with n sieves the top row is n - 1 and the
// bottom (the pan) 0.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ralvenix {

struct RangoDeseado {
    double desde = -std::numeric_limits<double>::infinity();
    double hasta = std::numeric_limits<double>::infinity();
    bool conBordes = false;  // whether a share on a bound is desired
    std::string texto;       // the "Deseado" cell
};

struct MuestraDeMallas {
    std::string tipo;                    // the sample type, compared whole and exactly
    std::vector<RangoDeseado> porPosicion;  // index = position
};

struct FilaDeMalla {
    std::string etiquetaPeso;      // the weights table's label
    std::string etiquetaGrafica;   // the chart's category
    std::string tituloDialogo;     // the weight's edit dialog
};

struct TablaDeMallas {
    std::string titulo;
    std::vector<FilaDeMalla> filas;  // top to bottom
    std::string encabezadoPesos;     // header of the weights column
    std::string sufijoPeso;          // written after each weight
    std::string sufijoTotal;         // written after the total
    // In the pick list's order. Without sample types (`porTipo` false) the first entry's
    // ranges hold whatever the record's type.
    std::vector<MuestraDeMallas> muestras;
    bool porTipo = true;

    int posicion(std::size_t fila) const { return static_cast<int>(filas.size()) - 1 - static_cast<int>(fila); }
    std::vector<std::string> tiposDeMuestra() const;
};

const TablaDeMallas& tablaSeparador3();
const TablaDeMallas& tablaSeparador4();
const TablaDeMallas& tablaDigestion();

// Whether the share `porcentaje` of the sieve at `posicion` is desired for the sample type
// `tipo`. An unknown type, an unknown position or a share that is not a number never is.
bool mallaValor(const TablaDeMallas& tabla, std::string_view tipo, int posicion, double porcentaje);

// The "Deseado" text of that sieve; "Error" for an unknown type or position.
std::string textoDeseado(const TablaDeMallas& tabla, std::string_view tipo, int posicion);

}  // namespace ralvenix
