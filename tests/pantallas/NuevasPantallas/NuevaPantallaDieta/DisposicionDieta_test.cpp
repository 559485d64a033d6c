#include "pantallas/NuevasPantallas/NuevaPantallaDieta/DisposicionDieta.h"

#include <gtest/gtest.h>

namespace ralvenix::editorDieta {
namespace {

struct CasoMedidas {
    int ancho;
    Disposicion disposicion;
    int parteAlimentos;
    bool tituloCompleto;
};

TEST(DisposicionDieta, LosLimitesDeAnchoEligenDisposicionParteYTitulo) {
    const CasoMedidas casos[] = {
        {699, Disposicion::compacta, 16, false}, {700, Disposicion::media, 16, false},
        {1059, Disposicion::media, 16, false},   {1060, Disposicion::ancha, 16, false},
        {1150, Disposicion::ancha, 16, false},   {1151, Disposicion::ancha, 16, true},
        {1220, Disposicion::ancha, 16, true},    {1221, Disposicion::ancha, 20, true},
    };
    for (const CasoMedidas& c : casos) {
        const MedidasDieta m = medidasPara(c.ancho);
        EXPECT_EQ(m.disposicion, c.disposicion) << c.ancho;
        EXPECT_EQ(m.parteResumen, 10) << c.ancho;
        EXPECT_EQ(m.parteAlimentos, c.parteAlimentos) << c.ancho;
        EXPECT_EQ(m.tituloAlimentosCompleto, c.tituloCompleto) << c.ancho;
    }
}

// Beside a feed column, add and search are either in the summary column or in the feed
// title line, never in neither (1060 to 1150 had them nowhere) and never in both.
TEST(DisposicionDieta, AgregarYBuscarEstanEnUnLugarATodoAncho) {
    for (int ancho = 700; ancho <= 1400; ++ancho) {
        const MedidasDieta m = medidasPara(ancho);
        const bool enResumen = bloquesResumen(m.disposicion, kPaginaInformacion, 0).agregarYBuscar;
        EXPECT_NE(enResumen, m.agregarEnTitulo) << ancho;
    }
}

TEST(DisposicionDieta, LaPaginaDeAlimentosSoloExisteBajo700) {
    EXPECT_EQ(paginaParaAncho(kPaginaAlimentos, 699), kPaginaAlimentos);
    EXPECT_EQ(paginaParaAncho(kPaginaAlimentos, 700), kPaginaInformacion);
    EXPECT_EQ(paginaParaAncho(kPaginaRestricciones, 1280), kPaginaRestricciones);
}

TEST(DisposicionDieta, BloquesDelResumenPorDisposicionYPagina) {
    const BloquesResumen compactaResumen = bloquesResumen(Disposicion::compacta, kPaginaInformacion, 1);
    EXPECT_TRUE(compactaResumen.datosYRacion && compactaResumen.nuevoConcentrado && compactaResumen.selectorSegmentos &&
                compactaResumen.balance && compactaResumen.herramientasAlimentos && compactaResumen.economia);
    EXPECT_FALSE(compactaResumen.agregarYBuscar || compactaResumen.basesYForma || compactaResumen.pestanas ||
                 compactaResumen.restricciones || compactaResumen.columnaAlimentos || compactaResumen.ajusteAlFinal);

    const BloquesResumen compactaAlimentos = bloquesResumen(Disposicion::compacta, kPaginaAlimentos, 1);
    EXPECT_TRUE(compactaAlimentos.cabeceraAlimentos && compactaAlimentos.restricciones &&
                compactaAlimentos.ajusteAlFinal && compactaAlimentos.columnaAlimentos);
    EXPECT_FALSE(compactaAlimentos.datosYRacion || compactaAlimentos.balance || compactaAlimentos.economia ||
                 compactaAlimentos.selectorSegmentos || compactaAlimentos.nuevoConcentrado ||
                 compactaAlimentos.herramientasAlimentos);

    const BloquesResumen media = bloquesResumen(Disposicion::media, kPaginaRestricciones, 0);
    EXPECT_TRUE(media.agregarYBuscar && media.nuevoConcentrado && media.basesYForma && media.selectorSegmentos &&
                media.restricciones && media.columnaAlimentos);
    EXPECT_FALSE(media.balance || media.pestanas || media.herramientasAlimentos);

    const BloquesResumen ancha = bloquesResumen(Disposicion::ancha, kPaginaInformacion, 0);
    EXPECT_TRUE(ancha.pestanas && ancha.balance && ancha.economia);
    EXPECT_FALSE(ancha.agregarYBuscar || ancha.nuevoConcentrado || ancha.basesYForma || ancha.selectorSegmentos);
}

}  // namespace
}  // namespace ralvenix::editorDieta
