#include "ventana/Win32Window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <memory>

using namespace ralvenix::host;

namespace {

// Writes down its hooks.
class VentanaPrueba : public Win32Window {
public:
    bool crear = true;
    int creadas = 0;
    int destruidas = 0;

protected:
    bool OnWindowCreated() override {
        ++creadas;
        return crear;
    }
    void OnWindowDestroyed() override { ++destruidas; }
};

const Win32Window::Punto kOrigen{10, 10};
const Win32Window::Tamano kTamano{1280, 720};

}  // namespace

TEST(Win32Window, LaClaseVaConLaPrimeraAperturaYSeAnulaConElUltimoObjeto) {
    ASSERT_EQ(Win32Window::liveWindowCount(), 0);
    auto primera = std::make_unique<VentanaPrueba>();
    auto segunda = std::make_unique<VentanaPrueba>();
    EXPECT_EQ(Win32Window::liveWindowCount(), 2);
    EXPECT_FALSE(Win32Window::claseVentanaRegistrada());

    ASSERT_TRUE(primera->OpenWindow("Ralvenix", kOrigen, kTamano));
    EXPECT_TRUE(Win32Window::claseVentanaRegistrada());
    EXPECT_FALSE(primera->GetHandle()->windowIcon().isNull()) << "the class gives its windows the program's icon";

    segunda.reset();
    EXPECT_EQ(Win32Window::liveWindowCount(), 1);
    EXPECT_TRUE(Win32Window::claseVentanaRegistrada());

    primera.reset();
    EXPECT_EQ(Win32Window::liveWindowCount(), 0);
    EXPECT_FALSE(Win32Window::claseVentanaRegistrada());
}

TEST(Win32Window, AbreOcultaEnElOrigenYTamanoEscalados) {
    VentanaPrueba ventana;
    ASSERT_TRUE(ventana.OpenWindow("Ralvenix", kOrigen, kTamano));
    QWidget* nativa = ventana.GetHandle();
    ASSERT_NE(nativa, nullptr);
    EXPECT_FALSE(nativa->isVisible());
    EXPECT_EQ(nativa->windowTitle(), "Ralvenix");
    // At 96 DPI logical and physical pixels are one.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    ASSERT_EQ(pantalla->logicalDotsPerInch() * pantalla->devicePixelRatio(), 96.0);
    EXPECT_EQ(nativa->pos(), QPoint(10, 10));
    EXPECT_EQ(ventana.ClientBounds(), QRect(0, 0, 1280, 720));

    EXPECT_FALSE(ventana.ShowNormal());
    EXPECT_TRUE(nativa->isVisible());
    EXPECT_TRUE(ventana.ShowNormal());
}

TEST(Win32Window, AbrirDeNuevoNoDejaDosVentanasNativas) {
    VentanaPrueba ventana;
    ASSERT_TRUE(ventana.OpenWindow("Ralvenix", kOrigen, kTamano));
    QPointer<QWidget> primera = ventana.GetHandle();
    ASSERT_TRUE(ventana.OpenWindow("Ralvenix", kOrigen, kTamano));
    EXPECT_TRUE(primera.isNull());
    EXPECT_NE(ventana.GetHandle(), nullptr);
    EXPECT_EQ(ventana.creadas, 2);
}

TEST(Win32Window, ElHijoLlenaElAreaDeClienteYLaSigue) {
    VentanaPrueba ventana;
    ASSERT_TRUE(ventana.OpenWindow("Ralvenix", kOrigen, kTamano));
    auto* hijo = new QWidget;
    ventana.AttachChild(hijo);
    EXPECT_EQ(hijo->parentWidget(), ventana.GetHandle());
    EXPECT_EQ(hijo->geometry(), ventana.ClientBounds());

    ventana.ShowNormal();
    ventana.GetHandle()->resize(800, 600);
    EXPECT_EQ(hijo->geometry(), QRect(0, 0, 800, 600));
}

TEST(Win32Window, UnFalloDelGanchoDeCreacionFallaLaApertura) {
    VentanaPrueba ventana;
    ventana.crear = false;
    EXPECT_FALSE(ventana.OpenWindow("Ralvenix", kOrigen, kTamano));
    EXPECT_FALSE(ventana.GetHandle()->isVisible()) << "the native window stays, hidden, until the object goes";
}

// With exit on close set, closing ends the program with 0: the program's own test shows it,
// since ending the loop here would end it for every later test of this program.
TEST(Win32Window, SinSalirAlCerrarCerrarLaVentanaNoTerminaElPrograma) {
    VentanaPrueba ventana;
    ASSERT_TRUE(ventana.OpenWindow("Ralvenix", kOrigen, kTamano));
    ventana.ShowNormal();
    bool saliendo = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { saliendo = true; });

    ventana.GetHandle()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ventana.GetHandle(), nullptr) << "closing destroys the native window";
    EXPECT_GE(ventana.destruidas, 2) << "the destruction hook ran";
    EXPECT_FALSE(saliendo);
}
