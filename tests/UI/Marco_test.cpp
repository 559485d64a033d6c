// Navigation in the frame (on top, replace, close), the guard of closed screens, the
// palette following the theme, and the wrapping layout's rows.
#include <gtest/gtest.h>

#include "UI/Marco/DisposicionFluida.h"
#include "UI/Marco/GuardiaPantalla.h"
#include "UI/Marco/MarcaSinNube.h"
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

// A 100 × 34 chip and a 230 × 46 drop-down, 8 apart: on one row when 338 fit, wrapped below
// the chip's row otherwise; centred rows, or rows from the left with each item centred in
// its row's height.
TEST(Marco, LaDisposicionFluidaColocaSusFilas) {
    using Filas = DisposicionFluida::Filas;
    struct Caso {
        Filas filas;
        int ancho;
        QPoint chip, desplegable;
    };
    const Caso casos[] = {
        {Filas::Centradas, 500, {81, 0}, {189, 0}},
        {Filas::Centradas, 300, {100, 0}, {35, 42}},
        {Filas::AlInicio, 500, {0, 6}, {108, 0}},
        {Filas::AlInicio, 300, {0, 0}, {0, 42}},
    };
    for (const Caso& caso : casos) {
        QWidget contenedor;
        auto* disposicion = new DisposicionFluida(&contenedor, 8, caso.filas);
        auto* chip = new QWidget(&contenedor);
        chip->setFixedSize(100, 34);
        auto* desplegable = new QWidget(&contenedor);
        desplegable->setFixedSize(230, 46);
        disposicion->addWidget(chip);
        disposicion->addWidget(desplegable);
        contenedor.show();
        disposicion->setGeometry(QRect(0, 0, caso.ancho, 200));
        EXPECT_EQ(chip->pos(), caso.chip) << caso.ancho;
        EXPECT_EQ(desplegable->pos(), caso.desplegable) << caso.ancho;
        EXPECT_EQ(disposicion->heightForWidth(caso.ancho), caso.desplegable.y() + 46) << caso.ancho;
    }
}

// While the mirror cannot reach the cloud the window keeps a quiet mark in its top right
// corner, above the screens (also one opened meanwhile) and below a dialog's barrier; it
// goes once the cloud is reached.
TEST(Marco, LaMarcaSinNubeDuraMientrasNoSeAlcanzaLaNube) {
    VentanaPrueba v;
    v.marco->abrirEncima(std::make_unique<QWidget>());
    const MarcaSinNube& marca = v.marco->marcaSinNube();
    EXPECT_FALSE(marca.isVisible());

    CambiosDeRegistros::delProceso().anunciarConexion(true);
    v.marco->abrirEncima(std::make_unique<QWidget>());
    VentanaPrueba::procesar();
    EXPECT_TRUE(marca.isVisible());
    EXPECT_EQ(marca.geometry().right(), v.marco->width() - 11);
    EXPECT_EQ(v.marco->childAt(marca.geometry().center()), v.marco->pantallaActual());  // takes no clicks
    const QObjectList hijos = v.marco->children();
    EXPECT_GT(hijos.indexOf(const_cast<MarcaSinNube*>(&marca)), hijos.indexOf(v.marco->pantallaActual()));

    CambiosDeRegistros::delProceso().anunciarConexion(false);
    EXPECT_FALSE(marca.isVisible());
}
