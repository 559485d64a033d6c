// Floating bars: one at a time, in order, each for its time, above the next screen too.
#include <gtest/gtest.h>

#include <QLabel>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/VentanaPrueba.h"

using namespace ralvenix;
using pruebas::VentanaPrueba;

namespace {

// Waits for the bar that follows (timers are late on a busy machine, never early).
bool esperarTexto(ColaAlertas& cola, const QString& texto) {
    return QTest::qWaitFor([&] { return cola.textoVisible() == texto; }, 5000);
}

TEST(MostrarAlerta, TresBarrasSeMuestranUnaTrasOtra) {
    VentanaPrueba v;
    ColaAlertas& cola = v.marco->alertas();
    cola.fijarDuracion(std::chrono::milliseconds(150));
    MostrarAlerta::error(v.marco, QStringLiteral("uno"));
    MostrarAlerta::exito(v.marco, QStringLiteral("dos"));
    MostrarAlerta::info(v.marco, QStringLiteral("tres"));
    EXPECT_EQ(cola.textoVisible(), QStringLiteral("uno"));
    EXPECT_EQ(cola.colorVisible(), QColor::fromRgba(MostrarAlerta::kRojo));
    EXPECT_EQ(cola.enEspera(), 2u);
    ASSERT_TRUE(esperarTexto(cola, QStringLiteral("dos")));
    EXPECT_EQ(cola.enEspera(), 1u);
    EXPECT_EQ(cola.colorVisible(), QColor::fromRgba(MostrarAlerta::kVerde));
    ASSERT_TRUE(esperarTexto(cola, QStringLiteral("tres")));
    EXPECT_EQ(cola.enEspera(), 0u);
    EXPECT_EQ(cola.colorVisible(), QColor::fromRgba(MostrarAlerta::kAzul));
    EXPECT_TRUE(esperarTexto(cola, QString()));
}

TEST(MostrarAlerta, DuraTresSegundosPorOmision) {
    VentanaPrueba v;
    EXPECT_EQ(v.marco->alertas().duracion(), std::chrono::milliseconds(3000));
    MostrarAlerta::error(v.marco, QString());  // the icon alone
    EXPECT_TRUE(v.marco->alertas().barra()->isVisible());
}

TEST(MostrarAlerta, UnaBarraDeUnaPantallaQueSeCierraSeVeSobreLaSiguiente) {
    VentanaPrueba v;
    auto primera = std::make_unique<QWidget>();
    QWidget* p = primera.get();
    v.marco->abrirEncima(std::move(primera));
    v.marco->abrirEncima(std::make_unique<QWidget>());
    QWidget* segunda = v.marco->pantallaActual();
    MostrarAlerta::exito(segunda, QStringLiteral("Guardado"));
    cerrarPantalla(segunda);
    VentanaPrueba::procesar();
    EXPECT_EQ(v.marco->pantallaActual(), p);
    EXPECT_EQ(v.marco->alertas().textoVisible(), QStringLiteral("Guardado"));
    EXPECT_TRUE(v.marco->alertas().barra()->isVisible());
}

}  // namespace
