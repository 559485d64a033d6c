// The feed lines of the diet editor: amounts in both bases, prices, refusals, a feed on
// two lines and deleting one line; results read back from the store and the cloud area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "UI/Marco/ColaAlertas.h"
#include "apoyo/EsperarTarea.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/LecturaEntradas.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

class LineasDietaPrueba : public EditorDietaPrueba {
protected:
    void editarCantidad(std::size_t fila, const QString& texto) {
        iniciarSinEsperar(pantalla->cambiarKgAlimento(pantalla->filas().at(fila)->entrada()));
        responder(texto);
        ASSERT_TRUE(sinDialogo());
        VentanaPrueba::procesar();
    }
};

TEST_F(LineasDietaPrueba, BaseSecaMuestraYGuardaEnBaseHumeda) {
    sembrarAlimento("silo", 35);
    abrir(dieta({{"silo", 10}}));
    pantalla->fijarAjusteBS(true);
    EXPECT_EQ(pantalla->filas().front()->cantidad(), QStringLiteral("3.50 kg"));
    editarCantidad(0, QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->dietaActual().ingredientes.front()->kgBH, 20);
    EXPECT_EQ(pantalla->filas().front()->cantidad(), QStringLiteral("7.00 kg"));
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.front()->kgBH == 20; }));
    ASSERT_TRUE(esperarQue([&] {
        const auto nube = dietaEnLaNube();
        return nube && !nube->ingredientes.empty() && nube->ingredientes.front()->kgBH == 20;
    }, 10000));
}

// Every text the amount and price dialogs refuse changes nothing on screen or in the store,
// each with its own red alert; an empty text changes nothing silently.
TEST_F(LineasDietaPrueba, EntradasQueNoCambianNada) {
    sembrarAlimento("silo", 35);
    sembrarAlimento("sal", 0);
    abrir(dieta({{"silo", 10}, {"sal", 1}}));
    const auto lineas = [](const ModeloDieta& d) {
        std::vector<IngredienteDieta> l;
        for (const auto& i : d.ingredientes) l.push_back(*i);
        return l;
    };
    const auto guardadas = lineas(dietaGuardada());
    struct Caso {
        std::size_t fila;
        bool baseSeca;
        bool precio;
        const char* texto;
        const char* alerta;
    };
    const Caso casos[] = {
        {0, false, false, "", ""},
        {0, false, false, "abc", "La cantidad debe ser un número."},
        {0, false, false, "12,5", "La cantidad debe ser un número."},
        {0, false, false, "-5", "La cantidad no puede ser menor que 0."},
        {0, false, false, "Infinity", "La cantidad debe ser un número."},
        {0, false, false, "100001", "La cantidad no puede ser mayor que 100,000 kg."},
        {0, false, false, "99999999999", "La cantidad no puede ser mayor que 100,000 kg."},
        {1, true, false, "2", "Este alimento no tiene materia seca; captura su cantidad en base húmeda."},
        {0, false, true, "", ""},
        {0, false, true, "12,5", "El precio debe ser un número."},
        {0, false, true, "NaN", "El precio debe ser un número."},
        {0, false, true, "-1", "El precio no puede ser menor que 0."},
        {0, false, true, "1000001", "El precio no puede ser mayor que 1,000,000 $."},
    };
    for (const Caso& c : casos) {
        pantalla->fijarAjusteBS(c.baseSeca);
        const IngredienteDieta antes = *pantalla->filas().at(c.fila)->entrada()->ingrediente;
        if (c.precio) {
            iniciarSinEsperar(pantalla->cambiarPrecioAlimento(pantalla->filas().at(c.fila)->entrada()));
            responder(QString::fromUtf8(c.texto));
            ASSERT_TRUE(sinDialogo());
            VentanaPrueba::procesar();
        } else {
            editarCantidad(c.fila, QString::fromUtf8(c.texto));
        }
        EXPECT_EQ(*pantalla->filas().at(c.fila)->entrada()->ingrediente, antes) << c.texto;
        EXPECT_EQ(ultimaBarra(), QString::fromUtf8(c.alerta)) << c.texto;
        if (*c.alerta) {
            EXPECT_EQ(e.marco()->alertas().colorVisible(), QColor::fromRgba(0xFFF44336));
        }
        e.despejarAlertas();
    }
    esperarTarea(pantalla->proveedor()->esperarGuardados());
    EXPECT_EQ(lineas(dietaGuardada()), guardadas);
}

TEST_F(LineasDietaPrueba, CancelarNoCambiaLaCantidad) {
    sembrarAlimento("silo", 35);
    abrir(dieta({{"silo", 10}}));
    iniciarSinEsperar(pantalla->cambiarKgAlimento(pantalla->filas().front()->entrada()));
    responder(QStringLiteral("99"), QStringLiteral("Cancelar"));
    ASSERT_TRUE(sinDialogo());
    EXPECT_EQ(pantalla->filas().front()->entrada()->ingrediente->kgBH, 10);
}

TEST_F(LineasDietaPrueba, UnAlimentoEnDosLineasSeEditaYBorraPorLinea) {
    sembrarAlimento("maiz", 88);
    abrir(dieta({{"maiz", 2}, {"maiz", 6}}));
    ASSERT_EQ(pantalla->filas().size(), 2u);
    editarCantidad(1, QStringLiteral("9"));
    const auto& lineas = pantalla->proveedor()->dietaActual().ingredientes;
    EXPECT_EQ(lineas[0]->kgBH, 2);
    EXPECT_EQ(lineas[1]->kgBH, 9);

    iniciarSinEsperar(pantalla->cambiarPrecioAlimento(pantalla->filas().at(0)->entrada()));
    responder(QStringLiteral("4.5"));
    EXPECT_EQ(lineas[0]->costoKg, 4.5);
    EXPECT_EQ(lineas[1]->costoKg, 0);
    EXPECT_EQ(pantalla->filas().at(0)->total(), QStringLiteral("$9.00"));

    auto segunda = pantalla->filas().at(1)->entrada();
    iniciarSinEsperar(pantalla->eliminarAlimento(segunda));
    ASSERT_TRUE(esperarQue([&] { return dialogo() != nullptr; }));
    botonCon(dialogo(), QStringLiteral("Si"))->click();
    ASSERT_TRUE(sinDialogo());
    VentanaPrueba::procesar();
    ASSERT_EQ(pantalla->filas().size(), 1u);
    EXPECT_EQ(pantalla->proveedor()->dietaActual().ingredientes.size(), 1u);
    EXPECT_EQ(pantalla->proveedor()->dietaActual().ingredientes.front()->kgBH, 2);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 1; }));
    EXPECT_EQ(dietaGuardada().ingredientes.front()->kgBH, 2);
}

TEST_F(LineasDietaPrueba, LaFilaSeRefrescaSinReconstruirse) {
    sembrarAlimento("silo", 35);
    abrir(dieta({{"silo", 10}}));
    editorDieta::FilaAlimentoDieta* fila = pantalla->filas().front();
    editarCantidad(0, QStringLiteral("12"));
    EXPECT_EQ(pantalla->filas().front(), fila);
    EXPECT_EQ(fila->cantidad(), QStringLiteral("12.00 kg"));
    EXPECT_EQ(fila->textoRestriccion(), QStringLiteral("Sin restricción"));
}

// A name longer than its room ends in "…" instead of stopping mid-letter at the edge, and
// follows its room when the window is widened and narrowed again.
TEST_F(LineasDietaPrueba, UnNombreLargoTerminaEnPuntosSuspensivos) {
    const std::string largo = "Ensilaje de maiz de planta entera con grano humedo picado fino y reposado en silo de bunker";
    sembrarAlimento(largo, 35);
    abrir(dieta({{largo, 10}}));
    editorDieta::FilaAlimentoDieta* fila = pantalla->filas().front();
    ASSERT_TRUE(fila->nombre().endsWith(QString::fromStdString(largo))) << fila->nombre().toStdString();
    const QString visible = fila->nombreVisible();
    EXPECT_TRUE(visible.endsWith(QChar(0x2026))) << visible.toStdString();
    EXPECT_TRUE(fila->nombre().startsWith(visible.chopped(1))) << visible.toStdString();

    e.ventana->ventana->resize(2400, 720);
    VentanaPrueba::procesar();
    fila = pantalla->filas().front();
    const QString ancho = fila->nombreVisible();
    EXPECT_GT(ancho.size(), visible.size()) << ancho.toStdString();
    EXPECT_TRUE(fila->nombre().startsWith(ancho.endsWith(QChar(0x2026)) ? ancho.chopped(1) : ancho)) << ancho.toStdString();
    e.ventana->ventana->resize(1280, 720);
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->filas().front()->nombreVisible(), visible);
}

// The row draws its name and figures itself: what is drawn still counts as shown, the drawn
// name answers with its tooltip, a click on the amount opens its editor, and Tab walks the
// row's controls in reading order.
TEST_F(LineasDietaPrueba, LaFilaDibujadaSeLeeSeTocaYSeRecorreConTab) {
    sembrarAlimento("silo", 35, true);
    abrir(dieta({{"silo", 10}}));
    editorDieta::FilaAlimentoDieta* fila = pantalla->filas().front();
    ASSERT_FALSE(fila->nombre().isEmpty());
    const QStringList textos = pantalla->textosVisibles();
    for (const QString& t : {fila->nombre(), QStringLiteral("CANTIDAD"), QStringLiteral("10.00 kg"),
                             QStringLiteral("COSTO / KG"), QStringLiteral("Sin restricción")})
        EXPECT_TRUE(textos.contains(t)) << t.toStdString();

    const QPoint centro = fila->rectNombre().center();
    QHelpEvent ayuda(QEvent::ToolTip, centro, fila->mapToGlobal(centro));
    QApplication::sendEvent(fila, &ayuda);
    EXPECT_EQ(QToolTip::text(), fila->nombre());
    QToolTip::hideText();

    std::vector<QWidget*> orden{fila->botonCantidad()};
    QWidget* w = fila->botonCantidad();
    for (int i = 0; i < 100 && orden.size() < 6; ++i) {
        w = w->nextInFocusChain();
        if (fila->isAncestorOf(w) && w->isVisibleTo(fila) && (w->focusPolicy() & Qt::TabFocus)) orden.push_back(w);
    }
    const std::vector<QWidget*> esperado{fila->botonCantidad(), fila->botonPrecio(),   fila->botonMover(),
                                         fila->botonCompartir(), fila->botonEliminar(), fila->botonRestriccion()};
    EXPECT_EQ(orden, esperado);

    QTest::mouseClick(fila->botonCantidad(), Qt::LeftButton);
    responder(QStringLiteral("12"));
    ASSERT_TRUE(sinDialogo());
    VentanaPrueba::procesar();
    EXPECT_EQ(fila->cantidad(), QStringLiteral("12.00 kg"));
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->dietaActual().ingredientes.front()->kgBH, 12);
}

}  // namespace
}  // namespace ralvenix::pruebas
