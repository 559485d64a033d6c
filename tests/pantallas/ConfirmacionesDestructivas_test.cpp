// Every confirmation of the program whose main button deletes, wipes or cannot be undone,
// opened from its screen as the user opens it: each starts with the focus, and the ring, on
// its safe button, and Enter there closes it with nothing deleted.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "UI/Marco/Marco.h"
#include "UI/Teclado/AnilloFoco.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "modelos/Productores/AnalisisDeDigestion/AnalisisDeDigestion.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/AbrirNuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/NuevaPantallaDieta.h"
#include "pantallas/NuevasPantallas/PantallaProductores.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/PantallaConfiguracion.h"
#include "pantallas/Productores/AccionesDietaProductor.h"
#include "pantallas/Productores/DialogoOpcionesProductor.h"
#include "pantallas/Productores/ListaRegistrosDeCampo.h"
#include "pantallas/Productores/pantalla_productores.h"
#include "pantallas/dietaEditv3/EdicionesLineaClasica.h"
#include "pantallas/apoyo/ResponderDialogo.h"
#include "pantallas/dietaEditv3/apoyo/EntornoDietaClasica.h"
#include "pantallas/screenCopiasDeSeguridad.h"
#include "servicios/herraminetas/Asincronia.h"

namespace ralvenix::pruebas {
namespace {

// One confirmation: how its screen opens it over the environment's window, its safe button,
// and what it would delete, counted.
struct Confirmacion {
    const char* nombre;
    QString seguro;
    std::function<void(EntornoDietaClasica&)> abrir;
    std::function<std::size_t(EntornoDietaClasica&)> contar;
};

std::size_t ninguno(EntornoDietaClasica&) { return 0; }

template <class Pantalla>
Pantalla* abrirPantalla(EntornoDietaClasica& e) {
    auto p = std::make_unique<Pantalla>();
    Pantalla* pantalla = p.get();
    e.e.marco()->abrirEncima(std::move(p));
    return pantalla;
}

Productor productorConRegistros(EntornoDietaClasica& e) {
    Productor p = e.guardarProductor("Rancho El Encino", "p0");
    AnalisisDeDigestion a;
    a.idProductor = p.id;
    a.fecha = FechaHora::local(2025, 3, 7, 9);
    a.corral = "Corral 1";
    esperarTarea(e.isar().createAnalisisDigestion(a));
    return p;
}

pantalla_productores* abrirHub(EntornoDietaClasica& e, int modulo) {
    e.e.sistema().updateProductor(productorConRegistros(e));
    auto* hub = abrirPantalla<pantalla_productores>(e);
    if (modulo != 1) hub->elegirModulo(modulo);
    VentanaPrueba::procesar();
    return hub;
}

// A current-system diet of one line whose feed is stored.
ModeloDieta dietaConUnaLinea(EntornoDietaClasica& e) {
    ModeloAlimentoBase a;
    a.uid = "maiz";
    a.nombre = "Maíz rolado";
    a.componentesNutricionales = {{1, 88}};
    esperarTarea(e.isar().guardarAlimentoBase(a));
    ModeloDieta d;
    d.uid = "d1";
    d.nombre = "Dieta de lactancia";
    d.uidProductor = "p0";
    auto linea = std::make_shared<IngredienteDieta>();
    linea->uidAlimento = "maiz";
    linea->kgBH = 10;
    d.ingredientes.push_back(linea);
    esperarTarea(e.isar().guardarModeloDieta(d));
    return d;
}

// The stored diets that hold a line of that feed.
std::size_t dietasConMaiz(EntornoDietaClasica& e) { return esperarTarea(e.isar().dietasConAlimento("maiz")).size(); }

const std::vector<Confirmacion>& confirmaciones() {
    static const std::vector<Confirmacion> tabla = {
        {"Eliminar productor", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             e.guardarProductor("Rancho", "p1");
             auto* lista = abrirPantalla<PantallaProductores>(e);
             ASSERT_TRUE(esperarQue([lista] { return !lista->cargando(); }));
             iniciarSinEsperar(lista->eliminarProductor(0));
         },
         [](EntornoDietaClasica& e) { return esperarTarea(e.isar().getAllProductores()).size(); }},
        {"Eliminar (alimento propio)", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             ModeloAlimentoBase a;
             a.uid = "propio";
             a.nombre = "Alimento propio";
             a.creacionUsuario = true;
             a.componentesNutricionales = {{1, 88}};
             esperarTarea(e.isar().guardarAlimentoBase(a));
             auto* pagina = abrirPantalla<PantallaVistaAlimentos>(e);
             ASSERT_TRUE(esperarQue([pagina] { return !pagina->ocupado() && !pagina->cargados().empty(); }));
             iniciarSinEsperar(pagina->elegirEnMenu(0, QStringLiteral("eliminar")));
         },
         [](EntornoDietaClasica& e) { return esperarTarea(e.isar().cargarAlimentosBase()).size(); }},
        {"Eliminar Dieta", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             const ModeloDieta d = dietaConUnaLinea(e);
             eliminarDietaProductor(MenuDietaAbierto{e.e.marco(), nullptr, false, {}}, d);
         },
         dietasConMaiz},
        {"Eliminar Análisis", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             abrirHub(e, 6)->listaRegistros()->pedirEliminar(0, false);
             auto* opciones = dynamic_cast<DialogoOpcionesProductor*>(dialogoAbierto(e.e.marco()));
             ASSERT_NE(opciones, nullptr);
             opciones->entrada(QStringLiteral("Eliminar Análisis"))->click();
         },
         [](EntornoDietaClasica& e) {
             return esperarTarea(e.isar().getAllAnalisisDiestionProductor(e.e.sistema().productorEdited().id)).size();
         }},
        {"línea de la dieta", QStringLiteral("No"),
         [](EntornoDietaClasica& e) {
             NuevaPantallaDieta* p = esperarTarea(abrirNuevaPantallaDieta(e.e.marco(), dietaConUnaLinea(e)));
             ASSERT_TRUE(esperarQue([p] { return p->cargaTerminada(); }));
             ASSERT_FALSE(p->proveedor()->alimentos().empty());
             iniciarSinEsperar(p->eliminarAlimento(p->proveedor()->alimentos().front()));
         },
         dietasConMaiz},
        {"¿Quitar este alimento de la dieta? (alimento por llegar)", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             ModeloDieta d = dietaConUnaLinea(e);
             d.ingredientes[0]->uidAlimento = "enCamino";
             esperarTarea(e.isar().guardarModeloDieta(d));
             NuevaPantallaDieta* p = esperarTarea(abrirNuevaPantallaDieta(e.e.marco(), d));
             ASSERT_TRUE(esperarQue([p] { return p->cargaTerminada(); }));
             ASSERT_FALSE(p->proveedor()->lineasEnEspera().empty());
             iniciarSinEsperar(p->quitarLineaFaltante(p->proveedor()->lineasEnEspera().front()));
         },
         [](EntornoDietaClasica& e) { return esperarTarea(e.isar().dietasConAlimento("enCamino")).size(); }},
        {"línea de la dieta clásica", QStringLiteral("No"),
         [](EntornoDietaClasica& e) {
             e.abrir(e.guardarDieta("Clásica", "GL", {EntornoDietaClasica::linea("Maíz", 4, 88, 6)}));
             iniciarSinEsperar(eliminarLineaDieta(e.e.marco(), e.estado, e.estado->alimentosDieta.front()));
         },
         [](EntornoDietaClasica& e) { return e.estado->alimentosDieta.size(); }},
        {"Eliminar (copia de seguridad)", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             abrirPantalla<screenCopiasDeSeguridad>(e)->pedirEliminar("copia1");
         },
         ninguno},
        {"Selecciona una opción (restaurar copia)", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             abrirPantalla<screenCopiasDeSeguridad>(e)->pedirRestaurar(plugins::InstantaneaDocumento{});
         },
         [](EntornoDietaClasica& e) { return esperarTarea(e.isar().getAllProductores()).size(); }},
        {"Copia + (Eliminar)", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             e.guardarProductor("Granja local", "p2");
             abrirPantalla<screenCopiasDeSeguridad>(e)->pedirRestaurar(plugins::InstantaneaDocumento{});
             botonCon(dialogoAbierto(e.e.marco()), QStringLiteral("Copia + (Eliminar)"))->click();
         },
         [](EntornoDietaClasica& e) { return esperarTarea(e.isar().getAllProductores()).size(); }},
        {"Restaurar datos base", QStringLiteral("Cancelar"),
         [](EntornoDietaClasica& e) {
             iniciarSinEsperar(abrirPantalla<PantallaConfiguracion>(e)->_restaurarCatalogos());
         },
         [](EntornoDietaClasica& e) { return esperarTarea(e.isar().cargarAlimentosBase()).size(); }},
    };
    return tabla;
}

// Opens it on a fresh environment, the user having come there with the mouse (the ring then
// shows only because the dialog asks for it), and presses Enter.
void comprobar(const Confirmacion& c) {
    SCOPED_TRACE(c.nombre);
    EntornoDietaClasica e;
    QTest::mouseClick(e.e.marco(), Qt::LeftButton, {}, QPoint(2, 2));
    c.abrir(e);
    ASSERT_NE(dialogoAbierto(e.e.marco()), nullptr);
    const std::size_t antes = c.contar(e);
    // The confirmation, over the options or the choice it was opened from.
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.e.marco())->destructivo(); }));
    DialogoEnVentana* d = dialogoSuperior(e.e.marco());
    QAbstractButton* seguro = botonCon(d, c.seguro);
    ASSERT_NE(seguro, nullptr);
    EXPECT_EQ(d->botonSeguro(), seguro);
    EXPECT_EQ(QApplication::focusWidget(), seguro);
    EXPECT_EQ(controlConAnilloFoco(), seguro);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(esperarCierre(d));
    VentanaPrueba::procesar();
    EXPECT_EQ(c.contar(e), antes);
}

TEST(ConfirmacionesDestructivas, EmpiezanEnSuBotonSeguroYEnterNoEliminaNada) {
    for (const Confirmacion& c : confirmaciones()) comprobar(c);
}

}  // namespace
}  // namespace ralvenix::pruebas
