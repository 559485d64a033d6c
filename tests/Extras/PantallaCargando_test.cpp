// The busy layer covers its parent, takes its clicks and keeps turning.
#include <gtest/gtest.h>

#include "Extras/PantallaCargando.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

TEST(PantallaCargando, TapaYSeTragaLosClics) {
    VentanaPrueba v;
    int pulsado = 0;
    auto pantalla = std::make_unique<QWidget>();
    QWidget* w = pantalla.get();
    auto* boton = new BotonSimple([&] { ++pulsado; }, QStringLiteral("Ir"), {}, w);
    boton->move(10, 10);
    auto* capa = new PantallaCargando(w, 50);
    v.marco->abrirEncima(std::move(pantalla));
    capa->fijarVisible(true);
    VentanaPrueba::procesar();
    EXPECT_EQ(capa->geometry(), w->rect());
    QTest::mouseClick(w->window(), Qt::LeftButton, {}, boton->mapTo(w->window(), QPoint(5, 5)));
    QTest::keyClick(capa, Qt::Key_Return);
    EXPECT_EQ(pulsado, 0);
    const int antes = capa->pasos();
    QTest::qWait(60);
    EXPECT_GT(capa->pasos(), antes);
    capa->fijarVisible(false);
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(pulsado, 1);
}
