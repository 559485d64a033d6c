/*
 * Opens PDF bytes and checks the page count, page sizes and drawn pixels of the document returned.
 * Bad input is answered with a null document, a null image or an empty size, not with an
 * exception. The last test reaches the renderer through the plugin table instead of building it.
 */
#include "renderizadorPdf/RenderizadorPdfQt.h"

#include <gtest/gtest.h>

#include "plugins/PdfPrueba.h"
#include "renderizadorPdf/RegistroRenderizadorPdf.h"

using namespace ralvenix::plugins;

TEST(RenderizadorPdfQt, DibujaCadaPaginaDelDocumento) {
    const auto documento = RenderizadorPdfQt().abrir(prueba::pdfDePrueba({Qt::red, Qt::blue}, true));
    ASSERT_NE(documento, nullptr);
    EXPECT_EQ(documento->numeroPaginas(), 2);
    const QSizeF a4Apaisado = documento->tamanoPagina(0);
    // Sizes are in points, 72 to the inch: 297 mm gives 841.9 and 210 mm gives 595.3, hence the
    // tolerance of 1.
    EXPECT_NEAR(a4Apaisado.width(), 842, 1);
    EXPECT_NEAR(a4Apaisado.height(), 595, 1);

    const QImage primera = documento->renderizarPagina(0, QSize(84, 60));
    const QImage segunda = documento->renderizarPagina(1, QSize(84, 60));
    ASSERT_EQ(primera.size(), QSize(84, 60));
    // The centre pixel, far from edges where smoothing could blend colours.
    EXPECT_EQ(primera.pixelColor(42, 30).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(segunda.pixelColor(42, 30).rgb(), QColor(Qt::blue).rgb());
}

TEST(RenderizadorPdfQt, NoAbreLoQueNoEsUnPdfNiDibujaPaginasQueNoExisten) {
    EXPECT_EQ(RenderizadorPdfQt().abrir(QByteArray("no es un pdf")), nullptr);
    EXPECT_EQ(RenderizadorPdfQt().abrir(QByteArray()), nullptr);

    const auto documento = RenderizadorPdfQt().abrir(prueba::pdfDePrueba({Qt::red}));
    ASSERT_NE(documento, nullptr);
    // Pages count from 0, so 1 is already past the end of this one-page document.
    EXPECT_TRUE(documento->renderizarPagina(1, QSize(10, 10)).isNull());
    EXPECT_TRUE(documento->renderizarPagina(-1, QSize(10, 10)).isNull());
    EXPECT_TRUE(documento->renderizarPagina(0, QSize()).isNull());
    EXPECT_TRUE(documento->tamanoPagina(3).isEmpty());
}

TEST(RenderizadorPdfQt, ElPluginPublicaElRenderizador) {
    TablaPlugins tabla;
    RegistradorPlugin registrador(tabla, kIdPluginRenderizadorPdf);
    registrarPluginRenderizadorPdf(registrador);
    EXPECT_NE(tabla.obtener<IRenderizadorPdf>(kIdPluginRenderizadorPdf), nullptr);
}
