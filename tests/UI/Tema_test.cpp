// The kit's controls that take their colours from the theme and not from a fixed colour: a
// drop-down (an input like the text fields) and a picture drawn in the theme's text colour,
// in both themes and across changes of theme.
#include <gtest/gtest.h>

#include <QComboBox>

#include "UI/Tema/ImagenTema.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

TEST(Tema, DesplegablesEImagenesSiguenAlTema) {
    VentanaPrueba v;
    auto* desplegable = new QComboBox(v.ventana.get());
    desplegable->addItem(QStringLiteral("Rancho El Sauz"));
    desplegable->setGeometry(20, 20, 240, 44);
    desplegable->show();
    auto* trigo = new ImagenTema(QStringLiteral("images/icons/icon-trigo.svg"), QSize(36, 36), v.ventana.get());
    trigo->show();
    for (const bool oscuro : {true, false, true}) {
        SCOPED_TRACE(oscuro ? "oscuro" : "claro");
        v.sistema->set_theme_bool(oscuro);
        VentanaPrueba::procesar();
        const int fondo = claridadMedia(desplegable->grab().toImage());
        const int icono = claridadMedia(trigo->pixmap().toImage());
        if (oscuro) {
            EXPECT_LT(fondo, 110);
            EXPECT_GT(icono, 200);
        } else {
            EXPECT_GT(fondo, 180);
            EXPECT_LT(icono, 55);
        }
    }
}
