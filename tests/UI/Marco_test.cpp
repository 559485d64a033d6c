// Navigation in the frame (on top, replace, close), the guard of closed screens, and the
// palette following the theme.
#include <gtest/gtest.h>

#include "UI/Marco/GuardiaPantalla.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "apoyo/EsperarTarea.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

TEST(Marco, EncimaCerrarYReemplazar) {
    VentanaPrueba v;
    auto a = std::make_unique<QWidget>();
    QPointer<QWidget> pa = a.get();
    v.marco->abrirEncima(std::move(a));
    auto b = std::make_unique<QWidget>();
    QPointer<QWidget> pb = b.get();
    abrirEncima(pa, std::move(b));
    EXPECT_EQ(v.marco->profundidad(), 2);
    EXPECT_TRUE(pb->isVisible());
    EXPECT_FALSE(pa->isVisible());
    EXPECT_EQ(pb->size(), QSize(1280, 720));
    cerrarPantalla(pb);
    EXPECT_EQ(v.marco->pantallaActual(), pa);
    EXPECT_TRUE(pa->isVisible());
    auto c = std::make_unique<QWidget>();
    QWidget* pc = c.get();
    reemplazarPila(pa, std::move(c));
    VentanaPrueba::procesar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v.marco->profundidad(), 1);
    EXPECT_EQ(v.marco->pantallaActual(), pc);
    EXPECT_TRUE(pa.isNull());
    v.ventana->resize(600, 700);
    VentanaPrueba::procesar();
    EXPECT_EQ(pc->size(), QSize(600, 700));
}

TEST(Marco, LaGuardiaVeLaPantallaCerradaDuranteUnaEspera) {
    VentanaPrueba v;
    auto p = std::make_unique<QWidget>();
    QWidget* pantalla = p.get();
    v.marco->abrirEncima(std::move(p));
    bool tocada = false;
    auto trabajo = [&](QWidget* yo) -> QCoro::Task<> {
        GuardiaPantalla viva(yo);
        co_await esperarDurante(std::chrono::milliseconds(30));
        if (!viva) co_return;
        tocada = true;
    };
    auto t = trabajo(pantalla);
    cerrarPantalla(pantalla);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    esperarTarea(std::move(t));
    EXPECT_FALSE(tocada);
}

TEST(Marco, LaPaletaSigueAlTema) {
    VentanaPrueba v;
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(Qt::white));
    v.sistema->set_theme_bool(true);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x13, 0x13, 0x13));
    v.sistema->set_theme_bool(false);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(Qt::white));
}
