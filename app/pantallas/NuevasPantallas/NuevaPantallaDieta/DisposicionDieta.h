#pragma once
// Which arrangement the diet editor takes at a window width, and which blocks its summary
// column shows on each page. Plain rules, no widgets: the screen builds from them.

namespace ralvenix::editorDieta {

enum class Disposicion { compacta, media, ancha };

// Pages of the editor: the balance rows, the restriction list, and the feed page that
// exists only in the compact arrangement.
inline constexpr int kPaginaInformacion = 0;
inline constexpr int kPaginaRestricciones = 1;
inline constexpr int kPaginaAlimentos = 2;

struct MedidasDieta {
    Disposicion disposicion = Disposicion::ancha;
    int parteResumen = 10;     // share of the summary column
    int parteAlimentos = 16;   // share of the feed column
    bool tituloAlimentosCompleto = false;  // the feed title line carries the basis controls
    // The feed title line carries add and search: wherever the summary column does not, so
    // that every width beside a feed column can build a diet.
    bool agregarEnTitulo = false;

    bool operator==(const MedidasDieta&) const = default;
};

MedidasDieta medidasPara(int ancho);

// The page to show at this width: the feed page becomes "Información" from 700 up.
int paginaParaAncho(int pagina, int ancho);

// What the summary column holds, top to bottom.
struct BloquesResumen {
    bool datosYRacion = false;          // data section, ration information, balance title, "Editar Requerimiento"
    bool agregarYBuscar = false;        // " Agregar alimento " and " Buscar por nutriente "
    bool nuevoConcentrado = false;      // " Nuevo concentrado "
    bool basesYForma = false;           // "Ajuste BS" / "Ajuste BH" and the row-form switch
    bool cabeceraAlimentos = false;     // the compact feed page's header and selector
    bool selectorSegmentos = false;     // "Información" / "Restricciones" as segments
    bool pestanas = false;              // the same as two tabs
    bool balance = false;               // the "Información" rows
    bool restricciones = false;         // the "Restricciones" rows
    bool herramientasAlimentos = false; // the feed tools block
    bool economia = false;              // scaling control, economics title and card
    bool ajusteAlFinal = false;         // the scaling control alone at the end
    bool columnaAlimentos = false;      // a feed column beside or below the summary
};

BloquesResumen bloquesResumen(Disposicion disposicion, int pagina, int panelAlimentos);

}  // namespace ralvenix::editorDieta
