// The diet editor opened through its opening function on a stored diet: arrangements by
// width, the pending-message layer, key P and the menu.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTest>

#include "apoyo/EsperarTarea.h"
#include "base/Consola.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/CapaMensajeDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EditorDietaPrueba_apoyo.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/EstiloEditorDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaAlimentoDieta.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/FilaLineaFaltante.h"
#include "pantallas/NuevasPantallas/NuevaPantallaDieta/PanelBalance.h"
#include "servicios/baseDeDatos/IsarService.h"
#include "servicios/providers/ProviderSystem.h"

namespace ralvenix::pruebas {
namespace {

using editorDieta::CapaMensajeDieta;
using editorDieta::Disposicion;

class PantallaDietaPrueba : public EditorDietaPrueba {};

// In the dark theme the message reads on the card's own colour: the scroll area holding it
// adds no fill of its own (it drew a black band across the dark card).
TEST(CapaMensajeDieta, ElTextoQuedaSobreElColorDeLaTarjetaEnAmbosTemas) {
    for (const bool oscuro : {false, true}) {
        VentanaPrueba v(QSize(800, 600), oscuro);
        auto cuerpo = std::make_unique<QWidget>();
        QWidget* c = cuerpo.get();
        v.marco->abrirEncima(std::move(cuerpo));
        auto* capa = new CapaMensajeDieta(c, [] {});
        capa->aplicarTema(oscuro);
        capa->mostrar(QStringLiteral("Se quitaron de la dieta los alimentos que ya no existen: Melaza de caña."));
        VentanaPrueba::procesar();
        auto* area = capa->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        const QImage imagen = capa->grab().toImage();
        const QPoint vacio = area->viewport()->mapTo(capa, QPoint(area->viewport()->width() - 4, area->viewport()->height() - 4));
        EXPECT_EQ(imagen.pixelColor(vacio).name(), editorDieta::colorTarjeta(oscuro).name()) << (oscuro ? "dark" : "light");
    }
}

struct CasoAncho {
    int ancho;
    Disposicion disposicion;
    int parteAlimentos;
    bool tituloCompleto;
};

// A button the user can press now, by one of its texts or tooltips (blanks around ignored).
bool botonUsable(QWidget* raiz, const QStringList& nombres) {
    for (QAbstractButton* b : raiz->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(raiz) && b->isEnabled() &&
            (nombres.contains(b->text().trimmed()) || nombres.contains(b->toolTip().trimmed())))
            return true;
    return false;
}

TEST_F(PantallaDietaPrueba, DisposicionPorAnchoDeVentana) {
    sembrarAlimento("maiz", 88);
    abrir(dieta({{"maiz", 10}}));
    const CasoAncho casos[] = {{699, Disposicion::compacta, 16, false}, {700, Disposicion::media, 16, false},
                               {1059, Disposicion::media, 16, false},   {1060, Disposicion::ancha, 16, false},
                               {1100, Disposicion::ancha, 16, false},
                               {1150, Disposicion::ancha, 16, false},   {1151, Disposicion::ancha, 16, true},
                               {1220, Disposicion::ancha, 16, true},    {1221, Disposicion::ancha, 20, true}};
    for (const CasoAncho& c : casos) {
        e.ventana->ventana->resize(c.ancho, 720);
        VentanaPrueba::procesar();
        ASSERT_EQ(pantalla->width(), c.ancho);
        EXPECT_EQ(pantalla->medidas().disposicion, c.disposicion) << c.ancho;
        EXPECT_EQ(pantalla->medidas().parteAlimentos, c.parteAlimentos) << c.ancho;
        const QStringList textos = pantalla->textosVisibles();
        EXPECT_EQ(textos.contains(QStringLiteral(" Agregar alimento ")), c.disposicion == Disposicion::media) << c.ancho;
        EXPECT_EQ(textos.contains(QStringLiteral("Resumen")), c.disposicion == Disposicion::compacta) << c.ancho;
        EXPECT_EQ(textos.contains(QStringLiteral("Alimentos de la dieta")), c.disposicion != Disposicion::compacta)
            << c.ancho;
        // Every width can build a diet: a feed can be added and searched for by nutrient.
        // (The compact summary's feed tools say it shorter.)
        EXPECT_TRUE(botonUsable(pantalla, {QStringLiteral("Agregar alimento"), QStringLiteral("Agregar")})) << c.ancho;
        EXPECT_TRUE(botonUsable(pantalla, {QStringLiteral("Buscar por nutriente"), QStringLiteral("Buscar")})) << c.ancho;
    }
}

TEST_F(PantallaDietaPrueba, LaPaginaAlimentosCompactaEnsanchadaMuestraInformacion) {
    sembrarAlimento("maiz", 88);
    e.ventana->ventana->resize(600, 720);
    abrir(dieta({{"maiz", 10}}));
    pantalla->fijarPagina(editorDieta::kPaginaRestricciones);
    pantalla->fijarPagina(editorDieta::kPaginaAlimentos);
    EXPECT_NE(pantalla->filas().size(), 0u);
    EXPECT_EQ(pantalla->panelBalance() != nullptr, true);  // the compact feed page's "Información"
    e.ventana->ventana->resize(700, 720);
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->currentPage(), editorDieta::kPaginaInformacion);
    ASSERT_NE(pantalla->panelBalance(), nullptr);
    EXPECT_EQ(pantalla->panelBalance()->cantidadFilas(), 55u);
    EXPECT_TRUE(pantalla->textosVisibles().contains(QStringLiteral("Información")));
}

// A line whose feed was deleted shows as such above the others, out of the totals, told
// once in a bar and never in the message layer; "Quitar de la dieta" removes it and stores
// the diet. A line whose feed is not here with no deletion heard (it is on its way from
// another machine) waits for it, below those, its removal asked first, and joins the
// calculation when the feed arrives.
TEST_F(PantallaDietaPrueba, UnaLineaSinAlimentoSeMuestraEliminadaYSeQuitaOEsperaASuAlimento) {
    sembrarAlimento("maiz", 88);
    sembrarAlimento("borrado", 90);
    ASSERT_TRUE(esperarTarea(IsarService(*e.apertura).eliminarAlimentoBase(alimento("borrado"))));
    abrir(dieta({{"maiz", 10}, {"borrado", 3}, {"enCamino", 2}}));
    EXPECT_FALSE(pantalla->proveedor()->mensajeError.has_value());
    EXPECT_FALSE(pantalla->capaMensaje()->isVisible());
    ASSERT_EQ(pantalla->filasFaltantes().size(), 1u);
    // Named by the mark its deletion left.
    EXPECT_EQ(pantalla->filasFaltantes()[0]->titulo(), QStringLiteral("Alimento eliminado · Alimento borrado"));
    EXPECT_EQ(pantalla->filasFaltantes()[0]->detalle(),
              QStringLiteral("3.00 kg · se eliminó y no cuenta en los cálculos."));
    ASSERT_EQ(pantalla->filasEnEspera().size(), 1u);
    EXPECT_EQ(pantalla->filasEnEspera()[0]->titulo(), QStringLiteral("Alimento por llegar"));
    EXPECT_EQ(pantalla->filasEnEspera()[0]->detalle(),
              QStringLiteral("2.00 kg · aún no llega a este equipo; cuenta en los cálculos en cuanto llegue."));
    ASSERT_NE(pantalla->filasEnEspera()[0]->botonQuitar(), nullptr);
    EXPECT_EQ(pantalla->filasEnEspera()[0]->botonQuitar()->text(), QStringLiteral("Quitar de la dieta"));
    EXPECT_EQ(pantalla->filas().size(), 1u);
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgBHTotales, 10);
    EXPECT_EQ(ultimaBarra(), QStringLiteral("Un alimento de esta dieta se eliminó: no cuenta en los cálculos hasta "
                                            "que lo quites de la dieta."));
    pantalla->filasFaltantes()[0]->botonQuitar()->click();
    ASSERT_TRUE(esperarQue([&] { return pantalla->filasFaltantes().empty(); }));
    EXPECT_EQ(pantalla->filas().size(), 1u);
    ASSERT_TRUE(esperarQue([&] { return dietaGuardada().ingredientes.size() == 2u; }));
    EXPECT_EQ(dietaGuardada().ingredientes[0]->uidAlimento, "maiz");
    EXPECT_EQ(dietaGuardada().ingredientes[1]->uidAlimento, "enCamino");

    sembrarAlimento("enCamino", 50, true);
    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2u; }));
    EXPECT_TRUE(pantalla->filasEnEspera().empty());
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgBHTotales, 12);
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgMSTotales, 9.8);
}

// A line whose shared feed this machine has not downloaded: once the shared catalogue
// answers that it holds the feed the line says so, and its "Actualizar Alimentos" downloads
// the catalogue's changes, after which the line joins the calculation.
TEST_F(PantallaDietaPrueba, UnaLineaDeUnAlimentoSinDescargarLoDescargaConSuBoton) {
    sembrarAlimento("maiz", 88);
    // An administrator, on another machine, publishes the soybean meal after this machine's
    // last download.
    plugins::ClienteNube admin = e.clienteDeOtroEquipo();
    e.crearCuenta("admin@ejemplo.com", "Clave123", "Admin");
    e.asignarTipoUsuario(esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123")).uid, "admin");
    esperarTarea(admin.autenticacion->iniciarSesion("admin@ejemplo.com", "Clave123"));
    ModeloAlimentoBase soya = alimento("soya", {{1, 90}});
    soya.nombre = "Pasta de soya";
    soya.fechaActualizacion = FechaHora::ahoraUtc();
    esperarTarea(admin.baseDatos().documento("databaseAlimentos/soya").establecer(soya.toMap()));

    abrir(dieta({{"maiz", 10}, {"soya", 2}}));
    ASSERT_TRUE(esperarQue([&] {
        return pantalla->filasEnEspera().size() == 1u &&
               pantalla->filasEnEspera()[0]->motivo() == MotivoFaltante::sinDescargar;
    }));
    EXPECT_EQ(pantalla->filasEnEspera()[0]->titulo(), QStringLiteral("Alimento sin descargar"));
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgBHTotales, 10);
    BotonSimple* boton = pantalla->filasEnEspera()[0]->botonAccion();
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->text(), QStringLiteral("Actualizar Alimentos"));
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_TRUE(esperarQue([&] { return pantalla->filas().size() == 2u; }));
    EXPECT_TRUE(pantalla->filasEnEspera().empty());
    EXPECT_DOUBLE_EQ(pantalla->proveedor()->kgBHTotales, 12);
    EXPECT_EQ(ultimaBarra().toStdString(), "Datos actualizados correctamente: 1 alimento descargado.");
    EXPECT_TRUE(esperarTarea(IsarService(*e.apertura).obtenerAlimentoPorUid("soya")).has_value());
}

TEST_F(PantallaDietaPrueba, TeclaPImprimeLosAportes) {
    abrir(dieta({}));
    EXPECT_EQ(pantalla->avisoSinAlimentos()->text(), QStringLiteral("Esta dieta no tiene alimentos aun"));
    CapturaConsola consola;
    QKeyEvent p(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    QApplication::sendEvent(pantalla, &p);
    const auto lineas = consola.lineas();
    ASSERT_EQ(lineas.size(), 76u);
    EXPECT_EQ(lineas[1], "══════════ APORTES NUTRICIONALES DE LA DIETA ══════════");
    int componentes = 0;
    for (const auto& l : lineas)
        if (l.rfind("[", 0) == 0) {
            ++componentes;
            EXPECT_NE(l.find(": 0.0 "), std::string::npos) << l;
        }
    EXPECT_EQ(componentes, 71);
    consola.vaciar();
    QKeyEvent conCtrl(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
    QApplication::sendEvent(pantalla, &conCtrl);
    EXPECT_TRUE(consola.lineas().empty());
}

TEST_F(PantallaDietaPrueba, PruebasDeNutrientesSoloParaSuperAdmin) {
    abrir(dieta({}));
    const std::pair<const char*, bool> casos[] = {{" SuperAdmin ", true}, {"super admin", false}, {"free", false}};
    for (const auto& [rol, listada] : casos) {
        // Changed in place: setting a new session record would start the mirror again.
        e.sistema().userConfig.tipoUsuario = rol;
        EXPECT_EQ(pantalla->entradasMenu().contains(QStringLiteral("Pruebas de nutrientes")), listada) << rol;
        EXPECT_EQ(pantalla->entradasMenu().size(), listada ? 5 : 4);
    }
}

TEST_F(PantallaDietaPrueba, UnaEdicionRedibujaUnaVezSinReconstruir) {
    sembrarAlimento("maiz", 88);
    abrir(dieta({{"maiz", 10}}));
    const int antes = pantalla->construcciones();
    pantalla->proveedor()->calcularDieta();  // notifies twice
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->construcciones(), antes);
    // The row form builds the rows again, the page only shows the other view.
    pantalla->alternarVistaCompacta();
    EXPECT_TRUE(pantalla->filas().front()->compacta());
    pantalla->fijarPagina(editorDieta::kPaginaRestricciones);
    EXPECT_TRUE(pantalla->panelRestricciones()->isVisibleTo(pantalla));
    EXPECT_FALSE(pantalla->panelBalance()->isVisibleTo(pantalla));
    EXPECT_EQ(pantalla->construcciones(), antes);
    e.ventana->ventana->resize(1000, 720);
    VentanaPrueba::procesar();
    EXPECT_EQ(pantalla->construcciones(), antes + 1);
}

TEST_F(PantallaDietaPrueba, UnCambioDeDisposicionMueveLosPanelesYLosQueNoCabenEsperan) {
    sembrarAlimento("maiz", 88);
    abrir(dieta({{"maiz", 10}}));
    editorDieta::FilaAlimentoDieta* fila = pantalla->filas().front();
    editorDieta::PanelBalance* balance = pantalla->panelBalance();
    auto* economia = pantalla->tarjetaEconomica();
    e.ventana->ventana->resize(1000, 720);
    VentanaPrueba::procesar();
    ASSERT_EQ(pantalla->medidas().disposicion, Disposicion::media);
    // The same widgets, shown in the new arrangement and still following the state.
    EXPECT_EQ(pantalla->filas().front(), fila);
    EXPECT_EQ(pantalla->panelBalance(), balance);
    EXPECT_EQ(pantalla->tarjetaEconomica(), economia);
    EXPECT_TRUE(fila->isVisibleTo(pantalla));
    EXPECT_TRUE(balance->isVisibleTo(pantalla));
    fila->entrada()->ingrediente->kgBH = 12;
    pantalla->proveedor()->calcularDieta();
    VentanaPrueba::procesar();
    EXPECT_EQ(fila->cantidad(), QStringLiteral("12.00 kg"));
    // The compact summary page has no place for the feed column: it waits hidden, and an
    // edit made meanwhile shows when the feed page brings it back.
    e.ventana->ventana->resize(600, 720);
    VentanaPrueba::procesar();
    EXPECT_FALSE(fila->isVisibleTo(pantalla));
    EXPECT_EQ(pantalla->panelBalance(), balance);
    fila->entrada()->ingrediente->kgBH = 14;
    pantalla->proveedor()->calcularDieta();
    VentanaPrueba::procesar();
    pantalla->fijarPagina(editorDieta::kPaginaAlimentos);
    VentanaPrueba::procesar();
    ASSERT_EQ(pantalla->filas().size(), 1u);
    EXPECT_EQ(pantalla->filas().front(), fila);
    EXPECT_TRUE(fila->isVisibleTo(pantalla));
    EXPECT_EQ(fila->cantidad(), QStringLiteral("14.00 kg"));
    EXPECT_EQ(pantalla->tarjetaEconomica(), nullptr);
}

}  // namespace
}  // namespace ralvenix::pruebas

namespace ralvenix::pruebas {
namespace {

// A store whose reads fail as a broken database would.
class AlmacenQueFalla : public AlmacenDietaNuevo {
public:
    QCoro::Task<std::vector<ModeloAlimentoBase>> obtenerAllAlimentosDeDieta(
        std::vector<std::shared_ptr<IngredienteDieta>>) override {
        throw std::runtime_error("disco dañado");
        co_return {};
    }
    QCoro::Task<std::optional<ModeloAlimentoBase>> obtenerAlimentoPorUid(std::string) override { co_return {}; }
    QCoro::Task<std::optional<std::string>> guardarModeloDieta(ModeloDieta&) override { co_return {}; }
    QCoro::Task<bool> guardarAlimentoBase(ModeloAlimentoBase&) override { co_return true; }
};

TEST(PantallaDietaCarga, UnaCargaFallidaSeDiceEnLaCapaDeMensajes) {
    VentanaPrueba v;
    auto dieta = std::make_shared<ModeloDieta>();
    dieta->ingredientes.push_back(std::make_shared<IngredienteDieta>());
    auto p = std::make_shared<ProviderDietaNuevo>(dieta, std::make_shared<ModeloRequerimiento>(),
                                                  std::make_shared<AlmacenQueFalla>());
    auto pantalla = std::make_unique<NuevaPantallaDieta>(p);
    NuevaPantallaDieta* abierta = pantalla.get();
    v.marco->abrirEncima(std::move(pantalla));
    ASSERT_TRUE(esperarQue([&] { return abierta->cargaTerminada(); }));
    VentanaPrueba::procesar();
    ASSERT_TRUE(p->mensajeError.has_value());
    EXPECT_EQ(p->mensajeError->mensaje, "No se pudo cargar la dieta: disco dañado");
    EXPECT_TRUE(abierta->capaMensaje()->isVisible());
    EXPECT_FALSE(abierta->cargando());
}

}  // namespace
}  // namespace ralvenix::pruebas
