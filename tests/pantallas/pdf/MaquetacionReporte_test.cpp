#include "pantallas/pdf/MaquetacionReporte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace ralvenix::reporte {
namespace {

// Every character advances half its size: widths are easy to work out by hand.
class MedidorFijo : public MedidorTexto {
public:
    double ancho(std::string_view texto, double tamano, bool) const override {
        double caracteres = 0;
        for (unsigned char c : texto)
            if ((c & 0xC0) != 0x80) ++caracteres;
        return caracteres * tamano / 2;
    }
};

const MedidorFijo kMedidorFijo;

std::vector<PaginaReporte> maquetarFijo(const std::vector<Bloque>& bloques) {
    return maquetar(bloques, kMedidorFijo, 1.0);
}

Tabla tablaDeFilas(int filas, std::vector<double> proporciones = {60, 13, 12, 20, 20, 20, 20}) {
    Tabla t;
    t.proporciones = std::move(proporciones);
    for (int i = 0; i < filas; ++i) {
        FilaTabla f;
        f.celdas.push_back(celda({normal("fila " + std::to_string(i), 11)}));
        t.filas.push_back(std::move(f));
    }
    return t;
}

std::vector<std::string> textosDe(const PaginaReporte& p) {
    std::vector<std::string> r;
    for (const auto& t : p.textos) r.push_back(t.texto);
    return r;
}

// Right edges of the vertical lines drawn in the first row of a table.
std::vector<double> bordesDerechos(const PaginaReporte& p) {
    std::vector<double> r;
    for (const auto& l : p.lineas)
        if (l.x1 == l.x2 && l.y1 == p.lineas.front().y1) r.push_back(l.x1);
    return r;
}

TEST(MaquetacionReporte, AnchosDeColumnas) {
    const double W = FormatoPagina{}.anchoUtil();
    struct Caso {
        const char* nombre;
        AnchosTabla anchos;
        std::vector<double> proporciones;
        std::vector<std::string> textos;  // one row, one cell per text
        std::vector<double> esperados;
    };
    const std::vector<Caso> casos = {
        {"proporcionales", AnchosTabla::proporcionales, {60, 13, 12, 20, 20, 20, 20}, {"a"},
         {W * 60 / 165, W * 13 / 165, W * 12 / 165, W * 20 / 165, W * 20 / 165, W * 20 / 165, W * 20 / 165}},
        // 10 characters at 12 pt are 60 pt, plus 4 pt either side.
        {"contenido", AnchosTabla::contenido, {}, {"0123456789", "01234"}, {68, 38}},
        {"contenido estirado", AnchosTabla::contenidoEstirado, {}, {"0123456789", "01234"},
         {W * 68 / 106, W * 38 / 106}},
    };
    for (const auto& c : casos) {
        Tabla t;
        t.anchos = c.anchos;
        t.proporciones = c.proporciones;
        FilaTabla f;
        for (const auto& texto : c.textos) f.celdas.push_back(celda({normal(texto)}, false, true));
        t.filas.push_back(f);
        const auto paginas = maquetarFijo({tabla(t)});
        ASSERT_EQ(paginas.size(), 1u) << c.nombre;
        const auto bordes = bordesDerechos(paginas[0]);
        ASSERT_EQ(bordes.size(), c.textos.size()) << c.nombre;
        double x = FormatoPagina{}.margen;
        for (std::size_t i = 0; i < bordes.size(); ++i) {
            x += c.esperados[i];
            EXPECT_NEAR(bordes[i], x, 1e-6) << c.nombre << " columna " << i;
        }
    }
}

TEST(MaquetacionReporte, UnaTablaLargaSeParteEntreFilasSinRepetirLaPrimera) {
    // Rows of 11 pt text: 13.2 pt of line plus 2 pt above and below = 17.2 pt; the
    // printable height 575.28 takes 33 of them.
    const auto paginas = maquetarFijo({tabla(tablaDeFilas(40))});
    ASSERT_EQ(paginas.size(), 2u);
    const auto primera = textosDe(paginas[0]), segunda = textosDe(paginas[1]);
    ASSERT_EQ(primera.size(), 33u);
    EXPECT_EQ(primera.front(), "fila 0");
    EXPECT_EQ(primera.back(), "fila 32");
    ASSERT_EQ(segunda.size(), 7u);
    EXPECT_EQ(segunda.front(), "fila 33");
    // The continued table starts at the top margin.
    EXPECT_NEAR(paginas[1].textos.front().lineaBase, 10 + 2 + lineaBase(11), 1e-6);
}

TEST(MaquetacionReporte, LosBloquesQueNoSePartenPasanEnterosALaPaginaSiguiente) {
    const double H = FormatoPagina{}.altoUtil();
    struct Caso {
        const char* nombre;
        Bloque bloque;
        std::size_t paginasEsperadas;
    };
    Parrafo dosLineas;
    dosLineas.tramos = {normal("uno\ndos")};  // 2 × 14.4 pt
    FilaBloques filaLogo;
    filaLogo.columnas = {ColumnaFila{std::nullopt, false, {parrafo(dosLineas)}}, ColumnaFila{std::nullopt, true, {logo(50)}}};
    Caja cajaEntera;
    cajaEntera.contenido = {tabla(tablaDeFilas(2, {1}))};
    FilaBloques filaCajas;
    filaCajas.columnas = {ColumnaFila{267.0, false, {caja(cajaEntera)}}};
    const std::vector<Caso> casos = {
        {"párrafo que cabe", parrafo(dosLineas), 1},
        {"fila con logo", fila(filaLogo), 2},
        {"fila de cajas", fila(filaCajas), 2},
    };
    for (const auto& c : casos) {
        // Leave 20 pt: the paragraph (28.8 pt) does not fit, nor the 50 pt logo row.
        const double relleno = c.paginasEsperadas == 1 ? H - 28.8 : H - 20;
        const auto paginas = maquetarFijo({hueco(relleno), c.bloque});
        EXPECT_EQ(paginas.size(), c.paginasEsperadas) << c.nombre;
        if (c.paginasEsperadas == 2) {
            EXPECT_TRUE(paginas[0].textos.empty() && paginas[0].logos.empty()) << c.nombre;
            EXPECT_FALSE(paginas[1].textos.empty() && paginas[1].logos.empty()) << c.nombre;
        }
    }
}

TEST(MaquetacionReporte, UnBloqueMasAltoQueUnaPaginaFalla) {
    Parrafo largo;
    largo.tramos = {normal(std::string(20000, 'x'))};
    FilaBloques f;
    f.columnas = {ColumnaFila{std::nullopt, false, {parrafo(largo)}}};
    EXPECT_THROW(maquetarFijo({fila(f)}), ErrorReporte);
    EXPECT_THROW(maquetarFijo({parrafo(largo)}), ErrorReporte);
}

TEST(MaquetacionReporte, UnaCajaLargaSigueEnLaPaginaSiguienteConSuMarco) {
    Caja c;
    c.espacioEncima = 15;
    c.margenH = 5;
    c.margenV = 2;
    c.radio = 1;
    Parrafo p;
    p.tramos = {negrita("Observaciónes: "), normal(std::string(5000, 'a') + " fin")};
    c.contenido = {parrafo(p)};
    const auto paginas = maquetarFijo({caja(c)});
    ASSERT_EQ(paginas.size(), 2u);
    for (const auto& pagina : paginas) {
        ASSERT_EQ(pagina.marcos.size(), 1u);
        EXPECT_NEAR(pagina.marcos[0].ancho, FormatoPagina{}.anchoUtil(), 1e-6);
        EXPECT_EQ(pagina.marcos[0].radio, 1);
    }
    EXPECT_EQ(paginas[0].textos.front().texto, "Observaciónes:");
    EXPECT_TRUE(paginas[1].textos.back().texto.ends_with(" fin"));
    // Every character of the note is on one of the pages.
    std::size_t letras = 0;
    for (const auto& pagina : paginas)
        for (const auto& t : pagina.textos)
            if (t.texto != "Observaciónes:") letras += std::count(t.texto.begin(), t.texto.end(), 'a');
    EXPECT_EQ(letras, 5000u);
}

TEST(MaquetacionReporte, UnaCeldaConSoloUnSaltoTieneDosLineasDeAlto) {
    Tabla t = tablaDeFilas(0, {1, 1});
    FilaTabla f;
    f.celdas = {celda({normal("Total:", 11)}, true), celda({normal("\n", 11)}, true)};
    t.filas.push_back(f);
    const auto paginas = maquetarFijo({tabla(t)});
    ASSERT_EQ(paginas[0].lineas.size(), 2u);
    EXPECT_NEAR(paginas[0].lineas[1].y1, 10 + 2 * altoLinea(11) + 4, 1e-6);
}

TEST(MaquetacionReporte, PartirLineas) {
    struct Caso {
        const char* nombre;
        std::vector<Tramo> tramos;
        double ancho;
        std::vector<std::string> lineas;  // the texts of each line, joined
    };
    // At 12 pt each character is 6 pt: 60 pt take 10 characters.
    const std::vector<Caso> casos = {
        {"cabe", {normal("uno dos")}, 60, {"uno dos"}},
        {"entre palabras", {normal("uno dos tres")}, 60, {"uno dos", "tres"}},
        {"salto forzado", {normal("uno\ndos")}, 600, {"uno", "dos"}},
        {"palabra más larga que la línea", {normal("abcdefghijklmno")}, 60, {"abcdefghij", "klmno"}},
        {"tramos de estilos distintos", {negrita("Total: "), normal("12 kg")}, 600, {"Total: 12 kg"}},
        {"blancos al principio se conservan", {normal("  Kg BH: ")}, 600, {"  Kg BH:"}},
    };
    for (const auto& c : casos) {
        Parrafo p;
        p.tramos = c.tramos;
        FilaBloques f;
        f.columnas = {ColumnaFila{c.ancho, false, {parrafo(p)}}};
        const auto paginas = maquetarFijo({fila(f)});
        ASSERT_EQ(paginas.size(), 1u);
        std::vector<std::string> lineas;
        double base = -1;
        for (const auto& t : paginas[0].textos) {
            if (t.lineaBase != base) {
                // Empty lines draw nothing: count the gap in line heights.
                if (base >= 0)
                    for (double b = base + altoLinea(12); b < t.lineaBase - 1e-6; b += altoLinea(12)) lineas.push_back("");
                lineas.push_back("");
                base = t.lineaBase;
            }
            lineas.back() += t.texto;
        }
        EXPECT_EQ(lineas, c.lineas) << c.nombre;
    }
}

}  // namespace
}  // namespace ralvenix::reporte
