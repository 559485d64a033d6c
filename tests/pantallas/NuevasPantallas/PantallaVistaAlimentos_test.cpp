// The feed catalogue page through the shell, on an embedded backend with the real cloud
// mirror and a temporary store: the search, the count, the card menu only on own feeds, a
// confirmed or dismissed delete, a feed published under a share code, a new feed, the
// download of the shared catalogue's changes and an unreachable backend.
#include <gtest/gtest.h>

#include <QListView>
#include <QMenu>
#include <QScrollBar>

#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "documentosNube/CodigoCompartido.h"
#include "servicios/herraminetas/Asincronia.h"
#include "pantallas/NuevasPantallas/AgregarEditarAlimentoUser.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/PantallaVistaAlimentos.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/NuevasPantallas/apoyo/SubidasAlEspejo.h"
#include "UI/Botones/BotonSimple.h"
#include "pantallas/NuevasPantallas/catalogos/DelegadoTarjetaAlimento.h"
#include "pantallas/NuevasPantallas/catalogos/EncabezadoCatalogo.h"
#include "pantallas/NuevasPantallas/catalogos/ModeloListaAlimentos.h"
#include "pantallas/apoyo/CambioDeCuentaRetenido.h"
#include "pantallas/apoyo/DocumentosInertes.h"
#include "pantallas/apoyo/DocumentosVigilados.h"
#include "pantallas/menuScreen.h"
#include "servicios/api/NubePredeterminada.h"
#include "servicios/providers/ProviderSystem.h"
#include "servicios/sincronizacion/EspejoNube.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

ModeloAlimentoBase alimentoDePagina(std::string uid, std::string nombre, bool propio, bool concentrado = false) {
    ModeloAlimentoBase a;
    a.uid = std::move(uid);
    a.nombre = std::move(nombre);
    a.creacionUsuario = propio;
    a.tipos = {"heno"};
    a.componentesNutricionales = {{1, 90}};
    a.fechaActualizacion = FechaHora::utc(2024, 6, 1);
    if (concentrado) a.convertirEnConcentrado();
    return a;
}

class CuboSinRed : public DocumentosInertes {
public:
    QCoro::Task<std::vector<plugins::InstantaneaDocumento>> consultar(plugins::Consulta) override {
        throw plugins::ErrorNube(plugins::codigoNube::kNoDisponible, "sin red");
        co_return std::vector<plugins::InstantaneaDocumento>{};
    }
};

class PaginaAlimentosTest : public ::testing::Test {
protected:
    PaginaAlimentosTest() : e({1280, 720}, false, true), subidas(e), catalogo(e) {}

    void guardarLocal(ModeloAlimentoBase a) {
        ASSERT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(a)));
    }
    PantallaVistaAlimentos* abrir() {
        auto m = std::make_unique<menuScreen>();
        menu = m.get();
        e.marco()->abrirEncima(std::move(m));
        menu->elegirPagina(0);
        auto* p = dynamic_cast<PantallaVistaAlimentos*>(menu->pagina());
        if (p) esperarQue([p] { return !p->ocupado(); });
        VentanaPrueba::procesar();
        return p;
    }
    std::optional<Mapa> documentoNube(const std::string& id) {
        auto d = esperarTarea(e.cliente.baseDatos().documento(EspejoNube::coleccion(uid, "alimentos") + "/" + id).obtener());
        if (!d.existe) return std::nullopt;
        return d.datos;
    }

    EntornoPantallas e;
    SubidasAlEspejo subidas;
    CatalogoCompartidoDePrueba catalogo;
    std::string uid;
    menuScreen* menu = nullptr;
};

TEST_F(PaginaAlimentosTest, BuscaPorNombreYCuentaLosCargados) {
    uid = catalogo.entrarComoUsuario();
    for (auto [id, nombre] : {std::pair{"a1", "Maíz rolado"}, {"a2", "Heno de alfalfa"}, {"a3", "MAIZ QUEBRADO"}})
        guardarLocal(alimentoDePagina(id, nombre, false));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("3 alimentos registrados"));
    EXPECT_EQ(p->nombresMostrados(), (QStringList{QStringLiteral("Heno de alfalfa"), QStringLiteral("MAIZ QUEBRADO"),
                                                  QStringLiteral("Maíz rolado")}));
    const struct {
        const char* texto;
        QStringList nombres;
    } casos[] = {
        {"  MAÍZ ", {QStringLiteral("Maíz rolado")}},
        {"maiz", {QStringLiteral("MAIZ QUEBRADO")}},
        {"alfa", {QStringLiteral("Heno de alfalfa")}},
        {"trigo", {}},
    };
    for (const auto& c : casos) {
        p->campoBusqueda()->edicion()->clear();
        QTest::keyClicks(p->campoBusqueda()->edicion(), QString::fromUtf8(c.texto));
        EXPECT_EQ(p->nombresMostrados(), c.nombres) << c.texto;
        EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("3 alimentos registrados"));
    }
    EXPECT_TRUE(p->muestraSinResultados());
}

// However narrow the window may get, two cards stand side by side: a small window shows more
// than one card.
TEST_F(PaginaAlimentosTest, DosTarjetasPorFilaEnLaVentanaMasPequena) {
    uid = catalogo.entrarComoUsuario();
    for (auto [id, nombre] : {std::pair{"a1", "Maíz rolado"}, {"a2", "Heno de alfalfa"}, {"a3", "Soya"}})
        guardarLocal(alimentoDePagina(id, nombre, false));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    for (const int ancho : {1280, 800}) {
        e.ventana->ventana->resize(ancho, 600);
        VentanaPrueba::procesar();
        QTest::qWait(50);
        QListView* lista = p->lista();
        const QRect primera = lista->visualRect(lista->model()->index(0, 0));
        const QRect segunda = lista->visualRect(lista->model()->index(1, 0));
        EXPECT_EQ(segunda.top(), primera.top()) << ancho;
        EXPECT_LE(segunda.right(), lista->viewport()->width()) << ancho;
    }
}

TEST_F(PaginaAlimentosTest, SoloLosPropiosTienenMenuYUnBorradoConfirmadoLlegaALaNube) {
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("compartido", "A compartido", false));
    guardarLocal(alimentoDePagina("propio", "B propio", true));
    ASSERT_TRUE(esperarQue([&] { return documentoNube("propio").has_value(); }, 10000));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    QListView* lista = p->lista();
    auto pulsarMenu = [&](int fila) {
        const QRect tarjeta = lista->visualRect(lista->model()->index(fila, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, DelegadoTarjetaAlimento::rectBotonMenu(tarjeta).center());
        VentanaPrueba::procesar();
    };
    pulsarMenu(0);
    EXPECT_EQ(p->menuTarjeta(), nullptr);
    pulsarMenu(1);
    ASSERT_NE(p->menuTarjeta(), nullptr);
    QStringList acciones;
    for (QAction* a : p->menuTarjeta()->actions()) acciones << a->text();
    EXPECT_EQ(acciones, (QStringList{QStringLiteral("Compartir"), QStringLiteral("Editar"), QStringLiteral("Eliminar")}));
    p->menuTarjeta()->close();

    // Cancelled, then dismissed: nothing changes.
    iniciarSinEsperar(p->elegirEnMenu(1, QStringLiteral("eliminar")));
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    EXPECT_TRUE(textosDe(dialogoSuperior(e.marco())).contains(QStringLiteral("¿Deseas eliminar B propio?")));
    botonCon(dialogoSuperior(e.marco()), QStringLiteral("Cancelar"))->click();
    iniciarSinEsperar(p->elegirEnMenu(1, QStringLiteral("eliminar")));
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    dialogoSuperior(e.marco())->cerrarSinValor();
    VentanaPrueba::procesar();
    EXPECT_EQ(p->cargados().size(), 2u);

    iniciarSinEsperar(p->elegirEnMenu(1, QStringLiteral("eliminar")));
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    botonCon(dialogoSuperior(e.marco()), QStringLiteral("Eliminar"))->click();
    ASSERT_TRUE(esperarQue([&] { return !p->ocupado() && p->cargados().size() == 1u; }));
    EXPECT_EQ(p->nombresMostrados(), QStringList{QStringLiteral("A compartido")});
    EXPECT_TRUE(esperarTarea(puertosPantallas().isar().cargarAlimentosBase()).size() == 1u);
    EXPECT_TRUE(esperarQue(
        [&]() -> bool {
            auto d = documentoNube("propio");
            const Valor* eliminado = d ? d->buscar("eliminado") : nullptr;
            return eliminado && eliminado->comoBooleano();
        },
        10000));
}

TEST_F(PaginaAlimentosTest, CompartirPublicaElAlimentoBajoUnCodigoYAvisaUnFallo) {
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("propio", "Heno propio", true));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    auto envio = p->elegirEnMenu(0, QStringLiteral("compartir"));
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }, 10000));
    // The sheet shows the message; the code is its third paragraph.
    QString mensaje;
    for (const QString& t : textosDe(dialogoSuperior(e.marco())))
        if (t.startsWith(QStringLiteral("Te comparto el ingrediente \"Heno propio\""))) mensaje = t;
    const QStringList partes = mensaje.split(QStringLiteral("\n\n"));
    ASSERT_GE(partes.size(), 3) << mensaje.toStdString();
    const std::string codigo = partes[2].toStdString();
    const auto d = esperarTarea(
        e.cliente.baseDatos().documento(std::string(plugins::kColeccionCompartidos) + "/" + codigo).obtener());
    ASSERT_TRUE(d.existe) << codigo;
    EXPECT_EQ(d.datos.buscar("tipo")->comoTexto(), "alimento");
    EXPECT_EQ(d.datos.buscar("creadoPor")->comoTexto(), uid);
    botonCon(dialogoSuperior(e.marco()), QStringLiteral("Cerrar"))->click();
    esperarTarea(std::move(envio));
    EXPECT_TRUE(e.marco()->alertas().textoVisible().isEmpty());

    // An unreachable cloud: nothing is published and the page says why.
    auto vigilados = std::make_shared<DocumentosVigilados>(e.cliente.documentos);
    vigilados->fallarEscrituras = true;
    puertosPantallas().nube = [vigilados] { return plugins::BaseDatosNube(vigilados); };
    esperarTarea(p->elegirEnMenu(0, QStringLiteral("compartir")));
    EXPECT_EQ(dialogoSuperior(e.marco()), nullptr);
    EXPECT_TRUE(e.marco()->alertas().textoVisible().startsWith(QStringLiteral("No se pudo compartir el alimento: ")))
        << e.marco()->alertas().textoVisible().toStdString();
}

TEST_F(PaginaAlimentosTest, UnAlimentoNuevoVaAlFinalYLaCuentaSube) {
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("z", "Zacate", false));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    p->nuevoAlimento();
    auto* editor = dynamic_cast<AgregarEditarAlimentoUser*>(e.marco()->pantallaActual());
    ASSERT_NE(editor, nullptr);
    editor->campoNombre()->controlador().fijarTexto(QStringLiteral("Avena propia"));
    editor->quitarCategoria("x");  // nothing to remove
    iniciarSinEsperar(editor->elegirCategorias());
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    botonCon(dialogoSuperior(e.marco()), QStringLiteral("Avena"))->click();
    botonCon(dialogoSuperior(e.marco()), QStringLiteral("Guardar"))->click();
    VentanaPrueba::procesar();
    esperarTarea(editor->guardar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(e.marco()->pantallaActual(), menu);
    EXPECT_EQ(p->nombresMostrados(), (QStringList{QStringLiteral("Zacate"), QStringLiteral("Avena propia")}));
    EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("2 alimentos registrados"));
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QStringLiteral("Alimento agregado correctamente"));
}

// The page reloads on every write to the feeds, its own new feed's included, and that
// reload may end before or after the editor hands the feed back: either way the new feed
// shows once, at the end.
TEST(ModeloListaAlimentosTest, UnAlimentoNuevoQuedaUnaVezAlFinalLlegueAntesOTrasLaRecarga) {
    const ModeloAlimentoBase zacate = alimentoDePagina("z", "Zacate", false);
    const ModeloAlimentoBase avena = alimentoDePagina("a", "Avena propia", true);
    for (bool recargaPrimero : {true, false}) {
        ModeloListaAlimentos modelo;
        modelo.fijarCargados({zacate});
        const std::vector<ModeloAlimentoBase> recarga{avena, zacate};  // the store's order: by name
        if (recargaPrimero) modelo.fijarCargados(recarga);
        modelo.agregar(avena);
        if (!recargaPrimero) modelo.fijarCargados(recarga);
        ASSERT_EQ(modelo.rowCount(), 2) << recargaPrimero;
        EXPECT_EQ(modelo.alimento(0).nombre, "Zacate") << recargaPrimero;
        EXPECT_EQ(modelo.alimento(1).nombre, "Avena propia") << recargaPrimero;
    }
    // A reload that brings another version is shown as it comes.
    ModeloListaAlimentos modelo;
    modelo.fijarCargados({zacate, avena});
    ModeloAlimentoBase editado = avena;
    editado.fechaActualizacion = FechaHora::utc(2024, 6, 2);
    modelo.fijarCargados({editado, zacate});
    EXPECT_EQ(modelo.alimento(0).nombre, "Avena propia");
}

TEST_F(PaginaAlimentosTest, AlFinalDeLaListaNingunaTarjetaQuedaBajoElBotonFlotante) {
    uid = catalogo.entrarComoUsuario();
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    // 30 cards fill every row whatever the column count (1, 2 or 3), so the last card sits
    // under the button's column.
    std::vector<ModeloAlimentoBase> muchos;
    for (int i = 0; i < 30; ++i)
        muchos.push_back(alimentoDePagina("m" + std::to_string(i), "Alimento " + std::to_string(100 + i), false));
    p->mostrarCargados(std::move(muchos));
    VentanaPrueba::procesar();
    QListView* lista = p->lista();
    QScrollBar* barra = lista->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
    VentanaPrueba::procesar();
    const QRect boton = p->botonNuevo()->geometry();
    const QRect vista(lista->viewport()->mapTo(p, QPoint(0, 0)), lista->viewport()->size());
    auto enPagina = [&](int fila) {
        const QRect celda = lista->visualRect(lista->model()->index(fila, 0));
        return QRect(lista->viewport()->mapTo(p, celda.topLeft()), celda.size());
    };
    EXPECT_TRUE(vista.contains(enPagina(29)));  // the last card is whole on screen
    for (int fila = 0; fila < lista->model()->rowCount(); ++fila)
        EXPECT_FALSE((enPagina(fila) & vista).intersects(boton)) << "fila " << fila;
}

TEST_F(PaginaAlimentosTest, EditarAbreElEditorDeSuTipoYRecargaAlCerrar) {
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("c", "Concentrado propio", true, true));
    guardarLocal(alimentoDePagina("h", "Heno propio", true));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    esperarTarea(p->elegirEnMenu(0, QStringLiteral("editar")));
    ASSERT_NE(dynamic_cast<EditarConcentradoUser*>(e.marco()->pantallaActual()), nullptr);
    cerrarPantalla(e.marco()->pantallaActual());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    esperarTarea(p->elegirEnMenu(1, QStringLiteral("editar")));
    ASSERT_NE(dynamic_cast<AgregarEditarAlimentoUser*>(e.marco()->pantallaActual()), nullptr);
    guardarLocal(alimentoDePagina("n", "Nuevo entre tanto", false));
    cerrarPantalla(e.marco()->pantallaActual());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(esperarQue([&] { return !p->ocupado() && p->cargados().size() == 3u; }));
}

TEST_F(PaginaAlimentosTest, LaDescargaTraeLosCambiosDelAdministrador) {
    catalogo.publicarAlimento("nuevo", alimentoDePagina("", "Nuevo compartido", false));
    catalogo.publicarAlimento("cambiado", alimentoDePagina("", "Cambiado después", false));
    ModeloAlimentoBase retirado = alimentoDePagina("", "Retirado", false);
    retirado.eliminado = true;
    catalogo.publicarAlimento("retirado", retirado);
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("cambiado", "Cambiado antes", false));
    guardarLocal(alimentoDePagina("retirado", "Retirado", false));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nombresMostrados(), (QStringList{QStringLiteral("Cambiado antes"), QStringLiteral("Retirado")}));
    esperarTarea(p->actualizar());
    // Says what it brought.
    EXPECT_EQ(e.marco()->alertas().textoVisible().toStdString(),
              "Datos actualizados correctamente: 2 alimentos descargados y 1 alimento retirado del catálogo.");
    EXPECT_EQ(p->nombresMostrados(),
              (QStringList{QStringLiteral("Cambiado después"), QStringLiteral("Nuevo compartido")}));
    EXPECT_EQ(p->encabezado()->textoCuenta(), QStringLiteral("2 alimentos registrados"));
}

TEST_F(PaginaAlimentosTest, SinRedAvisaElErrorYDejaElAlmacenYSuFecha) {
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("a", "Avena", false));
    PantallaVistaAlimentos* p = abrir();
    ASSERT_NE(p, nullptr);
    fijarDocumentosNube(std::make_shared<CuboSinRed>());
    esperarTarea(p->actualizar());
    EXPECT_TRUE(e.marco()->alertas().textoVisible().startsWith(QStringLiteral("Error al actualizar datos: ")))
        << e.marco()->alertas().textoVisible().toStdString();
    EXPECT_FALSE(esperarTarea(puertosPantallas().isar().getUserConfig())->fechaActualizacionAlimentos.has_value());
    EXPECT_EQ(p->nombresMostrados(), QStringList{QStringLiteral("Avena")});
    EXPECT_FALSE(p->ocupado());
    EXPECT_NE(p->encabezado()->botonDescarga()->isHidden(), true);
}

// Right after a signed-in start the store may still be turning to the account when the page
// is built: its first read waits for the switch, so it shows the account's own feeds (a
// concentrate among them) and not only the shared catalogue.
TEST_F(PaginaAlimentosTest, LaPrimeraLecturaEsperaAQueElAlmacenSeaDeLaCuenta) {
    uid = catalogo.entrarComoUsuario();
    guardarLocal(alimentoDePagina("c", "Concentrado propio", true, true));
    guardarLocal(alimentoDePagina("h", "Heno propio", true));
    CambioDeCuentaRetenido cambio(e.sistema().userConfig);

    auto pagina = std::make_unique<PantallaVistaAlimentos>();
    PantallaVistaAlimentos* p = pagina.get();
    e.marco()->abrirEncima(std::move(pagina));
    VentanaPrueba::procesar();
    EXPECT_TRUE(p->ocupado());
    cambio.soltar();
    EXPECT_TRUE(esperarQue([p] { return !p->ocupado(); }));
    EXPECT_EQ(p->nombresMostrados(), (QStringList{QStringLiteral("Concentrado propio"), QStringLiteral("Heno propio")}));
}

}  // namespace
