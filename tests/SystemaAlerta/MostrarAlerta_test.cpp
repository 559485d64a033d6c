// Floating bars: one at a time, in order, each for its time, above the next screen too.
#include <gtest/gtest.h>

#include <functional>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/VentanaPrueba.h"
#include "base/TiempoDeLectura.h"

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

// A bar stays its time, and never less than its text takes to read: another machine's
// notice, often past 150 characters, is not gone after 3 seconds.
TEST(MostrarAlerta, UnaBarraLargaDuraLoQueTardaLeerse) {
    const QString aviso = QStringLiteral(
        "Otro equipo guardó después la dieta «Lactancia de invierno» y quedaron sus valores: Alimento «Maíz "
        "molido», Cantidad: 12.5 kg; Alimento «Pasta de soya», Costo / kg: 8; Peso vivo: 650");
    ASSERT_GT(aviso.size(), 150);
    const struct {
        const char* nombre;
        std::function<void(QWidget*)> mostrar;
        std::chrono::milliseconds tiempo;
    } casos[] = {
        {"corta", [](QWidget* p) { MostrarAlerta::error(p, QStringLiteral("No se pudo guardar.")); },
         std::chrono::milliseconds(3000)},
        {"corta con su tiempo", [](QWidget* p) { MostrarAlerta::exito(p, QStringLiteral("Guardada"), std::chrono::seconds(2)); },
         std::chrono::milliseconds(2000)},
        {"aviso largo", [&](QWidget* p) { MostrarAlerta::info(p, aviso); }, tiempoDeLectura(static_cast<std::size_t>(aviso.size()))},
        {"aviso largo con más tiempo", [&](QWidget* p) { MostrarAlerta::info(p, aviso, std::chrono::seconds(12)); },
         std::chrono::milliseconds(12000)},
    };
    EXPECT_GT(tiempoDeLectura(static_cast<std::size_t>(aviso.size())), std::chrono::seconds(8));
    for (const auto& c : casos) {
        VentanaPrueba v;
        c.mostrar(v.marco);
        EXPECT_EQ(v.marco->alertas().tiempoVisible(), c.tiempo) << c.nombre;
    }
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

// A screen's bottom buttons stay in sight under a bar: it floats above a save button, and
// above a bar drawn as a row of buttons, in a small window and a large one.
TEST(MostrarAlerta, LaBarraNoTapaLosBotonesDeAbajoDeLaPantalla) {
    for (const QSize tamano : {QSize(800, 600), QSize(1280, 720)}) {
        VentanaPrueba v(tamano);
        auto pantalla = std::make_unique<QWidget>();
        QWidget* p = pantalla.get();
        auto* guardar = new QPushButton(QStringLiteral("Guardar"), p);
        auto* navegacion = new QWidget(p);
        ColaAlertas::tratarComoBotones(navegacion);
        v.marco->abrirEncima(std::move(pantalla));
        VentanaPrueba::procesar();
        navegacion->setGeometry(12, p->height() - 76, p->width() - 24, 64);
        guardar->setGeometry(p->width() / 2 - 80, p->height() - 140, 160, 48);
        MostrarAlerta::info(p, QStringLiteral("Otro equipo guardó después la dieta «Lactancia» y quedaron sus valores: "
                                              "peso vivo: 650"));
        VentanaPrueba::procesar();
        QWidget* barra = v.marco->alertas().barra();
        ASSERT_TRUE(barra->isVisible());
        const QRect enVentana(barra->mapTo(v.ventana.get(), QPoint(0, 0)), barra->size());
        for (const QWidget* boton : {static_cast<QWidget*>(guardar), navegacion})
            EXPECT_FALSE(enVentana.intersects(QRect(boton->mapTo(v.ventana.get(), QPoint(0, 0)), boton->size())))
                << tamano.width();
    }
}

// What the user just did is told at once, even behind three long notices from elsewhere;
// the notice it interrupted shows again afterwards.
TEST(MostrarAlerta, ElErrorDeLoQueElUsuarioHizoSeVeDetrasDeTresAvisosLargos) {
    VentanaPrueba v;
    ColaAlertas& cola = v.marco->alertas();
    const QString largo(160, QLatin1Char('x'));
    for (int i = 1; i <= 3; ++i) MostrarAlerta::info(v.marco, QStringLiteral("Aviso %1: ").arg(i) + largo);
    ASSERT_TRUE(cola.textoVisible().startsWith(QStringLiteral("Aviso 1")));
    MostrarAlerta::error(v.marco, QStringLiteral("La cantidad debe ser mayor que 0"));
    EXPECT_EQ(cola.textoVisible(), QStringLiteral("La cantidad debe ser mayor que 0"));
    EXPECT_EQ(cola.colorVisible(), QColor::fromRgba(MostrarAlerta::kRojo));
    EXPECT_EQ(cola.enEspera(), 3u);  // the notice it interrupted, then the other two
    cola.quitarVisible();
    EXPECT_TRUE(cola.textoVisible().startsWith(QStringLiteral("Aviso 1")));
}

// The user puts a bar away: a click on it, its close mark, or Escape while it has the
// keyboard; the next one waiting shows.
TEST(MostrarAlerta, ElUsuarioQuitaLaBarra) {
    const struct {
        const char* nombre;
        std::function<void(QWidget* barra)> quitar;
    } casos[] = {
        {"clic en la barra", [](QWidget* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(30, b->height() / 2)); }},
        {"la marca de cierre", [](QWidget* b) { b->findChild<QToolButton*>()->click(); }},
        {"Escape con el teclado en la barra",
         [](QWidget* b) {
             auto* marca = b->findChild<QToolButton*>();
             marca->setFocus(Qt::TabFocusReason);
             QTest::keyClick(marca, Qt::Key_Escape);
         }},
    };
    for (const auto& c : casos) {
        VentanaPrueba v;
        ColaAlertas& cola = v.marco->alertas();
        MostrarAlerta::exito(v.marco, QStringLiteral("Guardado"));
        MostrarAlerta::info(v.marco, QStringLiteral("Otro aviso"));
        VentanaPrueba::procesar();
        ASSERT_EQ(cola.textoVisible(), QStringLiteral("Guardado")) << c.nombre;
        c.quitar(cola.barra());
        EXPECT_EQ(cola.textoVisible(), QStringLiteral("Otro aviso")) << c.nombre;
        c.quitar(cola.barra());
        EXPECT_EQ(cola.textoVisible(), QString()) << c.nombre;
        EXPECT_FALSE(cola.barra()->isVisible()) << c.nombre;
    }
}

}  // namespace
