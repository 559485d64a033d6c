/*
 * Paints laid-out report pages through libHaru and returns the finished PDF as bytes. Estado owns
 * the writer's document and holds its font and logo handles; it both measures text for the layout
 * and draws it, so the two agree on widths. Writer errors are recorded by a handler and raised as
 * ErrorReporte at the next check. cargarLogo must run before escribir if a page holds a logo.
 * Layout positions count down from the top of the page while PDF counts up from the bottom, so
 * vertical positions are flipped when painted.
 */
#include "pantallas/pdf/DocumentoPdf.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "pantallas/pdf/ErrorReporte.h"
#include "pantallas/pdf/TextoWinAnsi.h"

namespace ralvenix::reporte {
namespace {

// The writer reports errors through this handler from inside its C frames: it only
// records them; every step checks the record afterwards.
void anotarError(HPDF_STATUS error, HPDF_STATUS detalle, void* datos) {
    // datos is Estado's error array: the code, then its detail. Only the first error is kept,
    // since later ones may be mere consequences of it. Throwing here would send an exception
    // through the writer's C frames.
    auto* primero = static_cast<HPDF_STATUS*>(datos);
    if (primero[0] == HPDF_OK) {
        primero[0] = error;
        primero[1] = detalle;
    }
}

constexpr const char* kMarcaDeAgua = "Ralvenix";
constexpr double kTamanoMarca = 92;
constexpr double kGiroMarca = 0.8;  // radians, counter-clockwise: rises from left to right
constexpr double kGrisMarca = 0.9;
constexpr double kAlturaMayusculas = 0.718;  // Helvetica's cap height per unit of size

}  // namespace

// Its address must not change while the document lives, because HPDF_New is given a pointer to
// error.
struct DocumentoPdf::Estado : MedidorTexto {
    HPDF_STATUS error[2] = {HPDF_OK, HPDF_OK};
    HPDF_Doc pdf = nullptr;
    HPDF_Font helvetica = nullptr;
    HPDF_Font helveticaNegrita = nullptr;
    HPDF_Font simbolo = nullptr;
    HPDF_Image logo = nullptr;

    // The record is not cleared, so after one failure each later check throws too. Code 0x1017 at
    // the step "fuentes" gives a message ending in "(fuentes, error 0x1017).".
    void comprobar(const char* paso) const {
        if (error[0] != HPDF_OK)
            throw ErrorReporte(std::string("No se pudo escribir el PDF (") + paso + ", error 0x" +
                               [](unsigned long v) {
                                   char b[16];
                                   std::snprintf(b, sizeof b, "%04lX", v);
                                   return std::string(b);
                               }(error[0]) +
                               ").");
    }

    // The symbol font has no bold variant here, so esSimbolo wins over negrita.
    HPDF_Font fuente(bool negrita, bool esSimbolo) const {
        return esSimbolo ? simbolo : (negrita ? helveticaNegrita : helvetica);
    }

    double ancho(std::string_view texto, double tamano, bool negrita) const override {
        double total = 0;
        // The text comes back in stretches that each use a single font, and their widths are
        // added. The writer gives widths in thousandths of the font size: 2500 units at size 12
        // make 2500 * 12 / 1000 = 30 points.
        for (const auto& s : codificarWinAnsi(texto)) {
            const HPDF_TextWidth w = HPDF_Font_TextWidth(fuente(negrita, s.simbolo),
                                                         reinterpret_cast<const HPDF_BYTE*>(s.bytes.data()),
                                                         static_cast<HPDF_UINT>(s.bytes.size()));
            total += w.width * tamano / 1000.0;
        }
        return total;
    }

    // Needs an open text object, and y is the baseline already counted from the bottom of the
    // page. Advancing x by the same formula as ancho makes each stretch start where the last one
    // ended.
    void texto(HPDF_Page pagina, const std::string& utf8, double x, double y, double tamano, bool negrita) const {
        for (const auto& s : codificarWinAnsi(utf8)) {
            HPDF_Page_SetFontAndSize(pagina, fuente(negrita, s.simbolo), static_cast<HPDF_REAL>(tamano));
            HPDF_Page_TextOut(pagina, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y), s.bytes.c_str());
            const HPDF_TextWidth w = HPDF_Font_TextWidth(fuente(negrita, s.simbolo),
                                                         reinterpret_cast<const HPDF_BYTE*>(s.bytes.data()),
                                                         static_cast<HPDF_UINT>(s.bytes.size()));
            x += w.width * tamano / 1000.0;
        }
    }

    // "Ralvenix" in bold grey, turned about its own centre, centred in the printable area.
    void marcaDeAgua(HPDF_Page pagina, const FormatoPagina& f) const {
        const double w = ancho(kMarcaDeAgua, kTamanoMarca, true);
        // The cap height, 0.718 * 92 or about 66 points, is used instead of the font size so that
        // the middle of the capitals falls on the centre.
        const double h = kAlturaMayusculas * kTamanoMarca;
        const double c = std::cos(kGiroMarca), s = std::sin(kGiroMarca);
        const double cx = f.ancho / 2, cy = f.alto / 2;
        // Text is drawn from its lower left corner, so the start is the page centre plus the
        // vector (-w/2, -h/2) turned by the angle. Without a turn (c = 1, s = 0) this would be
        // just cx - w/2 and cy - h/2.
        const double x = cx + c * (-w / 2) - s * (-h / 2);
        const double y = cy + s * (-w / 2) + c * (-h / 2);
        HPDF_Page_SetRGBFill(pagina, kGrisMarca, kGrisMarca, kGrisMarca);
        HPDF_Page_BeginText(pagina);
        HPDF_Page_SetFontAndSize(pagina, helveticaNegrita, kTamanoMarca);
        HPDF_Page_SetTextMatrix(pagina, static_cast<HPDF_REAL>(c), static_cast<HPDF_REAL>(s),
                                static_cast<HPDF_REAL>(-s), static_cast<HPDF_REAL>(c), static_cast<HPDF_REAL>(x),
                                static_cast<HPDF_REAL>(y));
        HPDF_Page_ShowText(pagina, kMarcaDeAgua);
        HPDF_Page_EndText(pagina);
        // Back to black, because the fill colour also applies to the texts painted later on this
        // page.
        HPDF_Page_SetRGBFill(pagina, 0, 0, 0);
    }

    static void marco(HPDF_Page pagina, const MarcoColocado& m, double altoPagina) {
        const auto x0 = static_cast<HPDF_REAL>(m.x), x1 = static_cast<HPDF_REAL>(m.x + m.ancho);
        // y1 is the upper edge and y0 the lower one: on a page 595 high, a frame with y = 100 and
        // alto = 50 runs from 445 up to 495.
        const auto y1 = static_cast<HPDF_REAL>(altoPagina - m.y), y0 = static_cast<HPDF_REAL>(altoPagina - m.y - m.alto);
        HPDF_Page_SetLineWidth(pagina, static_cast<HPDF_REAL>(m.grosor));
        // Limited to half the shorter side so that neighbouring corners cannot overlap: a 40 by 20
        // frame asking for radius 15 gets 10.
        const auto r = static_cast<HPDF_REAL>(std::min({m.radio, m.ancho / 2, m.alto / 2}));
        if (r <= 0) {
            HPDF_Page_Rectangle(pagina, x0, y0, x1 - x0, y1 - y0);
        } else {
            const HPDF_REAL k = r * 0.5523f;  // Bézier handle of a quarter circle
            // The path runs counter-clockwise from the left end of the bottom edge, with one curve
            // for each corner.
            HPDF_Page_MoveTo(pagina, x0 + r, y0);
            HPDF_Page_LineTo(pagina, x1 - r, y0);
            HPDF_Page_CurveTo(pagina, x1 - r + k, y0, x1, y0 + r - k, x1, y0 + r);
            HPDF_Page_LineTo(pagina, x1, y1 - r);
            HPDF_Page_CurveTo(pagina, x1, y1 - r + k, x1 - r + k, y1, x1 - r, y1);
            HPDF_Page_LineTo(pagina, x0 + r, y1);
            HPDF_Page_CurveTo(pagina, x0 + r - k, y1, x0, y1 - r + k, x0, y1 - r);
            HPDF_Page_LineTo(pagina, x0, y0 + r);
            HPDF_Page_CurveTo(pagina, x0, y0 + r - k, x0 + r - k, y0, x0 + r, y0);
            HPDF_Page_ClosePath(pagina);
        }
        HPDF_Page_Stroke(pagina);
    }

    ~Estado() override {
        // Freeing the document also releases its pages, fonts and image, so those handles are not
        // freed on their own. pdf is null when HPDF_New failed.
        if (pdf) HPDF_Free(pdf);
    }
};

DocumentoPdf::DocumentoPdf() : estado_(std::make_unique<Estado>()) {
    auto& e = *estado_;
    e.pdf = HPDF_New(anotarError, e.error);
    if (!e.pdf) throw ErrorReporte("No se pudo crear el PDF.");
    HPDF_SetCompressionMode(e.pdf, HPDF_COMP_ALL);
    e.helvetica = HPDF_GetFont(e.pdf, "Helvetica", "WinAnsiEncoding");
    e.helveticaNegrita = HPDF_GetFont(e.pdf, "Helvetica-Bold", "WinAnsiEncoding");
    // Symbol keeps its built-in encoding, hence no encoding name.
    e.simbolo = HPDF_GetFont(e.pdf, "Symbol", nullptr);
    e.comprobar("fuentes");
    if (!e.helvetica || !e.helveticaNegrita || !e.simbolo) throw ErrorReporte("No se pudo crear el PDF.");
}

DocumentoPdf::~DocumentoPdf() = default;

const MedidorTexto& DocumentoPdf::medidor() const { return *estado_; }

double DocumentoPdf::cargarLogo(const std::vector<std::uint8_t>& png) {
    auto& e = *estado_;
    if (png.empty()) throw ErrorReporte("No se pudo leer el logo del reporte.");
    e.logo = HPDF_LoadPngImageFromMem(e.pdf, png.data(), static_cast<HPDF_UINT>(png.size()));
    // The recorded error remains after a refusal, so a later escribir on this document throws at
    // its first check.
    if (!e.logo || e.error[0] != HPDF_OK) {
        // A picture the writer refused leaves the document usable for the error report only.
        e.logo = nullptr;
        throw ErrorReporte("No se pudo leer el logo del reporte.");
    }
    const double w = HPDF_Image_GetWidth(e.logo), h = HPDF_Image_GetHeight(e.logo);
    // Also keeps the division below from meeting a zero height. A 200 by 100 picture gives 2.
    if (!(w > 0 && h > 0)) throw ErrorReporte("No se pudo leer el logo del reporte.");
    return w / h;
}

// Pages are added to the one document held by Estado, so a second call on the same object would
// return a file that also contains the first call's pages.
std::vector<std::uint8_t> DocumentoPdf::escribir(const std::vector<PaginaReporte>& paginas,
                                                 const FormatoPagina& formato) {
    auto& e = *estado_;
    const double alto = formato.alto;
    for (const PaginaReporte& p : paginas) {
        HPDF_Page pagina = HPDF_AddPage(e.pdf);
        e.comprobar("página");
        HPDF_Page_SetWidth(pagina, static_cast<HPDF_REAL>(formato.ancho));
        HPDF_Page_SetHeight(pagina, static_cast<HPDF_REAL>(alto));
        e.marcaDeAgua(pagina, formato);

        // Painting order is stacking order: lines, frames and logos go over the watermark, and the
        // texts come last, on top.
        HPDF_Page_SetRGBStroke(pagina, 0, 0, 0);
        for (const auto& l : p.lineas) {
            HPDF_Page_SetLineWidth(pagina, static_cast<HPDF_REAL>(l.grosor));
            HPDF_Page_MoveTo(pagina, static_cast<HPDF_REAL>(l.x1), static_cast<HPDF_REAL>(alto - l.y1));
            HPDF_Page_LineTo(pagina, static_cast<HPDF_REAL>(l.x2), static_cast<HPDF_REAL>(alto - l.y2));
            HPDF_Page_Stroke(pagina);
        }
        for (const auto& m : p.marcos) Estado::marco(pagina, m, alto);
        for (const auto& l : p.logos) {
            if (!e.logo) throw ErrorReporte("No se pudo leer el logo del reporte.");
            // The writer places an image by its lower left corner, so the height is subtracted
            // too: with a page 595 high, y = 20 and alto = 50 give 525.
            HPDF_Page_DrawImage(pagina, e.logo, static_cast<HPDF_REAL>(l.x), static_cast<HPDF_REAL>(alto - l.y - l.alto),
                                static_cast<HPDF_REAL>(l.ancho), static_cast<HPDF_REAL>(l.alto));
        }
        // One text object holds all the page's texts; it opens only now because paths and images
        // may not be drawn inside it.
        HPDF_Page_BeginText(pagina);
        for (const auto& t : p.textos) e.texto(pagina, t.texto, t.x, alto - t.lineaBase, t.tamano, t.negrita);
        HPDF_Page_EndText(pagina);
        // The drawing calls' results are not looked at one by one; this check catches the first
        // error recorded for the page.
        e.comprobar("contenido");
    }
    HPDF_SaveToStream(e.pdf);
    e.comprobar("guardar");
    std::vector<std::uint8_t> bytes(HPDF_GetStreamSize(e.pdf));
    // leidos goes in as the room in the buffer and comes out as the number of bytes read, to which
    // the vector is then cut.
    HPDF_UINT32 leidos = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ResetStream(e.pdf);
    HPDF_ReadFromStream(e.pdf, bytes.data(), &leidos);
    bytes.resize(leidos);
    if (bytes.empty()) throw ErrorReporte("No se pudo escribir el PDF.");
    return bytes;
}

}  // namespace ralvenix::reporte
