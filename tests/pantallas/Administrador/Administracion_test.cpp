// The administration screens on an embedded backend with an administrator, a plain account
// and temporary local stores: the lists (pages, soft delete, refusals), the shared feed
// editor and the shared requirement editor (documents written, results, refusals).
#include <gtest/gtest.h>

#include <QLineEdit>

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "UI/Botones/Interruptor.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/WidgetBusquedaConLimitesSimple/WidgetBusquedaAlimentos.h"
#include "UI/WidgetBusquedaConLimitesSimple/WidgetBusquedaRequerimientos.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "base/Consola.h"
#include "pantallas/Administrador/AgregarEditarAlimentoAdmin.h"
#include "pantallas/Administrador/AgregarEditarRequerimientos.h"
#include "UI/Marco/HijosDeTipo.h"
#include "pantallas/restricciones/SeccionCondicion.h"
#include "pantallas/restricciones/CampoNumero.h"
#include "pantallas/Administrador/GestionDeAlimentos.h"
#include "pantallas/Administrador/GestionDeRequerimientos.h"
#include "pantallas/Administrador/InicioAdministrador.h"
#include "pantallas/Administrador/TarjetaGestion.h"
#include "pantallas/apoyo/DocumentosVigilados.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/DialogoSeleccionarCategorias.h"
#include "pantallas/NuevasPantallas/EntradaNutriente.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelesEditorRequerimiento.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/restricciones/TarjetaRestriccion.h"
#include "servicios/api/ApiFirestore.h"
#include "pantallas/NuevasPantallas/catalogos/DescargaCambiosCatalogo.h"
#include "servicios/herraminetas/Asincronia.h"
#include "servicios/providers/ProviderSystem.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

class AdministracionTest : public ::testing::Test {
protected:
    // The catalogue works on the environment, so `e` must stay declared before it: members are
    // built in declaration order and destroyed in reverse.
    AdministracionTest() : catalogo(e) {}

    // Publishes a feed straight to the backend. `valores` keeps the first rows of the nutrient
    // list, so 60 makes a feed that lacks the last ones. The fixed date in 2024 lets a test
    // recognise a date set later by the server.
    void publicarAlimento(const std::string& id, const std::string& nombre, bool eliminado = false,
                          std::size_t valores = 71) {
        ModeloAlimentoBase a;
        a.nombre = nombre;
        a.tipos = {"heno"};
        a.eliminado = eliminado;
        a.fechaActualizacion = FechaHora::utc(2024, 6, 1);
        for (const auto& fila : CatalogoComponentesNutricionales::lista())
            if (a.componentesNutricionales.size() < valores) a.componentesNutricionales.push_back({fila.id, 1.0});
        catalogo.publicarAlimento(id, a);
    }
    // Reads the stored document from the backend, past the screens and their lists, with whichever
    // account is signed in at that moment.
    Mapa documento(const std::string& ruta) {
        return esperarTarea(e.cliente.baseDatos().documento(ruta).obtener()).datos;
    }
    template <class P>
    P* abrir(std::unique_ptr<P> pantalla) {
        // The pointer is taken before the move because the frame then owns the screen. It is valid
        // until the screen is closed.
        P* p = pantalla.get();
        e.marco()->abrirEncima(std::move(pantalla));
        VentanaPrueba::procesar();
        return p;
    }
    // Waits for the page being loaded, then lets the window lay out its rows. A failed ASSERT here
    // ends this helper, not the test that called it.
    void esperarLista(ListaPaginada* l) {
        ASSERT_TRUE(esperarQue([l] { return !l->paginador().ocupado(); }));
        VentanaPrueba::procesar();
    }
    // The dialog opens some time after the action that asks for it, so it is awaited before its
    // button is looked up.
    void responderDialogo(const QString& boton) {
        ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
        botonCon(dialogoSuperior(e.marco()), boton)->click();
        VentanaPrueba::procesar();
    }
    // Signs in on the same client, so whatever the test does afterwards, reads included, runs as
    // the plain account. Anything that needs the administrator has to be published before.
    void entrarComoCuentaComun() {
        e.crearCuenta("beto@ejemplo.com", "Clave123", "Beto");
        esperarTarea(e.cliente.autenticacion->iniciarSesion("beto@ejemplo.com", "Clave123"));
    }
    QString alerta() const { return e.marco()->alertas().textoVisible(); }
    // Bars wait their turn: waits until one that begins with `inicio` shows.
    bool alertaQueEmpieza(const QString& inicio) {
        return esperarQue([&] { return alerta().startsWith(inicio); }, 15000);
    }
    // As the user's typing reaches the page: the text and its edit signal.
    static void escribirNombre(AgregarEditarRequerimientos* p, const QString& nombre) {
        // setText does not emit textEdited, which Qt keeps for the user's typing, so the signal is
        // sent by hand.
        p->paneles().campoNombre()->setText(nombre);
        emit p->paneles().campoNombre()->textEdited(nombre);
    }
    void cerrar(QWidget* pantalla) {
        cerrarPantalla(pantalla);
        // Deferred deletions would otherwise wait for the event loop. Running them now means the
        // screen is gone when this returns, so its pointer must not be used again.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VentanaPrueba::procesar();
    }

    EntornoPantallas e;
    CatalogoCompartidoDePrueba catalogo;
};

// The spaces at the end of the card's title and at the start of the heading are part of the
// expected texts.
TEST_F(AdministracionTest, InicioAbreAmbasListas) {
    auto* inicio = abrir(std::make_unique<InicioAdministrador>());
    ASSERT_EQ(inicio->tarjetas().size(), 2u);
    EXPECT_EQ(inicio->tarjetas()[0]->titulo(), QStringLiteral("Gestion de Alimentos "));
    EXPECT_TRUE(textosDe(inicio).contains(QStringLiteral(" Pantalla Administrador")));
    inicio->tarjetas()[1]->tocar();
    VentanaPrueba::procesar();
    EXPECT_NE(dynamic_cast<GestionDeRequerimientos*>(e.marco()->pantallaActual()), nullptr);
    // The first card belongs to the start screen, which has to be on top again before it is
    // tapped.
    cerrar(e.marco()->pantallaActual());
    inicio->tarjetas()[0]->tocar();
    VentanaPrueba::procesar();
    EXPECT_NE(dynamic_cast<GestionDeAlimentos*>(e.marco()->pantallaActual()), nullptr);
}

TEST_F(AdministracionTest, ListaDeAlimentosPaginaYEliminaSoloConLaMarca) {
    char nombre[32];
    for (int i = 0; i < 45; ++i) {
        // The two-digit number makes the order by name match the order by number: "Alimento 02"
        // comes before "Alimento 10", which would not hold without the zero.
        std::snprintf(nombre, sizeof nombre, "Alimento %02d", i);
        publicarAlimento("a" + std::to_string(i), nombre);
    }
    // This forty-sixth feed is marked as deleted, so it must not be counted: the last page has to
    // stop at 45.
    publicarAlimento("borrado", "Alimento borrado", true);
    auto* g = abrir(std::make_unique<GestionDeAlimentos>());
    WidgetBusquedaAlimentos* l = g->lista();
    esperarLista(l);
    EXPECT_EQ(l->filasMostradas(), 20);
    EXPECT_TRUE(l->indicadorVisible());
    // Pages hold 20 rows: the first shows 20, the second brings them to 40 and the third adds the
    // 5 that remain. The indicator goes away once nothing is left to load.
    for (int esperado : {40, 45}) {
        esperarTarea(l->cargarMas());
        EXPECT_EQ(l->filasMostradas(), esperado);
    }
    EXPECT_FALSE(l->indicadorVisible());

    const Mapa antes = documento("databaseAlimentos/a0");
    // The deletion waits for an answer to its dialog, and only the test can give it, so waiting
    // here would never end.
    iniciarSinEsperar(l->eliminar("a0", "Alimento 00"));
    responderDialogo(QStringLiteral("Eliminar"));
    esperarLista(l);
    Mapa despues = documento("databaseAlimentos/a0");
    EXPECT_TRUE(despues.buscar("eliminado")->comoBooleano());
    // Has to be an ASSERT, because the next line reads the value as a time stamp.
    ASSERT_TRUE(despues.buscar("fechaActualizacion")->esMarcaTiempo());
    EXPECT_GT(despues.buscar("fechaActualizacion")->comoMarcaTiempo().aFechaHora(), FechaHora::utc(2025, 1, 1));
    // Exactly those two fields changed.
    Mapa resto = antes;
    // Builds the expected document from the earlier one, taking the new date from the result
    // because the server sets it. Any other field touched by the deletion breaks the equality.
    resto.poner("eliminado", true);
    resto.poner("fechaActualizacion", *despues.buscar("fechaActualizacion"));
    EXPECT_EQ(despues, resto);
    // The list went back to its first page: from 45 rows it shows 20 again, and the feed after the
    // deleted one is now at the top.
    EXPECT_EQ(l->filasMostradas(), 20);
    EXPECT_EQ(l->service().items().front().nombre, "Alimento 01");

    // A dismissed dialog changes nothing.
    iniciarSinEsperar(l->eliminar("a1", "Alimento 01"));
    responderDialogo(QStringLiteral("Cancelar"));
    EXPECT_FALSE(documento("databaseAlimentos/a1").buscar("eliminado")->comoBooleano());
}

TEST_F(AdministracionTest, BusquedaTecleadaYAnchosDeFila) {
    publicarAlimento("m1", "Maíz molido");
    publicarAlimento("h1", "Heno de avena");
    auto* g = abrir(std::make_unique<GestionDeAlimentos>());
    WidgetBusquedaAlimentos* l = g->lista();
    esperarLista(l);
    // The search ignores the outer spaces and the case, so this finds "Maíz molido" and leaves the
    // hay out.
    l->escribirBusqueda(QStringLiteral(" maíz "));
    EXPECT_TRUE(l->busquedaPendiente());
    // Typing only schedules the search, so both the delay and the load that follows must be over.
    // Checking the load alone could pass before the search had begun.
    ASSERT_TRUE(esperarQue([l] { return !l->busquedaPendiente() && !l->paginador().ocupado(); }));
    VentanaPrueba::procesar();
    EXPECT_EQ(l->filasMostradas(), 1);
    EXPECT_TRUE(l->filasEnLinea());
    // This width falls between the two limits, which shows that the rows stack before the headings
    // disappear.
    e.ventana->ventana->resize(800, 720);
    VentanaPrueba::procesar();
    EXPECT_FALSE(l->filasEnLinea());
    EXPECT_TRUE(l->encabezadosVisibles());  // 778–848: headings over stacked rows
    e.ventana->ventana->resize(700, 720);
    VentanaPrueba::procesar();
    EXPECT_FALSE(l->encabezadosVisibles());
}

// Beside the title the search field keeps its width; once the header stacks under a
// narrower window it takes the whole width, the kit's field (feeds) as the plain one
// (requirements).
TEST_F(AdministracionTest, ElBuscadorTomaTodoElAnchoCuandoLaCabeceraSeApila) {
    const auto comprobar = [this](ListaPaginada* l, int enFila) {  // `enFila`: its width beside the title
        esperarLista(l);
        // The wide size comes back at the end to show that the field shrinks again after having
        // been stretched.
        for (const auto& [ancho, alto] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1280, 720}}) {
            SCOPED_TRACE(ancho);
            e.ventana->ventana->resize(ancho, alto);
            VentanaPrueba::procesar();
            if (ancho >= ListaPaginada::kAnchoBuscadorEnFila) {
                EXPECT_LE(l->buscador()->width(), enFila);  // the kit's is at most that wide
            } else {
                EXPECT_GT(l->buscador()->width(), 600);
            }
        }
    };
    auto* alimentos = abrir(std::make_unique<GestionDeAlimentos>());
    comprobar(alimentos->lista(), 300);
    cerrar(alimentos);
    auto* requerimientos = abrir(std::make_unique<GestionDeRequerimientos>());
    comprobar(requerimientos->lista(), 350);
}

// Each heading stands exactly over its column in the one-line rows, whatever the texts of
// the cells and with the scroll bar taking its width from the rows.
TEST_F(AdministracionTest, LosEncabezadosCaenSobreSusColumnas) {
    // The 25 entries overfill the area, so the vertical scroll bar appears. Long and short names
    // alternate to show that the text of a cell does not move its column.
    for (int i = 0; i < 25; ++i) {
        publicarAlimento("a" + std::to_string(i), i % 2 ? "Heno" : "Ensilaje de maíz de planta entera con mazorca " + std::to_string(i));
        ModeloRequerimiento r;
        r.nombre = i % 2 ? "Vacas" : "Vaquillas de reemplazo en desarrollo " + std::to_string(i);
        r.uid = "r" + std::to_string(i);
        catalogo.publicarRequerimiento(r.uid, r);
    }
    const auto comprobar = [](ListaPaginada* l, const std::vector<QString>& encabezados) {
        // These two checks are preconditions: without one-line rows, or without the bar taking up
        // width, the comparison below would not test what it is meant to. A failure leaves the
        // lambda only.
        ASSERT_TRUE(l->filasEnLinea());
        ASSERT_TRUE(l->areaFilas()->verticalScrollBar()->isVisible());
        for (QFrame* fila : l->areaFilas()->widget()->findChildren<QFrame*>(QStringLiteral("filaLista"))) {
            for (std::size_t i = 0; i < encabezados.size(); ++i) {
                SCOPED_TRACE(encabezados[i].toStdString());
                QLabel* encabezado = nullptr;
                // Headings are found by their text, so each must be spelled exactly as shown, and
                // its place in the list given must match the column's place in the row's layout.
                for (QLabel* x : l->findChildren<QLabel*>())
                    if (x->text() == encabezados[i]) encabezado = x;
                ASSERT_NE(encabezado, nullptr);
                const QRect celda = fila->layout()->itemAt(static_cast<int>(i))->geometry();
                // Both positions are converted to the list's coordinates, since the heading and
                // the cell have different parents. One pixel of difference is allowed for
                // rounding.
                EXPECT_NEAR(encabezado->mapTo(l, QPoint(0, 0)).x(), fila->mapTo(l, celda.topLeft()).x(), 1);
                EXPECT_NEAR(encabezado->width(), celda.width(), 1);
            }
        }
    };
    auto* alimentos = abrir(std::make_unique<GestionDeAlimentos>());
    esperarLista(alimentos->lista());
    comprobar(alimentos->lista(), {QStringLiteral("NOMBRE"), QStringLiteral("TIPOS"), QStringLiteral("ACTUALIZACIÓN"),
                                   QStringLiteral("OPCIONES")});
    cerrar(alimentos);
    auto* requerimientos = abrir(std::make_unique<GestionDeRequerimientos>());
    esperarLista(requerimientos->lista());
    comprobar(requerimientos->lista(), {QStringLiteral("NOMBRE"), QStringLiteral("TIPO"), QStringLiteral("RESTRICCIONES"),
                                        QStringLiteral("ACTUALIZACIÓN")});
}

TEST_F(AdministracionTest, UnaCuentaComunVeLaNegativaYNoCambiaNada) {
    // Published while the administrator is still signed in; the account that signs in next may
    // read the feed but not change it.
    publicarAlimento("a1", "Alfalfa");
    entrarComoCuentaComun();
    auto* g = abrir(std::make_unique<GestionDeAlimentos>());
    WidgetBusquedaAlimentos* l = g->lista();
    esperarLista(l);
    const Mapa antes = documento("databaseAlimentos/a1");
    iniciarSinEsperar(l->eliminar("a1", "Alfalfa"));
    responderDialogo(QStringLiteral("Eliminar"));
    ASSERT_TRUE(alertaQueEmpieza(QStringLiteral("No fue posible eliminar: ")));
    // The refusal has to leave the document identical, date included, not merely unmarked as
    // deleted.
    EXPECT_EQ(documento("databaseAlimentos/a1"), antes);

    // The feed editor: the refusal with its reason, the edits kept, nothing written.
    std::optional<bool> resultado;
    auto* editor = abrir(AgregarEditarAlimentoAdmin::crear(enumTipoEdicionAlimento::editar, l->service().items()[0],
                                                           [&](bool r) { resultado = r; }));
    // The keys go after the text already there, giving "Alfalfa nueva". The same text must still
    // be in the field after the refusal.
    QTest::keyClicks(editor->campoNombre()->edicion(), QStringLiteral(" nueva"));
    esperarTarea(editor->guardar());
    EXPECT_FALSE(editor->ocupado());
    EXPECT_TRUE(alertaQueEmpieza(QStringLiteral("No fue posible actualizar el alimento: sin permiso")));
    EXPECT_EQ(editor->campoNombre()->edicion()->text(), QStringLiteral("Alfalfa nueva"));
    EXPECT_EQ(documento("databaseAlimentos/a1"), antes);
    // Closing is what delivers the result here, and it is false because no save succeeded.
    cerrar(editor);
    EXPECT_EQ(resultado, false);

    // The requirement editor likewise.
    auto* req = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::agregar, std::nullopt));
    escribirNombre(req, QStringLiteral("Ovejas"));
    esperarTarea(req->guardar());
    EXPECT_TRUE(alertaQueEmpieza(QStringLiteral("No fue posible guardar el requerimiento: sin permiso")));
    // The editor picks the uid before saving, so the test knows exactly which document must not
    // exist.
    EXPECT_FALSE(esperarTarea(e.cliente.baseDatos().documento("databaseRequerimientos/" + req->copia().uid).obtener()).existe);
}

TEST_F(AdministracionTest, EditorDeAlimentoNuevoYEditado) {
    // New: not the user's own, 71 values, server time, id = uid.
    bool resultado = false;
    auto* nuevo = abrir(AgregarEditarAlimentoAdmin::crear(enumTipoEdicionAlimento::agregar, std::nullopt,
                                                          [&](bool r) { resultado = r; }));
    EXPECT_EQ(nuevo->cantidadEntradas(), 71u);
    // Taken before the save, since a successful save of a new feed may close the editor; the
    // document is then looked up by this uid.
    const std::string uid = nuevo->alimento().uid;
    QTest::keyClicks(nuevo->campoNombre()->edicion(), QStringLiteral("Sorgo"));
    // The chooser waits for the user, so it is started without waiting and answered through its
    // own chip and button.
    iniciarSinEsperar(nuevo->elegirCategorias());
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    auto* d = dynamic_cast<DialogoSeleccionarCategorias*>(dialogoSuperior(e.marco()));
    d->chip(QStringLiteral("Sorgo"))->click();
    botonCon(d, QStringLiteral("Guardar"))->click();
    VentanaPrueba::procesar();
    iniciarSinEsperar(nuevo->guardar());
    // The callback reports true after the save has succeeded, so the document can be read from
    // here on.
    ASSERT_TRUE(esperarQue([&] { return resultado; }));
    const Mapa doc = documento("databaseAlimentos/" + uid);
    EXPECT_FALSE(doc.buscar("creacionUsuario")->comoBooleano());
    EXPECT_FALSE(doc.buscar("eliminado")->comoBooleano());
    EXPECT_EQ(doc.buscar("tipoAlimento")->comoTexto(), "alimento");
    EXPECT_EQ(doc.buscar("uid")->comoTexto(), uid);
    EXPECT_EQ(doc.buscar("componentesNutricionales")->comoLista().size(), 71u);
    EXPECT_TRUE(doc.buscar("fechaActualizacion")->esMarcaTiempo());

    // Edited: a feed lacking rows shows 71 inputs, prints one line, saves them.
    publicarAlimento("corto", "Avena", false, 60);
    ModeloAlimentoBase corto = ModeloAlimentoBase::fromMap(documento("databaseAlimentos/corto"));
    // The published record holds no uid of its own, so the document's id is set by hand; the
    // editor needs it to write back to the same document.
    corto.uid = "corto";
    // Must exist before the editor opens, because the line about the added nutrients is printed
    // while opening.
    CapturaConsola consola;
    std::optional<bool> editado;
    auto* editor = abrir(AgregarEditarAlimentoAdmin::crear(enumTipoEdicionAlimento::editar, corto,
                                                           [&](bool r) { editado = r; }));
    EXPECT_EQ(editor->cantidadEntradas(), 71u);
    ASSERT_EQ(consola.lineas().size(), 1u);
    EXPECT_TRUE(consola.lineas()[0].starts_with("Alimento \"Avena\": nutrientes agregados en 0 -> ")) << consola.texto();
    esperarTarea(editor->guardar());
    // Saving an edit leaves the editor open, so a second save on it must work as well. The result
    // is checked once the editor closes, and it is true.
    esperarTarea(editor->guardar());
    EXPECT_TRUE(alertaQueEmpieza(QStringLiteral("Alimento actualizado correctamente")));
    EXPECT_EQ(documento("databaseAlimentos/corto").buscar("componentesNutricionales")->comoLista().size(), 71u);
    cerrar(editor);
    EXPECT_EQ(editado, true);

    std::optional<bool> sinGuardar;
    auto* otro = abrir(AgregarEditarAlimentoAdmin::crear(enumTipoEdicionAlimento::editar, corto,
                                                         [&](bool r) { sinGuardar = r; }));
    // Changes the name without saving, so closing must report false and leave the record passed in
    // as it was.
    otro->campoNombre()->edicion()->setText(QStringLiteral("Cambio sin guardar"));
    cerrar(otro);
    EXPECT_EQ(sinGuardar, false);
    EXPECT_EQ(corto.nombre, "Avena");  // the caller's record changes only by a save
}

TEST_F(AdministracionTest, EditorDeRequerimientos) {
    // Writes pass through a port that can hold them, so that a save is still running when
    // the test presses again, however loaded the machine (a write the backend finishes
    // before the save first waits completes the whole save inside the press).
    auto vigilados = std::make_shared<DocumentosVigilados>(e.cliente.documentos);
    // Replaced before the editor is opened, so that its writes go through the watched port. The
    // lambda shares ownership, which keeps the port alive as long as it is installed.
    puertosPantallas().nube = [vigilados] { return plugins::BaseDatosNube(vigilados); };
    auto* nuevo = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::agregar, std::nullopt));
    const std::string uid = nuevo->copia().uid;
    EXPECT_FALSE(uid.empty());
    // The name is still blank, so this save stops at the message and the same editor goes on being
    // used.
    esperarTarea(nuevo->guardar());
    EXPECT_TRUE(alertaQueEmpieza(QStringLiteral("Agrega un nombre")));
    // The blank name takes the keyboard back: what is typed next goes into it.
    EXPECT_EQ(QApplication::focusWidget(), nuevo->paneles().campoNombre());
    escribirNombre(nuevo, QStringLiteral("Vacas"));
    PanelesEditorRequerimiento& p = nuevo->paneles();
    // Added as 3, 1, 2 so that the order of the cards differs from the order of the ids and a move
    // can be recognised.
    p.agregarRestriccion(3);
    p.agregarRestriccion(1);
    p.agregarRestriccion(2);
    auto t = p.tarjetas();
    ASSERT_EQ(t.size(), 3u);
    // The first card cannot go up and the last cannot go down.
    EXPECT_FALSE(t[0]->botonSubir()->isEnabled());
    EXPECT_TRUE(t[0]->botonBajar()->isEnabled());
    EXPECT_FALSE(t[2]->botonBajar()->isEnabled());
    // id 3: the switch is disabled with its reason.
    auto* solver3 = t[0]->findChild<Interruptor*>(QStringLiteral("interruptorSolver"));
    ASSERT_NE(solver3, nullptr);
    EXPECT_FALSE(solver3->isEnabled());
    EXPECT_TRUE(textosDe(t[0]).contains(QStringLiteral("Se muestra como FDN × factor pefFDN; aún no se optimiza con CBC.")));
    // Moving the first card down swaps it with the next: 3, 1, 2 becomes 1, 3, 2.
    t[0]->botonBajar()->click();
    VentanaPrueba::procesar();
    // The cards are fetched again because the earlier list still has the order from before the
    // move.
    t = p.tarjetas();
    EXPECT_EQ(nuevo->copia().restricciones[0].idNutriente, 1);
    EXPECT_EQ(nuevo->copia().restricciones[1].idNutriente, 3);
    // A colour, and "Sin color".
    auto* color = t[0]->findChild<QComboBox*>(QStringLiteral("desplegableColor"));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->currentText(), QStringLiteral("Sin color"));
    color->setCurrentIndex(11);
    // Changing the index from code does not emit activated, which Qt sends for a choice by the
    // user, so it is sent by hand.
    emit color->activated(11);
    EXPECT_EQ(nuevo->copia().restricciones[0].color, std::optional<std::string>("0xFF8BC34A"));
    // A second press while the first save runs makes no second document.
    vigilados->retenerEscrituras = true;
    auto primera = nuevo->guardar();
    EXPECT_FALSE(nuevo->botonGuardar()->isEnabled());
    esperarTarea(nuevo->guardar());
    EXPECT_EQ(vigilados->escriturasPedidas, 1);
    // The hold must be lifted before waiting for the first save, which could not finish otherwise.
    vigilados->retenerEscrituras = false;
    esperarTarea(std::move(primera));
    EXPECT_EQ(vigilados->escriturasPedidas, 1);
    const auto todos = esperarTarea(e.cliente.baseDatos().coleccion("databaseRequerimientos").obtener());
    ASSERT_EQ(todos.documentos.size(), 1u);
    const Mapa doc = todos.documentos[0].datos;
    EXPECT_EQ(todos.documentos[0].id, uid);
    // Both dates come from the same write, so on a new document they are equal; the edit further
    // down moves the second one alone.
    EXPECT_EQ(doc.buscar("fechaCreacion")->comoMarcaTiempo(), doc.buscar("fechaActualizacion")->comoMarcaTiempo());
    ModeloRequerimiento guardado = ModeloRequerimiento::fromMap(doc);
    EXPECT_EQ(guardado.restricciones[0].color, std::optional<std::string>("0xFF8BC34A"));
    // The restriction on nutrient 3 never had a colour chosen, and it comes back with none instead
    // of a default.
    EXPECT_FALSE(guardado.restricciones[1].color.has_value());

    // Edit: the stored solver choice wins; leaving unsaved changes nothing; a save keeps
    // the creation date.
    guardado.uid = uid;
    guardado.restricciones[1].idNutriente = 3;
    // The first restriction is stored as explicitly left out of the solver. The editor must show
    // its switch off and not fall back to a default for that nutrient.
    guardado.restricciones[0].usoSolverConfigurado = true;
    guardado.restricciones[0].usarEnSolver = false;
    // Written directly, not through the editor, so the editor opened next starts from a known
    // document.
    esperarTarea(e.cliente.baseDatos().documento("databaseRequerimientos/" + uid).establecer(guardado.toMap()));
    const ModeloRequerimiento enLista = guardado;
    {
        auto* editor = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::editar, enLista));
        auto* s = editor->paneles().tarjetas()[0]->findChild<Interruptor*>(QStringLiteral("interruptorSolver"));
        EXPECT_FALSE(s->isChecked());
        // Removes a restriction in the editor and closes without saving. The caller's set must
        // still have its three, so the editor works on a copy.
        editor->paneles().eliminarRestriccion(0);
        cerrar(editor);
    }
    EXPECT_EQ(enLista.restricciones.size(), 3u);
    bool guardadoEdicion = false;
    auto* editor = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::editar, enLista,
                                                                        [&](bool r) { guardadoEdicion = r; }));
    const MarcaTiempo creado = doc.buscar("fechaCreacion")->comoMarcaTiempo();
    // Lets some time pass so that the new date is strictly later than the creation date; the two
    // could otherwise coincide.
    QTest::qWait(5);
    esperarTarea(editor->guardar());
    // A successful save closes the editor, so its pending deletion is run here and the pointer is
    // not used afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardadoEdicion);
    const Mapa editadoDoc = documento("databaseRequerimientos/" + uid);
    ASSERT_TRUE(editadoDoc.buscar("fechaActualizacion")->esMarcaTiempo());
    EXPECT_GT(editadoDoc.buscar("fechaActualizacion")->comoMarcaTiempo().microsegundos(), creado.microsegundos());
    // Compares the instant, not the representation, because the date read back may be expressed in
    // another zone.
    EXPECT_TRUE(FechaHora::desdeMicrosegundos(creado.microsegundos(), true)
                    .mismoInstante(ModeloRequerimiento::fromMap(editadoDoc).fechaCreacion));
}

// At the smallest window both panels stand side by side and every card of the set fits in
// its panel: the longest nutrient name, the catalogue's chips, the arrows, the switch and
// the bin (the panel scrolls vertically only, so anything wider would be cut).
TEST_F(AdministracionTest, EditorDeRequerimientosCabeEnLaVentanaMasPequena) {
    e.ventana->ventana->resize(800, 600);
    auto* editor = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::agregar, std::nullopt));
    PanelesEditorRequerimiento& p = editor->paneles();
    for (std::int64_t id : {1, 2, 3}) p.agregarRestriccion(id);
    VentanaPrueba::procesar();
    const QWidget* panel = p.panelConjunto();
    ASSERT_TRUE(panel->isVisible());
    // Converts the panel's right edge to the editor's coordinates: it must not pass the editor's
    // own edge.
    EXPECT_LE(panel->mapTo(editor, QPoint(panel->width(), 0)).x(), editor->width());
    for (const TarjetaRestriccion* t : p.tarjetas()) {
        SCOPED_TRACE(textosDe(t).value(0).toStdString());
        // The first check shows that the card is not squeezed below the width its contents need,
        // the second that its right edge stays inside the panel. A card could pass either one and
        // still be cut off.
        EXPECT_LE(t->minimumSizeHint().width(), t->width());
        EXPECT_LE(t->mapTo(panel, QPoint(t->width(), 0)).x(), panel->width());
    }
}

// A shared set with a negative, NaN, infinite or absurd bound or penalty is refused with the
// field's message, typed or held by the set, and nothing reaches the cloud.
TEST_F(AdministracionTest, EditorDeRequerimientosRechazaCotasYPenalizacionesInservibles) {
    // The watched port counts the writes asked for, so a refusal can be shown to happen before
    // anything is sent, not just to leave no document.
    auto vigilados = std::make_shared<DocumentosVigilados>(e.cliente.documentos);
    puertosPantallas().nube = [vigilados] { return plugins::BaseDatosNube(vigilados); };
    auto* editor = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::agregar, std::nullopt));
    escribirNombre(editor, QStringLiteral("Vacas"));
    PanelesEditorRequerimiento& p = editor->paneles();
    p.agregarRestriccion(202);
    ASSERT_EQ(p.tarjetas().size(), 1u);
    // Finds a field of the single card by its label, or returns null when none has it; the loop
    // below asserts on that before using it.
    const auto campo = [&](const QString& etiqueta) -> QLineEdit* {
        for (CampoNumero* c : hijosDeTipo<CampoNumero>(p.tarjetas()[0]))
            if (c->etiqueta() == etiqueta) return c->edicion();
        return nullptr;
    };
    const auto escribir = [](QLineEdit* l, const QString& t) {
        l->setText(t);
        emit l->textEdited(t);
    };
    // With this condition the card has the optimal range, the hard limits and both penalties,
    // which are the six fields the cases need.
    p.tarjetas()[0]->seccion()->elegirCondicion(EnumCondicionRestriccion::rangoLimite);
    VentanaPrueba::procesar();
    const struct {
        const char* campo;
        const char* texto;
        const char* mensaje;
    } casos[] = {
        {"Óptimo mínimo", "-5", "PC no puede ser menor que 0."},
        {"Óptimo máximo", "1e30", "PC no puede ser mayor que 1,000%."},
        {"Límite duro mínimo", "NaN", "PC debe ser un número."},
        {"Límite duro máximo", "Infinity", "PC debe ser un número."},
        {"Penalización déficit", "-1", "La penalización no puede ser menor que 0."},
        {"Penalización exceso", "1e30", "La penalización no puede ser mayor que 1,000,000,000."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        QLineEdit* l = campo(QString::fromUtf8(c.campo));
        ASSERT_NE(l, nullptr);
        // Kept so that the field can be restored at the end of the pass. With two bad fields at
        // once, the message might come from the wrong one.
        const QString antes = l->text();
        escribir(l, QString::fromUtf8(c.texto));
        EXPECT_TRUE(textosDe(p.tarjetas()[0]).contains(QString::fromUtf8(c.mensaje)));
        // Clears the messages left over first. Two cases in a row expect the same text, so an old
        // bar could otherwise pass for the new refusal.
        e.despejarAlertas();
        esperarTarea(editor->guardar());
        EXPECT_TRUE(alertaQueEmpieza(QString::fromUtf8(c.mensaje)));
        EXPECT_EQ(vigilados->escriturasPedidas, 0);
        escribir(l, antes);
    }
    // A value the set holds that no field shows (left by code, or by an older program) is
    // refused alike.
    p.tarjetas()[0]->restriccion().rangoLimite->optimo.penalizacionExceso = -3;
    e.despejarAlertas();
    esperarTarea(editor->guardar());
    EXPECT_TRUE(alertaQueEmpieza(QStringLiteral("La penalización no puede ser menor que 0.")));
    EXPECT_EQ(vigilados->escriturasPedidas, 0);
    EXPECT_TRUE(esperarTarea(e.cliente.baseDatos().coleccion("databaseRequerimientos").obtener()).documentos.empty());
}

TEST_F(AdministracionTest, ListaDeRequerimientosEditaYRecarga) {
    ModeloRequerimiento r;
    r.nombre = "Borregos";
    r.uid = "r1";
    catalogo.publicarRequerimiento("r1", r);
    auto* g = abrir(std::make_unique<GestionDeRequerimientos>());
    WidgetBusquedaRequerimientos* l = g->lista();
    esperarLista(l);
    ASSERT_EQ(l->filasMostradas(), 1);
    // Editing a row goes on while the editor is open, so it is started without waiting and the
    // editor is picked up as the current screen.
    iniciarSinEsperar(l->editarFila(0));
    ASSERT_TRUE(esperarQue([this] { return dynamic_cast<AgregarEditarRequerimientos*>(e.marco()->pantallaActual()); }));
    auto* editor = dynamic_cast<AgregarEditarRequerimientos*>(e.marco()->pantallaActual());
    escribirNombre(editor, QStringLiteral("Borregos finos!"));
    iniciarSinEsperar(editor->guardar());
    // The list must reload by itself when the editor reports the save; the test never asks it to.
    ASSERT_TRUE(esperarQue([&] { return l->service().items().size() == 1 && l->service().items()[0].nombre == "Borregos finos!"; }));
    EXPECT_EQ(g->contador(), 0);
}

}  // namespace

namespace {

// What the administrator writes reaches another user's machine through the existing
// downloads by date: the pending changes fetched at start and applied by the update panel,
// and the catalogue pages' buttons.
class PropagacionTest : public AdministracionTest {
protected:
    // Reads the local store and not the backend, so a name appears here only after a download has
    // brought it.
    std::vector<std::string> nombresLocales() {
        std::vector<std::string> r;
        for (const auto& a : esperarTarea(puertosPantallas().isar().cargarAlimentosBase())) r.push_back(a.nombre);
        return r;
    }
    std::vector<std::string> requerimientosLocales() {
        std::vector<std::string> r;
        for (const auto& q : esperarTarea(puertosPantallas().isar().cargarRequerimientosNuevos())) r.push_back(q.nombre);
        return r;
    }
    // As start-up does: the changes after the stored dates, then the panel's apply.
    void arranqueYPanel() {
        // The stored dates decide what is asked for. A store that has never downloaded has none,
        // so the year 2000 stands in and everything published comes down.
        const UserConfig s = *esperarTarea(puertosPantallas().isar().getUserConfig());
        const FechaHora inicio = FechaHora::utc(2000, 1, 1);
        ApiFirestore api(e.cliente.baseDatos());
        auto alimentos = esperarTarea(api.cargarAlimentosBase(s.fechaActualizacionAlimentos.value_or(inicio)));
        auto requerimientos = esperarTarea(api.cargarRequerimientos(s.fechaActualizacionRequerimientos.value_or(inicio)));
        // The changes are moved into the panel's step, which has to accept them before the local
        // names are checked.
        EXPECT_EQ(esperarTarea(catalogos::aplicarCambiosCatalogo(std::move(alimentos), std::move(requerimientos))).estado,
                  enumEstadoRespuesta::aceptada);
    }
    void botones() {
        for (auto cual : {catalogos::CatalogoCompartido::alimentos, catalogos::CatalogoCompartido::requerimientos})
            EXPECT_EQ(esperarTarea(catalogos::descargarCambiosCatalogo(cual)).estado, enumEstadoRespuesta::aceptada);
    }
    // The administrator's three steps on one feed and one set, each followed by `descargar`.
    void recorrer(const std::function<void()>& descargar) {
        catalogo.volverComoAdministrador();
        // Gives the new feed its uid, which stays in `a`: the edit and the deletion below act on
        // that same document.
        ModeloAlimentoBase a = AgregarEditarAlimentoAdmin::configurarAlimentoNuevo(e.cliente.baseDatos());
        a.nombre = "Sorgo";
        a.tipos = {"sorgo"};
        esperarTarea(AgregarEditarAlimentoAdmin::guardarAlimento(e.cliente.baseDatos(), a));
        auto* req = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::agregar, std::nullopt));
        escribirNombre(req, QStringLiteral("Toros"));
        const std::string uidReq = req->copia().uid;
        esperarTarea(req->guardar());
        // The download has to run as the user, since the local store being checked is that user's.
        // Each of the three steps switches accounts in this way.
        catalogo.volverComoUsuario();
        descargar();
        EXPECT_EQ(nombresLocales(), std::vector<std::string>{"Sorgo"});
        EXPECT_EQ(requerimientosLocales(), std::vector<std::string>{"Toros"});

        catalogo.volverComoAdministrador();
        a.nombre = "Sorgo rolado";
        esperarTarea(AgregarEditarAlimentoAdmin::actualizarAlimento(e.cliente.baseDatos(), a));
        ModeloRequerimiento r = ModeloRequerimiento::fromMap(documento("databaseRequerimientos/" + uidReq));
        r.nombre = "Toros finos";
        auto* editor = abrir(std::make_unique<AgregarEditarRequerimientos>(enumTipoEdicionRequerimiento::editar, r));
        esperarTarea(editor->guardar());
        catalogo.volverComoUsuario();
        descargar();
        // Comparing the whole list shows that the edited feed replaced the old one: a second entry
        // under the new name would fail here.
        EXPECT_EQ(nombresLocales(), std::vector<std::string>{"Sorgo rolado"});
        EXPECT_EQ(requerimientosLocales(), std::vector<std::string>{"Toros finos"});

        catalogo.volverComoAdministrador();
        // Both lists are opened before the loop starts, in the order written, so the requirements
        // screen covers the feeds screen while the first deletion runs. The dialog is looked up on
        // the frame, so it is found in either case.
        for (auto* lista : std::initializer_list<ListaPaginada*>{
                 abrir(std::make_unique<GestionDeAlimentos>())->lista(),
                 abrir(std::make_unique<GestionDeRequerimientos>())->lista()}) {
            esperarLista(lista);
            // The cast tells the two lists apart, so that each gets the uid of its own document.
            const std::string uid = dynamic_cast<WidgetBusquedaAlimentos*>(lista) ? a.uid : uidReq;
            iniciarSinEsperar(lista->eliminar(uid, "x"));
            responderDialogo(QStringLiteral("Eliminar"));
            esperarLista(lista);
        }
        catalogo.volverComoUsuario();
        descargar();
        // The deletion only marks the documents, so the download has to bring the marked records
        // too and take their local copies away.
        EXPECT_TRUE(nombresLocales().empty());
        EXPECT_TRUE(requerimientosLocales().empty());
    }
};

// Follows the path taken at start-up, where the changes are fetched by date first and applied as a
// second step.
TEST_F(PropagacionTest, PorLaDescargaDeArranqueYElPanel) {
    catalogo.entrarComoUsuario();
    recorrer([this] { arranqueYPanel(); });
}

// Runs the same three steps through the buttons' download, which fetches and applies in one call
// for each catalogue, so both paths must leave the local store alike.
TEST_F(PropagacionTest, PorLosBotonesDeLasPaginas) {
    catalogo.entrarComoUsuario();
    recorrer([this] { botones(); });
}

}  // namespace
