#include "pantallas/pdf/DocumentoPdf.h"

#include <gtest/gtest.h>

#include <QFile>

#include "UI/Recursos/Recursos.h"
#include "pantallas/pdf/ErrorReporte.h"
#include "pantallas/pdf/LecturaPdf.h"
#include "pantallas/pdf/MaquetacionReporte.h"

namespace ralvenix::reporte {
namespace {

std::vector<std::uint8_t> bytesDelLogo() {
    QFile f(rutaRecurso("images/icons/icon-app.png"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    return {b.begin(), b.end()};
}

TEST(DocumentoPdf, EscribeTextoConAcentosEuroEInfinitoEnFuentesNoIncrustadas) {
    DocumentoPdf documento;
    const double proporcion = documento.cargarLogo(bytesDelLogo());
    FilaBloques cabecera;
    Parrafo p;
    p.tramos = {normal("Nutrición 12 € "), negrita("$∞"), normal(" Δ🌽")};
    cabecera.columnas = {ColumnaFila{std::nullopt, false, {parrafo(p)}}, ColumnaFila{std::nullopt, true, {logo(50)}}};
    const FormatoPagina formato;
    const auto bytes = documento.escribir(maquetar({fila(cabecera)}, documento.medidor(), proporcion), formato);

    const auto leido = prueba::leerPdf(bytes);
    EXPECT_EQ(leido.numeroPaginas, 1);
    EXPECT_EQ(leido.tamanoPagina, "841.89 x 595.28 pts");
    ASSERT_EQ(leido.paginas.size(), 1u);
    EXPECT_NE(leido.paginas[0].find("Nutrición 12 € $∞ ??"), std::string::npos) << leido.paginas[0];
    // The turned watermark comes out one letter a line.
    EXPECT_NE(leido.paginas[0].find("R\na\nl\nv\ne\nn\ni\nx\n"), std::string::npos) << leido.paginas[0];
    for (const char* fuente : {"Helvetica ", "Helvetica-Bold", "Symbol"})
        EXPECT_NE(leido.fuentes.find(fuente), std::string::npos) << fuente << "\n" << leido.fuentes;
    EXPECT_EQ(leido.fuentes.find(" yes "), std::string::npos) << "ninguna fuente incrustada\n" << leido.fuentes;
}

TEST(DocumentoPdf, UnLogoIlegibleFallaSinDocumento) {
    DocumentoPdf documento;
    EXPECT_THROW(documento.cargarLogo({}), ErrorReporte);
    EXPECT_THROW(documento.cargarLogo({'n', 'o', ' ', 'p', 'n', 'g'}), ErrorReporte);
}

}  // namespace
}  // namespace ralvenix::reporte
