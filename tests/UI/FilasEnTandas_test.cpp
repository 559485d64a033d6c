// A long list's rows built in batches: what its view shows at the start, the rest once
// the list has been painted, in order, with their place held so that the list's height
// never changes; a start over drops what was pending; a list not shown waits.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "UI/Marco/FilasEnTandas.h"
#include "UI/apoyo/Inspeccion.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

constexpr int kAltoFila = 30;
constexpr int kEspacio = 4;

// A window 300 px tall holding a scrolling list: a heading, then the rows, then a stretch.
struct ListaEnVentana {
    ListaEnVentana() : v({400, 300}) {
        area = new QScrollArea(v.ventana.get());
        area->setWidgetResizable(true);
        area->setGeometry(0, 0, 400, 300);
        auto* contenido = new QWidget;
        columna = new QVBoxLayout(contenido);
        columna->setContentsMargins(0, 0, 0, 0);
        columna->setSpacing(kEspacio);
        columna->addWidget(new QLabel(QStringLiteral("Encabezado")));
        columna->addStretch(1);
        area->setWidget(contenido);
        area->show();
        tandas = new FilasEnTandas(columna, 1, [this](std::size_t i) {
            auto* fila = new QLabel(QStringLiteral("Fila %1").arg(i), area->widget());
            fila->setFixedHeight(kAltoFila);
            filas.push_back(fila);
            return fila;
        });
        VentanaPrueba::procesar();
    }
    void empezar(std::size_t cantidad) {
        for (QLabel* f : filas) delete f;
        filas.clear();
        tandas->empezar(cantidad);
    }
    int altoLista() const { return area->widget()->minimumSizeHint().height(); }
    // The rows' texts in the order the column shows them.
    QStringList enOrden() const {
        QStringList r;
        for (int i = 0; i < columna->count(); ++i)
            if (auto* l = qobject_cast<QLabel*>(columna->itemAt(i)->widget()); l && l->text() != QStringLiteral("Encabezado"))
                r << l->text();
        return r;
    }
    static QStringList esperadas(std::size_t cantidad) {
        QStringList r;
        for (std::size_t i = 0; i < cantidad; ++i) r << QStringLiteral("Fila %1").arg(i);
        return r;
    }

    VentanaPrueba v;
    QScrollArea* area;
    QVBoxLayout* columna;
    FilasEnTandas* tandas;
    std::vector<QLabel*> filas;
};

TEST(FilasEnTandas, LoQueCabeAlEmpezarElRestoTrasPintarSinCambiarElAlto) {
    // 300 px show at most 9 rows of 34 px: a list that fits is built at once.
    struct Caso {
        std::size_t cantidad;
        bool todasAlEmpezar;
    };
    for (const Caso c : {Caso{0, true}, Caso{3, true}, Caso{40, false}, Caso{200, false}}) {
        ListaEnVentana l;
        l.empezar(c.cantidad);
        // The new rows show once the column has placed them (a queued call), before any paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const int altoAlEmpezar = l.altoLista();
        EXPECT_EQ(l.tandas->pendientes() == 0, c.todasAlEmpezar) << c.cantidad;
        EXPECT_GE(l.tandas->construidas(), std::min<std::size_t>(c.cantidad, 300 / (kAltoFila + kEspacio) + 1)) << c.cantidad;
        EXPECT_EQ(l.enOrden(), ListaEnVentana::esperadas(l.tandas->construidas())) << c.cantidad;

        l.area->viewport()->repaint();
        ASSERT_TRUE(esperarQue([&] { return l.tandas->pendientes() == 0; })) << c.cantidad;
        VentanaPrueba::procesar();
        EXPECT_EQ(l.enOrden(), ListaEnVentana::esperadas(c.cantidad)) << c.cantidad;
        EXPECT_EQ(l.altoLista(), altoAlEmpezar) << c.cantidad;
        EXPECT_EQ(l.columna->count(), static_cast<int>(c.cantidad) + 2) << c.cantidad;  // no gap left behind
    }
}

TEST(FilasEnTandas, AlEmpezarLasFilasHastaElFondoDeLaVistaYNoMas) {
    // A list not yet shown builds one row, then, shown and sized but not yet painted, the
    // rows of its view; a rebuild scrolled down reaches the bottom of the part in view.
    const int paso = kAltoFila + kEspacio;
    {
        ListaEnVentana l;
        l.area->hide();
        l.empezar(200);
        EXPECT_EQ(l.tandas->construidas(), 1u);
        const int alto = l.altoLista();
        l.area->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        const auto enVista = static_cast<std::size_t>((l.area->viewport()->height() + paso - 1) / paso);
        EXPECT_GE(l.tandas->construidas(), enVista);
        EXPECT_LE(l.tandas->construidas(), enVista + 1);
        EXPECT_EQ(l.altoLista(), alto);
        EXPECT_EQ(l.enOrden(), ListaEnVentana::esperadas(l.tandas->construidas()));
    }
    {
        ListaEnVentana l;
        l.empezar(200);
        l.tandas->completar();
        VentanaPrueba::procesar();
        l.area->verticalScrollBar()->setValue(1000);
        l.empezar(200);
        const auto hastaElFondo = static_cast<std::size_t>((1000 + l.area->viewport()->height() + paso - 1) / paso);
        EXPECT_GE(l.tandas->construidas(), hastaElFondo);
        EXPECT_LE(l.tandas->construidas(), hastaElFondo + 1);
    }
}

TEST(FilasEnTandas, EmpezarDeNuevoDejaLoPendiente) {
    ListaEnVentana l;
    l.empezar(40);
    ASSERT_GT(l.tandas->pendientes(), 0u);
    l.area->viewport()->repaint();  // a batch of the first start is scheduled
    l.empezar(12);
    l.area->viewport()->repaint();
    ASSERT_TRUE(esperarQue([&] { return l.tandas->pendientes() == 0; }));
    VentanaPrueba::procesar();
    EXPECT_EQ(l.enOrden(), ListaEnVentana::esperadas(12));
    EXPECT_EQ(l.filas.size(), 12u);
}

TEST(FilasEnTandas, UnaListaOcultaEsperaASerPintadaYCompletarNoEspera) {
    ListaEnVentana l;
    l.area->hide();
    l.empezar(40);
    VentanaPrueba::procesar();
    EXPECT_GT(l.tandas->pendientes(), 0u);
    l.area->show();
    EXPECT_TRUE(esperarQue([&] { return l.tandas->pendientes() == 0; }));

    l.area->hide();
    l.empezar(40);
    l.tandas->completar();
    EXPECT_EQ(l.enOrden(), ListaEnVentana::esperadas(40));
}

}  // namespace
