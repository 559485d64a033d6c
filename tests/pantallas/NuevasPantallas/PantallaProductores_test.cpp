// The producer list and its add dialog on a temporary store and the embedded backend, a
// user signed in: the order and count, the header's form by width, the add dialog's checks
// and its failed store, a delete confirmed, cancelled or dismissed, a producer given a
// cloud id on its first opening, and a theme switch repainting the open list.
#include <gtest/gtest.h>

#include <QListView>
#include <QMenu>


#include "UI/Marco/ColaAlertas.h"
#include "SystemaAlerta/MostrarAlerta.h"
#include "UI/Botones/BotonSimple.h"
#include "UI/Entradas/CampoTexto.h"
#include "apoyo/DietaClasicaDeMuestra.h"
#include "pantallas/NuevasPantallas/DialogoAddProductor.h"
#include "pantallas/NuevasPantallas/PantallaProductores.h"
#include "pantallas/NuevasPantallas/catalogos/EstiloCatalogo.h"
#include "pantallas/NuevasPantallas/productores/DelegadoTarjetaProductor.h"
#include "pantallas/NuevasPantallas/productores/EncabezadoProductores.h"
#include "pantallas/Productores/apoyo/EntornoProductores.h"
#include "pantallas/apoyo/CambioDeCuentaRetenido.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "pantallas/menuScreen.h"
#include "servicios/herraminetas/Asincronia.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class PantallaProductoresTest : public ::testing::Test {
protected:
    PantallaProductores* abrir() {
        auto p = std::make_unique<PantallaProductores>();
        PantallaProductores* pagina = p.get();
        entorno.e.marco()->abrirEncima(std::move(p));
        EXPECT_TRUE(esperarQue([pagina] { return !pagina->cargando(); }));
        VentanaPrueba::procesar();
        return pagina;
    }
    static QStringList nombres(const PantallaProductores* p) {
        QStringList n;
        for (const auto& pr : p->mostrados()) n << QString::fromStdString(pr.nombre.value_or(""));
        return n;
    }
    DialogoAddProductor* abrirDialogoNuevo(PantallaProductores* p) {
        p->botonNuevo()->click();
        EXPECT_TRUE(esperarQue([&] { return dynamic_cast<DialogoAddProductor*>(dialogoSuperior(entorno.e.marco())); }));
        return dynamic_cast<DialogoAddProductor*>(dialogoSuperior(entorno.e.marco()));
    }
    std::size_t productoresGuardados() { return esperarTarea(entorno.isar().getAllProductores()).size(); }

    EntornoProductores entorno;
};

TEST_F(PantallaProductoresTest, OrdenaPorNombreYCuenta) {
    entorno.guardarProductor("beta", "u1", std::string("   "));
    entorno.guardarProductor("Alfa", "u2");
    entorno.guardarProductor("alfa", "u3");
    entorno.guardarProductor(std::nullopt, "u4");
    PantallaProductores* p = abrir();
    EXPECT_EQ(nombres(p), (QStringList{QString(), QStringLiteral("Alfa"), QStringLiteral("alfa"), QStringLiteral("beta")}));
    EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("4 productores registrados"));
    EXPECT_FALSE(p->muestraVacio());
    // Every card is laid out 380 wide with 20 between them.
    const QRect a = p->lista()->visualRect(p->lista()->model()->index(0, 0));
    const QRect b = p->lista()->visualRect(p->lista()->model()->index(1, 0));
    EXPECT_EQ(a.width(), DelegadoTarjetaProductor::kAncho);
    EXPECT_EQ(b.left() - a.right() - 1, 20);
}

// The open list follows the store whichever path writes to it (here the store itself, as a
// share code, a restore or another screen would), without leaving the page.
TEST_F(PantallaProductoresTest, LaListaAbiertaSigueLoQueOtrosCaminosGuardan) {
    PantallaProductores* p = abrir();
    ASSERT_TRUE(p->muestraVacio());
    Productor nuevo;
    nuevo.nombre = "Bosque";
    nuevo = esperarTarea(entorno.isar().createProductor(nuevo));
    ASSERT_TRUE(esperarQue([&] { return nombres(p) == QStringList{QStringLiteral("Bosque")}; }));
    EXPECT_FALSE(p->muestraVacio());
    nuevo.nombre = "Arroyo";
    esperarTarea(entorno.isar().editProductor(nuevo));
    ASSERT_TRUE(esperarQue([&] { return nombres(p) == QStringList{QStringLiteral("Arroyo")}; }));
    esperarTarea(entorno.isar().deleteProductor(nuevo.id));
    ASSERT_TRUE(esperarQue([&] { return p->muestraVacio(); }));
    EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("0 productores registrados"));
}

TEST_F(PantallaProductoresTest, SinProductoresMuestraElAviso) {
    PantallaProductores* p = abrir();
    EXPECT_TRUE(p->muestraVacio());
    EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("0 productores registrados"));
}

TEST_F(PantallaProductoresTest, EncabezadoAngostoHasta900) {
    PantallaProductores* p = abrir();
    const struct {
        int ancho;
        bool angosto;
    } casos[] = {{1280, false}, {901, false}, {900, true}, {600, true}};
    for (const auto& c : casos) {
        entorno.e.ventana->ventana->resize(c.ancho, 720);
        VentanaPrueba::procesar();
        EXPECT_EQ(p->encabezado()->angosto(), c.angosto) << c.ancho;
        EXPECT_EQ(p->encabezado()->botonGestion()->isVisible(), !c.angosto) << c.ancho;
        EXPECT_EQ(p->encabezado()->botonVerDietasClasicas()->isVisible(), c.angosto) << c.ancho;
    }
}

TEST_F(PantallaProductoresTest, ElDialogoNuevoRechazaEntradasMalasYGuardaRecortado) {
    PantallaProductores* p = abrir();
    const int cargas = p->cargasIniciadas();
    DialogoAddProductor* d = abrirDialogoNuevo(p);
    ASSERT_NE(d, nullptr);
    const struct {
        QString nombre;
        QString correo;
        bool acepta;
    } casos[] = {
        {QString(41, QLatin1Char('n')), QString(), false},
        {QString(), QString(), false},
        {QStringLiteral("Rancho"), QStringLiteral("no-es-correo"), false},
    };
    for (const auto& c : casos) {
        d->controladorNombre().fijarTexto(c.nombre);
        d->controladorCorreo().fijarTexto(c.correo);
        d->botonGuardar()->click();
        VentanaPrueba::procesar();
        EXPECT_FALSE(d->cerrado()) << c.nombre.toStdString();
    }
    EXPECT_EQ(productoresGuardados(), 0u);
    // 40 characters of blanks only: accepted, stored empty.
    d->controladorNombre().fijarTexto(QString(40, QLatin1Char(' ')));
    d->controladorCorreo().fijarTexto(QStringLiteral(" ana@rancho.mx "));
    d->controladorTelefono().fijarTexto(QString());
    d->botonGuardar()->click();
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) == nullptr; }));
    ASSERT_TRUE(esperarQue([&] { return !p->cargando() && p->cargasIniciadas() > cargas; }));
    ASSERT_EQ(p->mostrados().size(), 1u);
    const Productor guardado = p->mostrados().front();
    EXPECT_EQ(guardado.nombre, "");
    EXPECT_EQ(guardado.correo, "ana@rancho.mx");
    EXPECT_EQ(guardado.noTelefono, "");
    ASSERT_TRUE(guardado.uid.has_value());
    EXPECT_EQ(guardado.uid->size(), 20u);
    EXPECT_TRUE(esperarQue([&] { return entorno.documentoNube("productores", *guardado.uid).has_value(); }, 10000));
}

TEST_F(PantallaProductoresTest, CancelarTambienRecarga) {
    PantallaProductores* p = abrir();
    const int cargas = p->cargasIniciadas();
    DialogoAddProductor* d = abrirDialogoNuevo(p);
    ASSERT_NE(d, nullptr);
    d->cerrarSinValor();
    EXPECT_TRUE(esperarQue([&] { return p->cargasIniciadas() == cargas + 1 && !p->cargando(); }));
}

TEST_F(PantallaProductoresTest, UnGuardadoFallidoLoDiceYConservaLosTextos) {
    PantallaProductores* p = abrir();
    DialogoAddProductor* d = abrirDialogoNuevo(p);
    ASSERT_NE(d, nullptr);
    d->controladorNombre().fijarTexto(QStringLiteral("Rancho Sur"));
    entorno.romperAlmacen();
    d->botonGuardar()->click();
    ASSERT_TRUE(esperarQue([&] { return !d->guardando(); }));
    EXPECT_FALSE(d->cerrado());
    EXPECT_TRUE(d->botonGuardar()->isEnabled());
    EXPECT_EQ(d->controladorNombre().texto(), QStringLiteral("Rancho Sur"));
    EXPECT_TRUE(entorno.e.marco()->alertas().textoVisible().startsWith(QStringLiteral("No se pudo guardar el productor: ")));
    EXPECT_EQ(entorno.e.marco()->alertas().colorVisible(), QColor::fromRgba(MostrarAlerta::kRojo));
    entorno.repararAlmacen();
    EXPECT_EQ(productoresGuardados(), 0u);
}

TEST_F(PantallaProductoresTest, EliminarConfirmadoQuitaLoLocalYMarcaLaNube) {
    const Productor productor = entorno.guardarProductor("Rancho", "prodUno");
    ASSERT_TRUE(esperarQue([&] { return entorno.documentoNube("productores", "prodUno").has_value(); }, 10000));
    UserDieta clasica = dietaClasicaDeMuestra("Base").dieta;
    clasica.idProductor = productor.id;
    esperarTarea(entorno.isar().createUserDieta(clasica));
    Rumia rumia;
    rumia.idProductor = productor.id;
    rumia.fecha = FechaHora::ahoraUtc();
    rumia = esperarTarea(entorno.isar().createRumia(rumia));
    ASSERT_FALSE(rumia.uid.empty());
    PantallaProductores* p = abrir();

    // Cancelled, then dismissed: nothing deleted and no reload.
    const int cargas = p->cargasIniciadas();
    for (bool cancelar : {true, false}) {
        iniciarSinEsperar(p->eliminarProductor(0));
        ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != nullptr; }));
        auto* dialogo = dialogoSuperior(entorno.e.marco());
        EXPECT_TRUE(textosDe(dialogo).contains(QStringLiteral("¿Deseas eliminar a Rancho?")));
        if (cancelar)
            botonCon(dialogo, QStringLiteral("Cancelar"))->click();
        else
            dialogo->cerrarSinValor();
        VentanaPrueba::procesar();
    }
    EXPECT_EQ(p->cargasIniciadas(), cargas);
    EXPECT_EQ(productoresGuardados(), 1u);

    auto borrado = p->eliminarProductor(0);
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(entorno.e.marco()) != nullptr; }));
    botonCon(dialogoSuperior(entorno.e.marco()), QStringLiteral("Eliminar"))->click();
    // The whole delete, records and all, has ended (the cloud's own delete can empty the list
    // before it); then the list settles on what the store holds.
    esperarTarea(std::move(borrado));
    ASSERT_TRUE(esperarQue([&] { return p->cargasIniciadas() > cargas && !p->cargando() && !p->recargando() && p->muestraVacio(); }));
    EXPECT_TRUE(p->muestraVacio());
    EXPECT_EQ(productoresGuardados(), 0u);
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllDietas()).empty());
    EXPECT_TRUE(esperarTarea(entorno.isar().getAllRumiasProductor(productor.id)).empty());
    EXPECT_TRUE(entorno.marcadoEliminadoEnNube("productores", "prodUno"));
    EXPECT_TRUE(entorno.marcadoEliminadoEnNube("mediciones_rumia", rumia.uid));
}

TEST_F(PantallaProductoresTest, UnProductorSinUidRecibeUnoAlAbrirseYLoConserva) {
    entorno.guardarProductor("Sin uid");
    PantallaProductores* p = abrir();
    iniciarSinEsperar(p->abrirProductor(0));
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<pantalla_productores*>(entorno.e.marco()->pantallaActual()); }));
    const auto guardados = esperarTarea(entorno.isar().getAllProductores());
    ASSERT_EQ(guardados.size(), 1u);
    ASSERT_TRUE(guardados[0].uid.has_value());
    const std::string primero = *guardados[0].uid;
    EXPECT_EQ(primero.size(), 20u);
    EXPECT_EQ(entorno.e.sistema().productorEdited().uid, primero);
    cerrarPantalla(entorno.e.marco()->pantallaActual());
    VentanaPrueba::procesar();
    iniciarSinEsperar(p->abrirProductor(0));
    ASSERT_TRUE(esperarQue([&] { return dynamic_cast<pantalla_productores*>(entorno.e.marco()->pantallaActual()); }));
    EXPECT_EQ(esperarTarea(entorno.isar().getAllProductores())[0].uid, primero);
    EXPECT_EQ(entorno.e.sistema().productorEdited().uid, primero);
}

TEST_F(PantallaProductoresTest, UnaAperturaFallidaLoDice) {
    entorno.guardarProductor("Sin uid");
    PantallaProductores* p = abrir();
    entorno.romperAlmacen();
    iniciarSinEsperar(p->abrirProductor(0));
    ASSERT_TRUE(esperarQue([&] { return !entorno.e.marco()->alertas().textoVisible().isEmpty(); }));
    EXPECT_TRUE(entorno.e.marco()->alertas().textoVisible().startsWith(QStringLiteral("No se pudo abrir el productor: ")));
    EXPECT_EQ(entorno.e.marco()->pantallaActual(), p);
    entorno.repararAlmacen();
}

TEST_F(PantallaProductoresTest, LaPaginaUnoDelMenuSonLosProductores) {
    auto m = std::make_unique<menuScreen>();
    menuScreen* menu = m.get();
    entorno.e.marco()->abrirEncima(std::move(m));
    menu->elegirPagina(1);
    EXPECT_NE(dynamic_cast<PantallaProductores*>(menu->pagina()), nullptr);
}

// A theme switch (the side menu's, while the list is the shell's page) repaints the open
// list at once: its palette and what it shows follow, and back again.
TEST_F(PantallaProductoresTest, UnCambioDeTemaRepintaLaListaAbierta) {
    entorno.guardarProductor("Alfa", "u1");
    auto m = std::make_unique<menuScreen>();
    menuScreen* menu = m.get();
    entorno.e.marco()->abrirEncima(std::move(m));
    auto* lista = dynamic_cast<PantallaProductores*>(menu->pagina());
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(esperarQue([lista] { return !lista->cargando(); }));
    VentanaPrueba::procesar();
    // A point of the page's background beside the only card (above the floating button).
    QWidget* vista = lista->lista()->viewport();
    const QPoint fondo = vista->mapTo(entorno.e.ventana->ventana.get(), QPoint(vista->width() - 8, vista->height() / 3));
    for (bool oscuro : {true, false, true}) {
        SCOPED_TRACE(oscuro);
        entorno.e.sistema().set_theme_bool(oscuro);
        VentanaPrueba::procesar();
        EXPECT_EQ(lista->lista()->palette().color(QPalette::Base), fondoCatalogo(oscuro));
        const QColor pintado = entorno.e.ventana->ventana->grab().toImage().pixelColor(fondo);
        EXPECT_EQ(pintado.lightness() < 128, oscuro) << pintado.name().toStdString();
    }
}

// Right after a signed-in start the store may still be turning to the account when the
// list is built (the store opens on another thread): the list's first read waits for the
// switch, so it shows the account's producers, not those of nobody.
TEST_F(PantallaProductoresTest, LaPrimeraLecturaEsperaAQueElAlmacenSeaDeLaCuenta) {
    entorno.guardarProductor("Bosque", "u1");
    CambioDeCuentaRetenido cambio(entorno.e.sistema().userConfig);

    auto pagina = std::make_unique<PantallaProductores>();
    PantallaProductores* p = pagina.get();
    entorno.e.marco()->abrirEncima(std::move(pagina));
    VentanaPrueba::procesar();
    EXPECT_TRUE(p->cargando());
    cambio.soltar();
    EXPECT_TRUE(esperarQue([p] { return !p->cargando(); }));
    // (The running mirror may have brought its own copy in while the store was nobody's.)
    EXPECT_TRUE(nombres(p).contains(QStringLiteral("Bosque")));
}

}  // namespace
