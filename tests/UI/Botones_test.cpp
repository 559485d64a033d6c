// Buttons: BotonSimple's defaults and widths, and MyBotonAC in narrow and wide windows.
#include <gtest/gtest.h>

#include <QHBoxLayout>

#include "UI/Botones/BotonSimple.h"
#include "UI/Botones/MyBotonAC.h"
#include "UI/Botones/ZilQ_DropdownButton.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

TEST(BotonSimple, PorOmisionEs50DeAltoYDeAnchoNatural) {
    BotonSimple b({}, QStringLiteral("Guardar"));
    const OpcionesBotonSimple& o = b.opciones();
    EXPECT_EQ(o.altura, 50);
    EXPECT_EQ(o.colorFondo, 0xFFF5F5F5u);
    EXPECT_EQ(o.colorText, 0xFF000000u);
    EXPECT_EQ(o.fontSize, 15);
    EXPECT_EQ(o.fontWeight, 500);
    EXPECT_EQ(o.bordeRadius, 10);
    EXPECT_FALSE(o.borde);
    EXPECT_EQ(b.sizeHint().height() - o.sombraElevation, 50);
    EXPECT_LT(b.sizeHint().width(), 150);
    EXPECT_EQ(b.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

TEST(BotonSimple, AnchoFijoGanaAAjustarAlPadre) {
    QWidget padre;
    padre.resize(500, 100);
    auto* fila = new QHBoxLayout(&padre);
    OpcionesBotonSimple fijo;
    fijo.ajustarAlPadre = true;
    fijo.ancho = 120;
    OpcionesBotonSimple lleno;
    lleno.ajustarAlPadre = true;
    auto* a = new BotonSimple({}, QStringLiteral("a"), fijo);
    fila->addWidget(a);
    padre.show();
    VentanaPrueba::procesar();
    EXPECT_EQ(a->width(), 120);
    QWidget otro;
    otro.resize(500, 100);
    auto* fila2 = new QHBoxLayout(&otro);
    fila2->setContentsMargins(0, 0, 0, 0);
    auto* b = new BotonSimple({}, QStringLiteral("b"), lleno);
    fila2->addWidget(b);
    otro.show();
    VentanaPrueba::procesar();
    EXPECT_EQ(b->width(), 500);
}

TEST(BotonSimple, ConIconosCreceUnHuecoYUnIconoPorLado) {
    OpcionesBotonSimple izquierdo;
    izquierdo.iconoIzquierdo = true;
    const int solo = BotonSimple({}, QStringLiteral("Texto")).sizeHint().width();
    const int conUno = BotonSimple({}, QStringLiteral("Texto"), izquierdo).sizeHint().width();
    izquierdo.iconoDerecho = true;
    const int conDos = BotonSimple({}, QStringLiteral("Texto"), izquierdo).sizeHint().width();
    EXPECT_EQ(conUno - solo, BotonSimple::kHuecoIcono + 20);
    EXPECT_EQ(conDos - conUno, BotonSimple::kHuecoIcono + 20);
}

TEST(MyBotonAC, A267MuestraElIconoYA268ElTexto) {
    for (const auto& [ancho, texto] : {std::pair{267, false}, std::pair{268, true}}) {
        QWidget ventana;
        ventana.resize(ancho, 200);
        auto* b = new MyBotonAC(QStringLiteral("Cancelar"), {}, &ventana);
        ventana.show();
        VentanaPrueba::procesar();
        EXPECT_EQ(b->muestraTexto(), texto) << ancho;
        EXPECT_EQ(b->opciones().colorFondo, 0xFFF44336u);
    }
    EXPECT_EQ(MyBotonAC(QStringLiteral("Aceptar"), {}).opciones().colorFondo, 0xFF4CAF50u);
    EXPECT_EQ(MyBotonAC(QStringLiteral("Otro"), {}).opciones().colorFondo, 0xFF607D8Bu);
}

TEST(ZilQ_DropdownButton, InformaSuPrimeraEntradaAlCrearse) {
    QStringList avisos;
    ZilQ_DropdownButton d({QStringLiteral("a"), QStringLiteral("b")}, [&](const QString& t) { avisos << t; });
    EXPECT_EQ(avisos, QStringList{QStringLiteral("a")});
    d.elegir(QStringLiteral("b"));
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(d.dropdownValue(), QStringLiteral("b"));
}
