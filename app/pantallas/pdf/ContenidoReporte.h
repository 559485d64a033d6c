#pragma once
// What a report page shows, as plain data: an ordered list of blocks (gaps, paragraphs of
// styled runs, tables, rules, framed boxes, rows of columns and the logo). The layout
// engine (MaquetacionReporte.h) flows them over the pages; nothing here knows the PDF
// writer. Sizes are PDF points; texts are UTF-8.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ralvenix::reporte {

enum class AlineacionH { izquierda, centro };
enum class AlineacionV { arriba, centro };

// A stretch of text in one style. A "\n" inside it breaks the line.
struct Tramo {
    std::string texto;
    double tamano = 12;
    bool negrita = false;
};

struct Parrafo {
    std::vector<Tramo> tramos;
    AlineacionH alineacion = AlineacionH::izquierda;
    double sangria = 0;  // empty space before every line
};

struct Celda {
    Parrafo parrafo;
    bool lineaAbajo = false;
    bool lineaDerecha = false;
};

struct FilaTabla {
    std::vector<Celda> celdas;  // may be fewer than the table's columns
    AlineacionV alineacion = AlineacionV::arriba;
};

enum class AnchosTabla {
    proporcionales,      // `proporciones`, stretched together to the offered width
    contenido,           // each column as wide as its widest cell (never more than offered)
    contenidoEstirado,   // content widths, then stretched in proportion to the offered width
};

struct Tabla {
    AnchosTabla anchos = AnchosTabla::proporcionales;
    std::vector<double> proporciones;
    double margenH = 4;  // empty space left and right of each cell's text
    double margenV = 2;  // above and below it
    bool rejilla = false;  // 1 pt lines around and between all cells
    std::vector<FilaTabla> filas;
};

struct Hueco {
    double alto = 0;
};

// A line across the offered width.
struct Regla {
    double grosor = 1;
};

// The program's logo, fitted into a box `alto` high keeping its proportions.
struct Logo {
    double alto = 50;
};

struct Bloque;

// A 1 pt frame around its blocks. At the top level of a page it may continue on the next
// page between the lines of its paragraphs; each page's part gets its own frame.
struct Caja {
    std::vector<Bloque> contenido;
    double espacioEncima = 0;
    double margenH = 0;
    double margenV = 0;
    double radio = 0;
    std::optional<double> ancho;  // none: the offered width
};

// Blocks side by side, top-aligned. A column is `ancho` wide, or as wide as its blocks
// need (`segunContenido`: the logo, a table of content widths), or else shares what the
// others leave.
struct ColumnaFila {
    std::optional<double> ancho;
    bool segunContenido = false;
    std::vector<Bloque> bloques;
};
struct FilaBloques {
    std::vector<ColumnaFila> columnas;
    double separacion = 0;
};

struct Bloque {
    enum class Tipo { hueco, parrafo, tabla, regla, logo, caja, fila };
    Tipo tipo = Tipo::hueco;
    Hueco hueco;
    Parrafo parrafo;
    Tabla tabla;
    Regla regla;
    Logo logo;
    std::shared_ptr<const Caja> caja;         // shared: blocks are copied freely
    std::shared_ptr<const FilaBloques> fila;
};

Bloque hueco(double alto);
Bloque parrafo(Parrafo p);
Bloque tabla(Tabla t);
Bloque regla(double grosor);
Bloque logo(double alto);
Bloque caja(Caja c);
Bloque fila(FilaBloques f);

// One run / a paragraph of one run: the common case.
Tramo normal(std::string texto, double tamano = 12);
Tramo negrita(std::string texto, double tamano = 12);
Celda celda(std::vector<Tramo> tramos, bool lineaAbajo = false, bool lineaDerecha = false);

}  // namespace ralvenix::reporte
