// A header menu's icons follow the theme: white on the dark theme's menu, black on the light
// one, also when the theme changes while the menu exists.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "UI/Tema/MenuIconosTema.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;

namespace {

// The colour of the icon's most opaque pixel.
QRgb colorDelIcono(const QAction* a) {
    const QImage img = a->icon().pixmap(20, 20).toImage();
    QColor mejor(Qt::transparent);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).alpha() > mejor.alpha()) mejor = img.pixelColor(x, y);
    return mejor.rgb();
}

}  // namespace

TEST(MenuIconosTema, LosIconosTomanElColorDelTextoDelTema) {
    pruebas::EntornoPantallas e(QSize(800, 600), /*oscuro=*/true);
    MenuIconosTema menu;
    QAction* imprimir = menu.agregarEntrada(QStringLiteral("print"), QStringLiteral("Generar PDF"), {});
    EXPECT_EQ(colorDelIcono(imprimir), QColor(Qt::white).rgb());
    e.sistema().set_theme_bool(false);
    EXPECT_EQ(colorDelIcono(imprimir), QColor(Qt::black).rgb());
}
