// The user's concentrate editor on an embedded backend and a temporary store: kilograms
// and shares, both decimal marks, the refusals, the ingredient sheet, a deleted ingredient
// and the estimate following the kilograms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>
#include <QScrollArea>
#include <QScrollBar>

#include "UI/Botones/BotonSimple.h"
#include "UI/Decoraciones/BarraSuperior.h"
#include "UI/Dialogos/DialogoMosaicos.h"
#include "UI/Entradas/CampoTexto.h"
#include "UI/Marco/ColaAlertas.h"
#include "UI/apoyo/Inspeccion.h"
#include "apoyo/EsperarTarea.h"
#include "servicios/herraminetas/Asincronia.h"
#include "calculoDieta/AlimentoCompuesto.h"
#include "pantallas/NuevasPantallas/EditarConcentradoUser.h"
#include "pantallas/NuevasPantallas/catalogos/RecetaConcentrado.h"
#include "pantallas/NuevasPantallas/apoyo/CatalogoCompartidoDePrueba.h"
#include "pantallas/apoyo/EntornoPantallas.h"
#include "pantallas/apoyo/VolverYResponder.h"

using namespace ralvenix;
using namespace ralvenix::pruebas;

namespace {

ModeloAlimentoBase ingredienteDeReceta(std::string uid, double ms, double pc, bool concentrado = false) {
    ModeloAlimentoBase a;
    a.uid = uid;
    a.nombre = "Alimento " + uid;
    a.componentesNutricionales = {{1, ms}, {202, pc}};
    if (concentrado) a.convertirEnConcentrado();
    return a;
}

class EditorConcentradoTest : public ::testing::Test {
protected:
    EditorConcentradoTest() {
        for (auto a : {ingredienteDeReceta("maiz", 90, 10), ingredienteDeReceta("soya", 90, 50),
                       ingredienteDeReceta("sorgo", 88, 9), ingredienteDeReceta("otro", 90, 20, true)})
            EXPECT_TRUE(esperarTarea(puertosPantallas().isar().guardarAlimentoBase(a)));
        concentrado = ingredienteDeReceta("conc", 0, 0, true);
        concentrado.nombre = "Mezcla";
        concentrado.creacionUsuario = true;
        concentrado.ingredientesConcentrado = {{"maiz", 60, 3}, {"soya", 40, 5}};
    }
    EditarConcentradoUser* abrir() {
        auto p = std::make_unique<EditarConcentradoUser>(concentrado, [this](std::optional<ModeloAlimentoBase> r) {
            resultado = std::move(r);
        });
        EditarConcentradoUser* r = p.get();
        e.marco()->abrirEncima(std::move(p));
        esperarQue([r] { return r->alimentosCargados(); });
        return r;
    }
    static void escribirKilos(EditarConcentradoUser* p, const std::string& uid, const QString& texto) {
        QLineEdit* campo = p->campoKilos(uid)->edicion();
        campo->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(campo, Qt::Key_Backspace);
        else
            QTest::keyClicks(campo, texto);
    }
    std::optional<ModeloAlimentoBase> guardado() {
        return esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid("conc"));
    }

    EntornoPantallas e;
    ModeloAlimentoBase concentrado;
    std::optional<ModeloAlimentoBase> resultado;
};

TEST_F(EditorConcentradoTest, SesentaCuarentaAbreEnKilosYTresUnoGuardaSetentaYCincoVeinticinco) {
    EditarConcentradoUser* p = abrir();
    EXPECT_EQ(p->campoKilos("maiz")->edicion()->text(), QStringLiteral("60.00"));
    EXPECT_EQ(p->campoKilos("soya")->edicion()->text(), QStringLiteral("40.00"));
    EXPECT_EQ(p->textoLote(), QStringLiteral("100.00 kg en el lote actual"));
    EXPECT_EQ(p->nombresIngredientes(), (QStringList{QStringLiteral("Alimento maiz"), QStringLiteral("Alimento soya")}));
    escribirKilos(p, "maiz", QStringLiteral("3"));
    escribirKilos(p, "soya", QStringLiteral("1"));
    EXPECT_EQ(p->textoLote(), QStringLiteral("4.00 kg en el lote actual"));
    esperarTarea(p->guardar());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(resultado);
    auto g = guardado();
    ASSERT_TRUE(g);
    EXPECT_DOUBLE_EQ(g->ingredientesConcentrado[0].porcentajeBH, 75);
    EXPECT_DOUBLE_EQ(g->ingredientesConcentrado[1].porcentajeBH, 25);
    EXPECT_NEAR(obtenerValorNutriente(*g, 202), 20, 1e-9);  // 0.75 * 10 + 0.25 * 50
    EXPECT_DOUBLE_EQ(concentrado.ingredientesConcentrado[0].porcentajeBH, 60);  // the caller's copy
}

TEST_F(EditorConcentradoTest, ComaYPuntoSonElSeparadorDecimal) {
    EditarConcentradoUser* p = abrir();
    for (const QString& t : {QStringLiteral("2,5"), QStringLiteral("2.5")}) {
        escribirKilos(p, "maiz", t);
        escribirKilos(p, "soya", QStringLiteral("abc"));
        EXPECT_DOUBLE_EQ(p->totalKg(), 2.5) << t.toStdString();
    }
}

// Each amount says under its own field, as it is typed, what its rule refuses; the batch
// leaves out what is no amount.
TEST_F(EditorConcentradoTest, CadaCantidadDiceBajoSuCampoLoQueSuReglaRechaza) {
    EditarConcentradoUser* p = abrir();
    VentanaPrueba::procesar();  // the lines drawn once the feeds loaded are shown
    const struct {
        const char* texto;
        const char* mensaje;  // "" when kept
        double lote;
    } casos[] = {
        {"2,5", "", 42.5},
        {"-2", "La cantidad no puede ser menor que 0.", 40},
        {"abc", "La cantidad debe ser un número.", 40},
        {"200000", "La cantidad no puede ser mayor que 100,000 kg.", 40},
        {"100000", "", 100040},
        {"", "", 40},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        escribirKilos(p, "maiz", QString::fromUtf8(c.texto));
        EXPECT_EQ(p->campoKilos("maiz")->mensaje(), QString::fromUtf8(c.mensaje));
        EXPECT_DOUBLE_EQ(p->totalKg(), c.lote);
    }
}

// The back arrow (Escape presses it too) with unsaved changes asks before it drops them; the
// question starts on "Cancelar", so Enter keeps them. Without changes it just closes.
TEST_F(EditorConcentradoTest, VolverConCambiosPreguntaAntesDeDescartarlos) {
    const struct {
        const char* nombre;
        std::function<void(EditarConcentradoUser*)> cambiar;
        const char* respuesta;  // null: no question
        bool cierra;
    } casos[] = {
        {"sin cambios", [](EditarConcentradoUser*) {}, nullptr, true},
        {"kilos escritos, se conservan", [](EditarConcentradoUser* p) { escribirKilos(p, "maiz", QStringLiteral("3")); },
         "Cancelar", false},
        {"kilos escritos, Enter los conserva", [](EditarConcentradoUser* p) { escribirKilos(p, "maiz", QStringLiteral("3")); },
         "Enter", false},
        {"nombre escrito, se descartan",
         [](EditarConcentradoUser* p) { p->campoNombre()->controlador().fijarTexto(QStringLiteral("Otra mezcla")); },
         "Aceptar", true},
        {"ingrediente quitado, se descartan", [](EditarConcentradoUser* p) { p->quitarIngrediente("soya"); }, "Aceptar",
         true},
        {"descripción escrita, se descartan",
         [](EditarConcentradoUser* p) { p->campoDescripcion()->setPlainText(QStringLiteral("Para vacas secas")); },
         "Aceptar", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QPointer<EditarConcentradoUser> p(abrir());
        VentanaPrueba::procesar();
        c.cambiar(p);
        EXPECT_EQ(p->cambiosSinGuardar(), c.respuesta != nullptr);
        volverYResponder(p, e.marco(), c.respuesta);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(p.isNull() || e.marco()->pantallaActual() != p, c.cierra);
        EXPECT_FALSE(guardado());
        if (p && e.marco()->pantallaActual() == p) {
            if (c.respuesta) {
                EXPECT_TRUE(p->cambiosSinGuardar());  // what was typed is still there
            }
            cerrarPantalla(p);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

struct RecetaRechazada {
    const char* nombre;
    const char* maiz;
    const char* soya;
    const char* mensaje;
};

class EditorConcentradoRechazoTest : public EditorConcentradoTest,
                                     public ::testing::WithParamInterface<RecetaRechazada> {};

TEST_P(EditorConcentradoRechazoTest, NoGuardaYDicePorQue) {
    const RecetaRechazada& c = GetParam();
    EditarConcentradoUser* p = abrir();
    p->campoNombre()->controlador().fijarTexto(QString::fromUtf8(c.nombre));
    if (c.maiz) {
        escribirKilos(p, "maiz", QString::fromUtf8(c.maiz));
        escribirKilos(p, "soya", QString::fromUtf8(c.soya));
    } else {
        p->quitarIngrediente("maiz");
        p->quitarIngrediente("soya");
    }
    esperarTarea(p->guardar());
    EXPECT_EQ(e.marco()->alertas().textoVisible(), QString::fromUtf8(c.mensaje));
    EXPECT_FALSE(guardado());
    EXPECT_EQ(e.marco()->pantallaActual(), p);
}

INSTANTIATE_TEST_SUITE_P(Recetas, EditorConcentradoRechazoTest,
                         ::testing::Values(RecetaRechazada{"Mezcla", "0", "0", catalogos::kRecetaIncompleta},
                                           RecetaRechazada{"   ", "3", "1", catalogos::kRecetaIncompleta},
                                           RecetaRechazada{"Mezcla", nullptr, nullptr, catalogos::kRecetaIncompleta},
                                           RecetaRechazada{"Mezcla", "-2", "5", catalogos::kCantidadInvalida},
                                           RecetaRechazada{"Mezcla", "1e400", "1", catalogos::kCantidadInvalida},
                                           RecetaRechazada{"Mezcla", "abc", "1", catalogos::kCantidadInvalida},
                                           RecetaRechazada{"Mezcla", "100001", "1", catalogos::kCantidadInvalida}));

TEST_F(EditorConcentradoTest, LaHojaSoloOfreceAlimentosNuevosQueNoSonConcentrados) {
    EditarConcentradoUser* p = abrir();
    iniciarSinEsperar(p->agregarIngrediente());
    ASSERT_TRUE(esperarQue([&] { return dialogoSuperior(e.marco()) != nullptr; }));
    auto* hoja = dynamic_cast<DialogoMosaicos*>(dialogoSuperior(e.marco()));
    ASSERT_NE(hoja, nullptr);
    ASSERT_EQ(hoja->cantidadMosaicos(), 1);
    EXPECT_EQ(hoja->mosaico(0)->text(), QStringLiteral("Alimento sorgo"));
    hoja->mosaico(0)->click();
    VentanaPrueba::procesar();
    EXPECT_EQ(p->nombresIngredientes().size(), 3);
    EXPECT_EQ(p->campoKilos("sorgo")->edicion()->text(), QStringLiteral("0.00"));
}

// Each line in the state of its feed: a deleted one is named, out of the batch and the
// estimate, and a save leaves it out of the recipe (the rest keeps its kilograms); one not
// here (never stored on this machine) is not called deleted, and a save keeps the stored
// values rather than computing them without it.
TEST_F(EditorConcentradoTest, CadaIngredienteEnElEstadoDeSuAlimento) {
    const struct {
        const char* caso;
        bool eliminarSoya;
        std::vector<IngredienteConcentrado> receta;
        QStringList nombres;
        QString detalleSegundo;  // the second line's text after its cost
        QString lote;
        QString teselaPc;
        std::vector<std::string> guardadas;  // the saved recipe's feeds
        double pcGuardado;
    } casos[] = {
        // Cases in this order: the first leaves soya as it is.
        {"por llegar", false, {{"maiz", 60, 3}, {"lejano", 40, 5}},
         {QStringLiteral("Alimento maiz"), QStringLiteral("Alimento por llegar")},
         QStringLiteral("aún no llega a este equipo; el concentrado conserva sus valores guardados hasta que llegue."),
         QStringLiteral("100.00 kg en el lote actual"), QStringLiteral("PC 33.00"), {"maiz", "lejano"}, 33},
        {"eliminado", true, {{"maiz", 60, 3}, {"soya", 40, 5}},
         {QStringLiteral("Alimento maiz"), QStringLiteral("Alimento eliminado · Alimento soya")},
         QStringLiteral("se eliminó: el concentrado se calcula sin él y el resto conserva sus kg."),
         QStringLiteral("60.00 kg en el lote actual"), QStringLiteral("PC 10.00"), {"maiz"}, 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.eliminarSoya) {
            ASSERT_TRUE(esperarTarea(puertosPantallas().isar().eliminarAlimentoBase(ingredienteDeReceta("soya", 90, 50))));
        }
        concentrado.uid = std::string("conc ") + c.caso;
        concentrado.ingredientesConcentrado = c.receta;
        concentrado.componentesNutricionales = {{1, 90}, {202, 33}};  // the stored values
        EditarConcentradoUser* p = abrir();
        EXPECT_EQ(p->nombresIngredientes(), c.nombres);
        EXPECT_EQ(p->detallesIngredientes().value(1), QStringLiteral("Costo: $5.00/kg · ") + c.detalleSegundo);
        EXPECT_EQ(p->textoLote(), c.lote);
        EXPECT_TRUE(p->teselas().contains(c.teselaPc)) << p->teselas().join(", ").toStdString();
        esperarTarea(p->guardar());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto g = esperarTarea(puertosPantallas().isar().obtenerAlimentoPorUid(concentrado.uid));
        ASSERT_TRUE(g);
        std::vector<std::string> guardadas;
        for (const auto& l : g->ingredientesConcentrado) guardadas.push_back(l.uidAlimento);
        EXPECT_EQ(guardadas, c.guardadas);
        EXPECT_DOUBLE_EQ(g->ingredientesConcentrado[0].porcentajeBH, c.guardadas.size() == 1 ? 100 : 60);
        EXPECT_NEAR(obtenerValorNutriente(*g, 202), c.pcGuardado, 1e-9);
    }
}

// A line whose shared feed this machine has not downloaded reads so once the shared
// catalogue answers, the stored values standing, and offers "Actualizar Alimentos": it
// downloads the catalogue's changes, and the feed joins the recipe and its estimate.
TEST_F(EditorConcentradoTest, UnIngredienteSinDescargarSeDescargaDesdeSuLinea) {
    CatalogoCompartidoDePrueba catalogo(e);
    ModeloAlimentoBase girasol = ingredienteDeReceta("", 91, 34);
    girasol.nombre = "Pasta de girasol";
    girasol.fechaActualizacion = FechaHora::ahoraUtc();
    catalogo.publicarAlimento("girasol", girasol);
    catalogo.entrarComoUsuario();
    concentrado.ingredientesConcentrado = {{"maiz", 60, 3}, {"girasol", 40, 5}};
    concentrado.componentesNutricionales = {{1, 90}, {202, 33}};  // the stored values
    EditarConcentradoUser* p = abrir();
    ASSERT_TRUE(esperarQue([p] { return p->botonDescargar("girasol") != nullptr; }));
    EXPECT_EQ(p->nombresIngredientes().value(1), QStringLiteral("Alimento sin descargar"));
    EXPECT_EQ(p->botonDescargar("girasol")->text(), QStringLiteral("Actualizar Alimentos"));
    EXPECT_EQ(p->botonDescargar("maiz"), nullptr);
    EXPECT_TRUE(p->teselas().contains(QStringLiteral("PC 33.00"))) << p->teselas().join(", ").toStdString();
    QTest::mouseClick(p->botonDescargar("girasol"), Qt::LeftButton);
    ASSERT_TRUE(esperarQue([p] { return p->nombresIngredientes().value(1) == QStringLiteral("Pasta de girasol"); }));
    EXPECT_EQ(p->botonDescargar("girasol"), nullptr);
    EXPECT_FALSE(p->teselas().contains(QStringLiteral("PC 33.00"))) << p->teselas().join(", ").toStdString();
    EXPECT_EQ(e.marco()->alertas().textoVisible().toStdString(), "Datos actualizados correctamente: 1 alimento descargado.");
}

TEST_F(EditorConcentradoTest, ElEstimadoSeMueveConLosKilos) {
    EditarConcentradoUser* p = abrir();
    EXPECT_TRUE(p->teselas().contains(QStringLiteral("PC 26.00"))) << p->teselas().join(", ").toStdString();
    escribirKilos(p, "soya", QStringLiteral("0"));
    EXPECT_TRUE(p->teselas().contains(QStringLiteral("PC 10.00"))) << p->teselas().join(", ").toStdString();
    EXPECT_TRUE(p->teselas().contains(QStringLiteral("MS 90.00")));
}

TEST_F(EditorConcentradoTest, AlFinalNingunIngredienteQuedaBajoElBotonFlotante) {
    for (int i = 0; i < 14; ++i) concentrado.ingredientesConcentrado.push_back({"extra" + std::to_string(i), 0, 1});
    EditarConcentradoUser* p = abrir();
    VentanaPrueba::procesar();
    auto* desplazable = p->findChild<QScrollArea*>();
    ASSERT_NE(desplazable, nullptr);
    QScrollBar* barra = desplazable->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
    VentanaPrueba::procesar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the lines drawn before the feeds loaded
    const QRect boton = p->botonIngrediente()->geometry();
    const QList<QWidget*> lineas = p->findChildren<QWidget*>(QStringLiteral("lineaConcentrado"));
    ASSERT_EQ(lineas.size(), 16);
    const QWidget* ultima = lineas.back();
    const QRect enPantalla(ultima->mapTo(p, QPoint(0, 0)), ultima->size());
    const QRect vista(desplazable->viewport()->mapTo(p, QPoint(0, 0)), desplazable->viewport()->size());
    EXPECT_TRUE(vista.contains(enPantalla));
    EXPECT_FALSE(enPantalla.intersects(boton));
    // Nor at any other scroll position: the button stands below the scrolling column.
    EXPECT_FALSE(vista.intersects(boton));
}

}  // namespace
