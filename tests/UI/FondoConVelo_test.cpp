// The header bands' background (picture under a veil) follows its widget's size: the band
// keeps what it painted for the next repaint, and a resize must paint it anew, covering
// the whole widget with the veil running from the top to the new bottom; back at a size it
// had, and beside a band of another veil, it still shows its own veil.
#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>

#include "UI/Decoraciones/FondoConVelo.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class Banda : public QWidget {
public:
    explicit Banda(QWidget* padre, VeloBanda velo = {QColor(255, 0, 0), QColor(0, 0, 255)})
        : QWidget(padre), fondo(velo) {}
    FondoConVelo fondo;  // opaque veils: they hide the picture

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        fondo.pintar(p, *this);
    }
};

}  // namespace

TEST(FondoConVelo, CubreElWidgetTrasCadaCambioDeTamano) {
    VentanaPrueba v;
    auto* banda = new Banda(v.ventana.get());
    banda->show();
    for (const QSize tamano : {QSize(200, 40), QSize(420, 90), QSize(120, 30), QSize(420, 90), QSize(200, 40)}) {
        SCOPED_TRACE(tamano.width());
        banda->resize(tamano);
        VentanaPrueba::procesar();
        const QImage imagen = banda->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(imagen.size(), tamano * banda->devicePixelRatioF());
        const int ultimaFila = imagen.height() - 1;
        for (const int x : {0, imagen.width() / 2, imagen.width() - 1}) {
            const QColor arriba = imagen.pixelColor(x, 0), abajo = imagen.pixelColor(x, ultimaFila);
            EXPECT_EQ(arriba.alpha(), 255);
            EXPECT_GT(arriba.red(), 240);
            EXPECT_LT(arriba.blue(), 15);
            EXPECT_EQ(abajo.alpha(), 255);
            EXPECT_LT(abajo.red(), 15);
            EXPECT_GT(abajo.blue(), 240);
        }
    }
}

// Bands of one size share what was composed: each still shows its own veil.
TEST(FondoConVelo, CadaVeloConSuPropiaComposicion) {
    VentanaPrueba v;
    struct Caso {
        VeloBanda velo;
        QColor arriba;
    };
    const Caso casos[] = {
        {{QColor(255, 0, 0), QColor(0, 0, 255)}, QColor(255, 0, 0)},
        {{QColor(0, 255, 0), QColor(0, 0, 255)}, QColor(0, 255, 0)},
        {{QColor(255, 0, 0), QColor(0, 0, 255)}, QColor(255, 0, 0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arriba.name().toStdString());
        auto* banda = new Banda(v.ventana.get());
        banda->fondo = FondoConVelo(c.velo);
        banda->resize(200, 40);
        banda->show();
        VentanaPrueba::procesar();
        const QColor arriba = banda->grab().toImage().pixelColor(100, 0);
        EXPECT_NEAR(arriba.red(), c.arriba.red(), 15);
        EXPECT_NEAR(arriba.green(), c.arriba.green(), 15);
        delete banda;
    }
}
