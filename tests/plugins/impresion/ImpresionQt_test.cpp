/*
 * Prints small generated PDFs through ImpresionQt, with a callback in place of the print dialog.
 * The callback receives the prepared QPrinter, may redirect it to a file, and returns false to
 * cancel. The printed file is then opened again with RenderizadorPdfQt to check page count and
 * colour, so these tests also depend on that renderer.
 */
#include "impresion/ImpresionQt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "impresion/RegistroImpresion.h"
#include "plugins/ArchivosPrueba.h"
#include "plugins/PdfPrueba.h"
#include "renderizadorPdf/RenderizadorPdfQt.h"

using namespace ralvenix::plugins;
using EstadoImpresion = ResultadoImpresion::Estado;

namespace {

// Stands in for the user at the print dialog: prints into a PDF file.
struct ImpresoraArchivo {
    QString archivo;
    QString nombreTrabajo;
    // Starts at the opposite of the expected Landscape, and papel below starts at Custom instead
    // of A4, so the checks cannot pass unless the callback ran.
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QPageSize::PageSizeId papel = QPageSize::Custom;

    // The returned lambda captures this, so the ImpresoraArchivo must outlive the ImpresionQt that
    // holds it. Set archivo before printing, since it is read only when the callback runs.
    ImpresionQt::ElegirImpresora elegir() {
        return [this](QPrinter& impresora) {
            nombreTrabajo = impresora.docName();
            orientacion = impresora.pageLayout().orientation();
            papel = impresora.pageLayout().pageSize().id();
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(archivo);
            return true;
        };
    }
};

}  // namespace

TEST(ImpresionQt, ImprimeCadaPaginaConElNombreDelTrabajoYA4Propuesto) {
    QTemporaryDir carpeta;
    ImpresoraArchivo impresora;
    impresora.archivo = carpeta.filePath("impreso.pdf");
    ImpresionQt impresion(impresora.elegir());

    const auto resultado = impresion.imprimirPdf(prueba::pdfDePrueba({Qt::red, Qt::green, Qt::blue}, true), "Document");
    EXPECT_EQ(resultado.estado, EstadoImpresion::impreso) << resultado.error.toStdString();
    EXPECT_EQ(impresora.nombreTrabajo, "Document");
    EXPECT_EQ(impresora.papel, QPageSize::A4);
    EXPECT_EQ(impresora.orientacion, QPageLayout::Landscape) << "a landscape document is proposed in landscape";

    const auto impreso = RenderizadorPdfQt().abrir(prueba::leerArchivo(impresora.archivo));
    ASSERT_NE(impreso, nullptr);
    ASSERT_EQ(impreso->numeroPaginas(), 3);
    // Printing may shift a colour by a step; the page is still the blue one.
    const QColor ultima = impreso->renderizarPagina(2, QSize(84, 60)).pixelColor(42, 30);
    // Page index 2 is the third page, and (42, 30) is the centre of the 84 by 60 image, away from
    // any margin.
    EXPECT_GT(ultima.blue(), 240);
    EXPECT_LT(ultima.red() + ultima.green(), 30);
}

TEST(ImpresionQt, CancelarODocumentoInvalidoNoImprimenNada) {
    int preguntas = 0;
    ImpresionQt cancela([&](QPrinter&) {
        ++preguntas;
        return false;
    });
    EXPECT_EQ(cancela.imprimirPdf(prueba::pdfDePrueba({Qt::red}), "Document").estado, EstadoImpresion::cancelado);

    // The same object is used again, so preguntas keeps the 1 from the cancelled job and would
    // reach 2 if the broken document got as far as the dialog.
    const auto invalido = cancela.imprimirPdf(QByteArray("%PDF-roto"), "Document");
    EXPECT_EQ(invalido.estado, EstadoImpresion::fallido);
    EXPECT_EQ(invalido.error, "El documento no es un PDF válido.");
    EXPECT_EQ(preguntas, 1) << "an unreadable document asks for no printer";
}

TEST(ImpresionQt, ElPluginPublicaLaImpresion) {
    TablaPlugins tabla;
    RegistradorPlugin registrador(tabla, kIdPluginImpresion);
    registrarPluginImpresion(registrador);
    EXPECT_NE(tabla.obtener<IImpresion>(kIdPluginImpresion), nullptr);
}
