// A header menu's icons follow the theme: white on the dark theme's menu, black on the light
// one, also when the theme changes while the menu exists.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>

#include "UI/Tema/MenuIconosTema.h"
#include "UI/apoyo/Inspeccion.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;

namespace {

QRgb colorDelIcono(const QAction* a) { return pruebas::colorMasOpaco(a->icon().pixmap(20, 20).toImage()); }

}  // namespace

TEST(MenuIconosTema, LosIconosTomanElColorDelTextoDelTema) {
    pruebas::EntornoPantallas e(QSize(800, 600), /*oscuro=*/true);
    MenuIconosTema menu;
    QAction* imprimir = menu.agregarEntrada(QStringLiteral("print"), QStringLiteral("Generar PDF"), {});
    EXPECT_EQ(colorDelIcono(imprimir), QColor(Qt::white).rgb());
    e.sistema().set_theme_bool(false);
    EXPECT_EQ(colorDelIcono(imprimir), QColor(Qt::black).rgb());
}
